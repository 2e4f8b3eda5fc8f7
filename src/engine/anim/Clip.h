#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/assets/Sprite.h"

/// One number of one object over time.
struct Track {
    enum class Target : unsigned char {
        Position,  ///< From the anchors.
        LocalPosition,
        Rotation,
        Scale,
        Size,
        Active,
        Enabled,
        Color,
        Alpha,  ///< A group's alpha, or else that of the colour.
        Fade,   ///< The alpha of everything in the subtree.
        Sprite,
        FloatField,
        IntField,
        BoolField,
    };
    /// How the curve's value combines with the value that the object has at rest.
    enum class Mode : unsigned char { Replace, Add, Multiply };

    /// From the playing object, which is ""; in a rig, a bone's name.
    std::string path;
    /// The object need not exist.
    bool optional = false;
    Target target = Target::Position;
    Mode mode = Mode::Replace;
    /// Which of x, y, z or r, g, b, a.
    int part = 0;
    /// A class name. Empty means the first component that fits, or for `Enabled` the player itself.
    std::string component;
    std::string field;
    /// A switch is on above 0. For a sprite it is an index into `sprites`.
    Curve curve;
    std::vector<Sprite> sprites;

    float applied(float rest, float time) const {
        const float value = curve.at(time);
        return mode == Mode::Add ? rest + value : mode == Mode::Multiply ? rest * value : value;
    }
};

/// Tracks and events on one time line. Files are described in docs/CONTENT.md.
struct Clip {
    /// Calls the handler of that name on the playing object.
    struct Call {
        float time = 0;
        std::string handler, argument;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Call> calls;

    // As an animator's state.

    /// The state that follows this one.
    std::string next;
    /// The bool parameter that holds the animator in this state.
    std::string when;
    /// The float parameter that multiplies its speed.
    std::string speedBy;

    /// Adds a track of absolute values and lengthens the clip to hold it. Throws on an unknown property.
    /// Properties: "localPosition.x" (.y, .z), "localRotation.x", "m_LocalScale.x", "m_Color.r" (.g, .b, .a), and
    /// "m_Enabled", the player's own switch.
    void setCurve(std::string_view path, std::string_view property, Curve curve);
};

/// The clips of one or more sets under content/clips. As cheap to copy as a pointer.
class ClipSet {
public:
    struct Data {
        std::string name;
        std::string defaultState;
        std::vector<std::shared_ptr<const Clip>> clips;
    };

    ClipSet() = default;
    /// "kit/panel", or several apart by commas, of which the later win. Throws if one does not exist.
    static ClipSet load(std::string_view names);
    /// The text of a clip file, for tests. Faults are logged.
    static ClipSet fromText(std::string_view xml);

    /// Null for none. Clips of a set last as long as the program.
    const Clip* find(std::string_view name) const;
    const Data& data() const;

    bool operator==(const ClipSet&) const = default;

private:
    explicit ClipSet(const Data* data) : data_(data) {}

    const Data* data_ = nullptr;
};

void parseField(ClipSet& out, std::string_view text);
