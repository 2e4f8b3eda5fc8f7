#include "support/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Error.h"
#include "support/Processes.h"

namespace {

/// Far longer than the server takes to start or to end on a busy machine.
constexpr int startMilliseconds = 20'000, endMilliseconds = 10'000;

/// Where the session bus is looked for meanwhile: no socket can be there, as /dev/null is no folder. Where none is
/// named, D-Bus launches a bus for the display, which puts a window of its own beside the game's and outlives the test.
constexpr const char* noSessionBus = "unix:path=/dev/null/no-session-bus";

int passOver(Display*, XErrorEvent*) {
    return 0;
}

/// A connection of the test's own for looking at the display. A window that another client destroys while it is
/// looked at is passed over, where Xlib's own handler of errors would end the binary.
class Look {
public:
    explicit Look(const std::string& name)
        : display_(XOpenDisplay(name.c_str())), before_(XSetErrorHandler(passOver)) {}
    ~Look() {
        if (display_) XCloseDisplay(display_);
        XSetErrorHandler(before_);
    }
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

    Display* display() const { return display_; }

    /// The top-level windows that are mapped and can show anything. The game's is one; others may stand beside it
    /// unmapped or input-only, as the window of a session bus launched for the display and a toolkit's clipboard do.
    std::vector<::Window> shownWindows() const {
        std::vector<::Window> shown;
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!display_ || !XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            return shown;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.c_class == InputOutput &&
                attributes.map_state == IsViewable)
                shown.push_back(children[i]);
        }
        if (children) XFree(children);
        return shown;
    }

private:
    Display* display_;
    XErrorHandler before_;
};

}  // namespace

VirtualDisplay::VirtualDisplay() {
    noSessionBus_.emplace("DBUS_SESSION_BUS_ADDRESS", noSessionBus);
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
    // A client that is not reading its connection does not notice the server go, and would outlive the test.
    std::vector<pid_t> others = clients();
    std::erase_if(others, [](pid_t client) { return client == getpid(); });
    for (pid_t client : others) kill(client, SIGTERM);
    kill(pid_, SIGTERM);
    if (!endsWithin(endMilliseconds, [&] { return waitpid(pid_, nullptr, WNOHANG) != 0; })) {
        ADD_FAILURE() << "gave up after " << endMilliseconds << " ms waiting for Xvfb to end, and killed it";
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (pid_t client : others) {
        if (endsWithin(endMilliseconds, [&] { return hasEnded(client); })) continue;
        ADD_FAILURE() << "gave up after " << endMilliseconds << " ms waiting for " << client
                      << ", a client of the display, to end, and killed it";
        kill(client, SIGKILL);
    }
}

std::vector<pid_t> VirtualDisplay::clients() const {
    const Look look(name_);
    std::vector<pid_t> pids;
    // A client of None asks after every client.
    XResClientIdSpec everyone{0, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* ids = nullptr;
    if (!look.display() || XResQueryClientIds(look.display(), 1, &everyone, &count, &ids) != Success) return pids;
    for (long i = 0; i < count; ++i)
        // The server counts itself among its clients.
        if (const pid_t pid = XResGetClientPid(&ids[i]); pid > 0 && pid != pid_) pids.push_back(pid);
    XResClientIdsDestroy(count, ids);
    std::ranges::sort(pids);
    pids.erase(std::ranges::unique(pids).begin(), pids.end());
    return pids;
}

std::string VirtualDisplay::legacyWindowName() const {
    const Look look(name_);
    if (!look.display()) return "(no display)";
    const std::vector<::Window> shown = look.shownWindows();
    if (shown.size() != 1) return "(no window)";
    std::string found = "(no name)";
    XTextProperty property{};
    if (!XGetTextProperty(look.display(), shown[0], &property, XA_WM_NAME) || !property.value) return found;
    char** list = nullptr;
    int items = 0;
    if (Xutf8TextPropertyToTextList(look.display(), &property, &list, &items) >= Success && items > 0) found = list[0];
    if (list) XFreeStringList(list);
    XFree(property.value);
    return found;
}

std::vector<unsigned> VirtualDisplay::windowPixels(int width, int height) const {
    const Look look(name_);
    const std::vector<::Window> shown = look.shownWindows();
    XWindowAttributes attributes{};
    if (shown.size() != 1) {
        ADD_FAILURE() << "looked for the game's window on " << name_ << ", and found " << shown.size()
                      << " mapped windows that can show anything";
        return {};
    }
    if (!XGetWindowAttributes(look.display(), shown[0], &attributes) || attributes.width < width ||
        attributes.height < height) {
        ADD_FAILURE() << "asked for " << width << "x" << height << " of the game's window, which is "
                      << attributes.width << "x" << attributes.height;
        return {};
    }
    std::vector<unsigned> pixels;
    if (XImage* image = XGetImage(look.display(), shown[0], 0, 0, width, height, AllPlanes, ZPixmap)) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
        XDestroyImage(image);
    }
    return pixels;
}
