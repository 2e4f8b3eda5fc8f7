#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What decides which OpenGL driver a window loads on this machine.
struct GraphicsMachine {
    /// The device nodes of graphics cards: "card0", "renderD128" under /dev/dri, and "nvidia0" and its kin in /dev.
    std::vector<std::string> devices;
    /// Mesa's LIBGL_ALWAYS_SOFTWARE and LIBGL_ALWAYS_INDIRECT, empty where unset.
    std::string alwaysSoftware, alwaysIndirect;

    static GraphicsMachine ofThisProcess();
};

/// Whether Mesa's software rasteriser is certainly what draws a window here: no graphics card can, or software is
/// asked for and no card brings an OpenGL of its own, which would not heed that.
bool onlySoftwareDraws(const GraphicsMachine& machine);

/// Mesa's software driver as Mesa seeks it: in each of `searchPath`'s folders (LIBGL_DRIVERS_PATH, apart by colons)
/// or else in `defaultFolder`, first in its "tls" folder. Empty if there is none.
std::filesystem::path softwareDriverFile(const std::string& searchPath, const std::filesystem::path& defaultFolder);

/// Where only the software rasteriser draws, opens its driver as Mesa does, so that the window's OpenGL finds it
/// loaded. It brings the shader compiler's library with it, the longest load of a launch. The loader does one load at
/// a time: call it on a thread of its own while the main thread needs no library loaded, and before the window is
/// made. Returns whether it did; elsewhere the window loads whichever driver it needs, as before.
bool openSoftwareDriverAhead();
