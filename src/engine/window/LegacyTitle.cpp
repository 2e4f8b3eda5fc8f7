/*
 * Converts a UTF-8 title to compound text with Xlib and sets it as both the window's name and its
 * icon name.
 */
#include "engine/window/LegacyTitle.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/base/Log.h"

void setLegacyTitle(SDL_Window* window, const std::string& title) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before it fills in the rest.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    char* text = const_cast<char*>(title.c_str());
    // The conversion returns a negative number on failure; a positive one counts characters it
    // could not convert and still comes with a usable property.
    XTextProperty property{};
    // Compound text is what the property's readers have always understood; it holds Chinese as well.
    if (Xutf8TextListToTextProperty(display, &text, 1, XCompoundTextStyle, &property) < Success || !property.value) {
        logs::warn("the window's name cannot be written as compound text; older tools may show it garbled");
        return;
    }
    XSetTextProperty(display, info.info.x11.window, &property, XA_WM_NAME);
    XSetTextProperty(display, info.info.x11.window, &property, XA_WM_ICON_NAME);
    // Xlib allocated the value, and both calls above have used it by now.
    XFree(property.value);
    // Xlib buffers requests; this sends them now.
    XFlush(display);
}
