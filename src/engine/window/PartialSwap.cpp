/*
 * Copies parts of the back buffer to an X11 window through `GLX_MESA_copy_sub_buffer`. The
 * constructor stores the function, display and window only once it has found X11, a current GLX
 * context and the extension's name. `show` calls the function without a test, so it may be used
 * only after that lookup has succeeded.
 */
#include "engine/window/PartialSwap.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace {

using QueryExtensions = const char* (*)(void* display, int screen);
using CurrentContext = void* (*)();

// Matches whole words between blanks, since one extension's name can be the beginning of
// another's. After a partial match the search goes on one character further.
bool hasWord(std::string_view list, std::string_view word) {
    for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

PartialSwap::PartialSwap(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL may have made the context through EGL, which the extension knows nothing of.
    const auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    // The function can be found even if the context is not GLX's; then it returns null.
    if (!currentContext || !currentContext() || !extensions) return;
    const char* names = extensions(info.info.x11.display, DefaultScreen(info.info.x11.display));
    if (!names || !hasWord(names, "GLX_MESA_copy_sub_buffer")) return;
    copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
}

void PartialSwap::show(const std::vector<Rect>& areas) const {
    for (const Rect& area : areas) {
        // Rounds outwards so that pixels covered in part are copied too: 10.2 to 20.7 becomes 10
        // to 21, a width of 11. Empty areas are skipped.
        const glm::ivec2 low(glm::floor(area.min)), high(glm::ceil(area.max));
        if (high.x > low.x && high.y > low.y) copy_(display_, window_, low.x, low.y, high.x - low.x, high.y - low.y);
    }
}
