#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"

/// A cover lies over the whole screen and takes every tap: the home's backdrop, a panel's dimmer, a guide's mask, a
/// loading screen. It is bare while nothing above it takes a tap, so that a player under it has nothing to do but
/// press the back key. A bare cover is fine for a moment, as panels come and go, and a fault once it stays.
namespace covers {

/// The objects of the covers that are up now. They are found by what they are, not by name.
List<Ref<Object>> up();
/// Whether the object's own image lies over the whole screen and takes every tap there, as a cover must.
bool takesEveryTap(const Object& object);
/// The same over the whole of its parent only: a layer that a panel lays over itself, as the one under its tooltip.
bool takesEveryTapOnItsParent(const Object& object);
/// Those of them that are bare.
List<Ref<Object>> bare();

/// The turn of every image's object, to tell a spinner by: one that has turned since, and is in front where it is.
class Turns {
public:
    void take();
    bool spinnerTurns() const;

private:
    List<std::pair<Ref<Object>, float>> turns_;
};

}  // namespace covers

/// Watches the covers from one line of a script to the next, and tells which has been bare for too long.
class CoverWatch {
public:
    /// Game seconds.
    static constexpr double patience = 5;

    struct Stay {
        Ref<Object> cover;
        std::string path;
        /// The game time and the line after which it was first seen bare.
        double since = 0;
        int line = 0;
    };

    /// After each line. While a scene loads, or a reply is awaited or a spinner turns, no cover counts, as the wait
    /// ends by itself.
    std::optional<Stay> look(int line);
    /// Whether the cover of `stay` is bare still, or again: the back key has not helped.
    static bool isBare(const Stay& stay);
    /// Every cover starts afresh.
    void forget() {
        bare_.clear();
        turns_ = {};
    }

private:
    List<Stay> bare_;
    covers::Turns turns_;
};
