#pragma once

#include <functional>

/// A disk that fills when a test says so: from the first call on, every write to the files of the save (prefs.db and
/// its journal) fails while `isFull` answers true, as it would on a full disk. Call it before the save is opened.
void fillDiskWhen(std::function<bool()> isFull);
