/*
 * Turns a property name and a curve into a track of a clip, by way of a table of the names that
 * can be animated like this.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace {

struct Property {
    std::string_view name;
    Track::Target target;
    /// The letters that may follow the name and a dot.
    std::string_view parts;
};

constexpr Property properties[] = {
    {"localPosition", Track::Target::LocalPosition, "xyz"},
    {"localRotation", Track::Target::Rotation, "xyz"},
    {"m_LocalScale", Track::Target::Scale, "xyz"},
    {"m_Color", Track::Target::Color, "rgba"},
    {"m_Enabled", Track::Target::Enabled, ""},
};

Track trackFor(std::string_view property) {
    for (const Property& known : properties) {
        if (!property.starts_with(known.name)) continue;
        // "localPosition.y" leaves ".y", and the place of y in "xyz" makes it part 1. "m_Enabled"
        // has to leave nothing. Any other remainder, such as ".w" after a position, ends in the
        // failure below.
        const std::string_view rest = property.substr(known.name.size());
        if (rest.empty() && known.parts.empty()) return {.target = known.target};
        if (rest.size() == 2 && rest[0] == '.' && known.parts.find(rest[1]) != rest.npos)
            return {.target = known.target, .part = static_cast<int>(known.parts.find(rest[1]))};
    }
    fail("a clip cannot animate \"{}\"", property);
}

}  // namespace

void Clip::setCurve(std::string_view path, std::string_view property, Curve curve) {
    // Throws before the clip is touched, so an unknown property leaves it as it was.
    Track track = trackFor(property);
    track.path = path;
    track.curve = std::move(curve);
    // Only ever grows: a longer length that was set beforehand stays.
    length = std::max(length, track.curve.endTime());
    tracks.push_back(std::move(track));
}
