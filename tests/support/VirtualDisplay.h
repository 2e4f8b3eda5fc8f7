#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// An X server of its own (Xvfb) for the length of one test; `name()` is empty where none could be started.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":3", for DISPLAY.
    const std::string& name() const { return name_; }
    /// The old-style name property of the display's one top-level window, decoded as its type says.
    std::string legacyWindowName() const;
    /// What the display's one top-level window shows, as 0xRRGGBB from the top row down; empty if there is none.
    std::vector<unsigned> windowPixels(int width, int height) const;

private:
    pid_t pid_ = 0;
    std::string name_;
};
