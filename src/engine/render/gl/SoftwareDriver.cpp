/*
 * Loads Mesa's software driver into the process before a window asks for it, where nothing else
 * would draw. The device nodes and environment switches are gathered into a plain struct, from
 * which the decision is made without touching the system again. Only then is the driver's file
 * sought and opened, and any step that fails returns false, leaving the choice to the window.
 */
#include "engine/render/gl/SoftwareDriver.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace fs = std::filesystem;

namespace {

/// As Mesa reads its switches; anything else leaves them off.
bool isOn(const std::string& value) {
    const std::string lower = toLower(value);
    return lower == "1" || lower == "true" || lower == "y" || lower == "yes";
}

std::string loaderError() {
    // Null when no error has occurred since the last call, and a string cannot be made from null.
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void addDevices(std::vector<std::string>& devices, const fs::path& folder, std::initializer_list<const char*> kinds) {
    std::error_code absent;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and so adds no devices.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, absent)) {
        const std::string name = entry.path().filename().string();
        for (const char* kind : kinds)
            if (name.starts_with(kind)) devices.push_back(name);
    }
}

}  // namespace

GraphicsMachine GraphicsMachine::ofThisProcess() {
    GraphicsMachine machine;
    addDevices(machine.devices, "/dev/dri", {"card", "renderD"});
    addDevices(machine.devices, "/dev", {"nvidia"});
    machine.alwaysSoftware = environment("LIBGL_ALWAYS_SOFTWARE");
    machine.alwaysIndirect = environment("LIBGL_ALWAYS_INDIRECT");
    return machine;
}

bool onlySoftwareDraws(const GraphicsMachine& machine) {
    // The display's server draws, and no driver is loaded here.
    if (isOn(machine.alwaysIndirect)) return false;
    bool ownOpenGl = false;
    for (const std::string& device : machine.devices) ownOpenGl = ownOpenGl || device.starts_with("nvidia");
    // With "card0" alone, software must be asked for; "nvidia0" beside it makes this false even
    // then; with no devices it is true whatever the switch says.
    return machine.devices.empty() || (isOn(machine.alwaysSoftware) && !ownOpenGl);
}

fs::path softwareDriverFile(const std::string& searchPath, const fs::path& defaultFolder) {
    std::vector<std::string> folders;
    // Empty pieces are dropped, so "/a::/b" gives two folders and ":" alone falls back to the
    // default.
    for (std::string folder : split(searchPath, ':'))
        if (!folder.empty()) folders.push_back(folder);
    if (folders.empty()) folders.push_back(defaultFolder.string());
    for (const std::string& folder : folders)
        for (const fs::path& file : {fs::path(folder) / "tls" / "swrast_dri.so", fs::path(folder) / "swrast_dri.so"}) {
            std::error_code unreadable;
            // A file that is missing or cannot be examined counts as not there, and the search
            // goes on.
            if (fs::is_regular_file(file, unreadable)) return file;
        }
    return {};
}

bool openSoftwareDriverAhead() {
    if (!onlySoftwareDraws(GraphicsMachine::ofThisProcess())) return false;
    // By default Mesa keeps its drivers beside its GLX library, which the window loads in any case.
    void* const glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY);
    char glxFolder[PATH_MAX] = "";
    if (!glx || dlinfo(glx, RTLD_DI_ORIGIN, glxFolder) != 0) {
        logs::info("the window finds its own graphics driver: {}", loaderError());
        return false;
    }
    std::string searchPath = environment("LIBGL_DRIVERS_PATH");
    if (searchPath.empty()) searchPath = environment("LIBGL_DRIVERS_DIR");
    const fs::path driver = softwareDriverFile(searchPath, fs::path(glxFolder) / "dri");
    if (driver.empty()) return false;
    // With Mesa's own flags, so that its own opening only counts one more user.
    if (!dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
        logs::info("the window opens the graphics driver itself: {}", loaderError());
        return false;
    }
    // Neither handle is closed, which keeps both libraries loaded for the window to find.
    return true;
}
