#include "support/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Error.h"

namespace {

/// Far longer than the server takes to start or to end on a busy machine.
constexpr int startMilliseconds = 20'000, endMilliseconds = 10'000;

}  // namespace

VirtualDisplay::VirtualDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string fd = std::to_string(pipeEnds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // A binary that crashes runs no destructor: the server goes with it, rather than outlive every run.
        close(pipeEnds[0]);
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(1);
        execvp("Xvfb", const_cast<char**>(argv));
        _exit(127);
    }
    if (pid_ < 0) pid_ = 0;
    close(pipeEnds[1]);
    // The server writes its number and a line feed, not always at once, when it is ready.
    std::string number;
    bool ready = pid_ == 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(startMilliseconds);
    for (char letter = 0; !ready;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{pipeEnds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) == 0) break;
        ready = read(pipeEnds[0], &letter, 1) != 1 || letter == '\n';
        if (!ready) number += letter;
    }
    close(pipeEnds[0]);
    if (!ready) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        fail("gave up after {} ms waiting for Xvfb to name its display", startMilliseconds);
    }
    if (!number.empty()) name_ = ":" + number;
    if (!name_.empty()) shown_.emplace("DISPLAY", name_);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    for (int waited = 0; waitpid(pid_, nullptr, WNOHANG) == 0; waited += 10) {
        if (waited >= endMilliseconds) {
            ADD_FAILURE() << "gave up after " << endMilliseconds << " ms waiting for Xvfb to end, and killed it";
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
