#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ScopedVariable.h"

/// An X server of its own (Xvfb) for the length of one test, which DISPLAY names meanwhile; `name()` is empty where
/// none could be started. The display is the test's alone: meanwhile the session bus is looked for where there is
/// none, so that nothing the test starts has a bus launched onto the display, and whatever is still connected to it
/// at the end is ended with it. The server ends with the process that started it, even one that crashes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":3", for DISPLAY.
    const std::string& name() const { return name_; }
    /// The server's process, or 0.
    pid_t pid() const { return pid_; }
    /// The processes connected to the display, this one among them while it has a window there.
    std::vector<pid_t> clients() const;
    /// The old-style name property of the game's window, decoded as its type says.
    std::string legacyWindowName() const;
    /// What the game's window shows, as 0xRRGGBB from the top row down; empty, and a failure of the test, if no one
    /// window of at least that size shows anything.
    std::vector<unsigned> windowPixels(int width, int height) const;

private:
    pid_t pid_ = 0;
    std::string name_;
    std::optional<ScopedVariable> shown_, noSessionBus_;
};
