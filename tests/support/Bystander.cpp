/*
 * Keeps an X connection with two screen-sized windows open for as long as the object lives.
 */
#include "support/Bystander.h"

#include <X11/Xlib.h>

Bystander::Bystander(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (!display_) return;
    const ::Window root = DefaultRootWindow(display_);
    const int width = DisplayWidth(display_, 0), height = DisplayHeight(display_, 0);
    XSetWindowAttributes attributes{};
    XMapWindow(display_,
               XCreateWindow(display_, root, 0, 0, width, height, 0, 0, InputOnly, CopyFromParent, 0, &attributes));
    XStoreName(display_, XCreateSimpleWindow(display_, root, 0, 0, width, height, 0, 0, 0), "clipboard");
    // Xlib buffers requests; this waits until the server has handled them, so both windows exist
    // on return.
    XSync(display_, False);
}

Bystander::~Bystander() {
    if (display_) XCloseDisplay(display_);
}
