#pragma once

/// Mesa's software rasteriser compiles its shaders with a large compiler library, whose code runs only while a shader
/// is compiled: in a scene's first frames, mostly. What it has run would otherwise stay resident for the life of the
/// process, some 45 MB of it. Called once a frame, this hands those pages back every so many frames; they hold only the
/// library file's own bytes, so the next compile maps them in again from the page cache and nothing is lost.
void releaseCompilerCode();
