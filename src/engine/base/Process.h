#pragma once

/// Ends the process without running the destructors of statics and libraries: call it once all that the process keeps
/// is closed, the data folder above all. The system takes memory, threads and locks back at once, while tearing them
/// down would only run code that has long lain still; the software renderer's compiler alone maps some 12 MB of its
/// code back in to do so.
[[noreturn]] void endProcess(int status);
