#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ScopedVariable.h"

/// An X server of its own (Xvfb) for the length of one test, which DISPLAY names meanwhile; `name()` is empty where
/// none could be started. The server ends with the process that started it, even one that crashes.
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
    /// The old-style name property of the display's one top-level window, decoded as its type says.
    std::string legacyWindowName() const;
    /// What the display's one top-level window shows, as 0xRRGGBB from the top row down; empty if there is none.
    std::vector<unsigned> windowPixels(int width, int height) const;

private:
    pid_t pid_ = 0;
    std::string name_;
    std::optional<ScopedVariable> shown_;
};
