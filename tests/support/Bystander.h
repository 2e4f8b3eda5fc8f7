#pragma once

#include <string>

struct _XDisplay;

/// Another client of a display than the game: it keeps windows there that show nothing, as a session bus's launcher
/// and a toolkit's clipboard do, and never reads its connection, so it does not notice the display go.
class Bystander {
public:
    /// Connects, and puts above every window there an input-only one and a named one that is never shown, each as
    /// large as the screen.
    explicit Bystander(const std::string& display);
    ~Bystander();
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    bool connected() const { return display_ != nullptr; }

private:
    _XDisplay* display_;
};
