#include "support/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

VirtualDisplay::VirtualDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string fd = std::to_string(pipeEnds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
    close(pipeEnds[1]);
    // The server writes its number and a line feed, not always at once, when it is ready.
    std::string number;
    for (char letter = 0; pid_ && read(pipeEnds[0], &letter, 1) == 1 && letter != '\n';) number += letter;
    close(pipeEnds[0]);
    if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string VirtualDisplay::legacyWindowName() const {
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return "(no display)";
    std::string found = "(no window)";
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XTextProperty property{};
        if (!XGetTextProperty(display, children[i], &property, XA_WM_NAME) || !property.value) continue;
        char** list = nullptr;
        int items = 0;
        if (Xutf8TextPropertyToTextList(display, &property, &list, &items) >= Success && items > 0) found = list[0];
        if (list) XFreeStringList(list);
        XFree(property.value);
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    return found;
}

std::vector<unsigned> VirtualDisplay::windowPixels(int width, int height) const {
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return {};
    std::vector<unsigned> pixels;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    if (count == 1) {
        if (XImage* image = XGetImage(display, children[0], 0, 0, width, height, AllPlanes, ZPixmap)) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
            XDestroyImage(image);
        }
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    return pixels;
}
