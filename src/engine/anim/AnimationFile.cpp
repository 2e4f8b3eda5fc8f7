/*
 * Turns the XML of animation clips into Clip objects. The constructor parses the text and keeps
 * it, so that later faults can be traced to a line. readClip starts from the clip named by "like",
 * if there is one, and adds the tracks and events of its children. Each attribute of a <track>
 * passes through describe, which finds its target, and splitKeys, and then becomes one sprite
 * track or one number track per part. Faults are thrown where they are found; attempt catches
 * those of a single child, so its siblings are still read.
 */
#include "engine/anim/AnimationFile.h"

#include <algorithm>

#include "engine/anim/KeyText.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"

namespace {

using Target = Track::Target;
using Mode = Track::Mode;

/// What one attribute of a <track> animates: `parts` numbers, from `firstPart` on.
struct Attribute {
    std::string_view name;
    Target target;
    Mode mode = Mode::Replace;
    int firstPart = 0, parts = 1;
};

// Attributes that share a target differ in their parts: "pos" writes parts 0 and 1, while "y"
// writes only part 1. The modes here are defaults, which absolute="true" can turn into Replace.
constexpr Attribute attributes[] = {
    {"pos", Target::Position, Mode::Add, 0, 2},
    {"x", Target::Position, Mode::Add, 0},
    {"y", Target::Position, Mode::Add, 1},
    {"z", Target::Position, Mode::Add, 2},
    {"rotX", Target::Rotation, Mode::Add, 0},
    {"rotY", Target::Rotation, Mode::Add, 1},
    {"rot", Target::Rotation, Mode::Add, 2},
    {"width", Target::Size, Mode::Add, 0},
    {"height", Target::Size, Mode::Add, 1},
    {"scale", Target::Scale, Mode::Multiply, 0, 2},
    {"scaleX", Target::Scale, Mode::Multiply, 0},
    {"scaleY", Target::Scale, Mode::Multiply, 1},
    {"color", Target::Color, Mode::Replace, 0, 4},
    {"alpha", Target::Alpha},
    {"fade", Target::Fade, Mode::Multiply},
    {"active", Target::Active},
    {"sprite", Target::Sprite},
};

/// For "Class.field".
Attribute describeField(std::string_view name, Track& track) {
    // The name is split at its first dot: "Animator.enabled" gives the component "Animator" and
    // the field "enabled". Both are stored in the track before the checks, as the lookups use
    // them.
    const auto dot = name.find('.');
    track.component = name.substr(0, dot);
    track.field = name.substr(dot + 1);
    const ComponentType* type = ComponentType::find(track.component);
    if (!type) fail("there is no component {}", track.component);
    // Answered before the field lookup, so a component need not register "enabled" as a field.
    if (track.field == "enabled") return {name, Target::Enabled};
    const FieldInfo* field = type->field(track.field);
    if (!field) fail("{} has no field {}", track.component, track.field);
    const FieldKind& kind = *field->kind;
    // A field made of floats gets one part for each of them. Apart from int, bool and Sprite,
    // other kinds are refused.
    if (kind.floats > 0) return {name, Target::FloatField, Mode::Replace, 0, kind.floats};
    if (*kind.type == typeid(int)) return {name, Target::IntField};
    if (*kind.type == typeid(bool)) return {name, Target::BoolField};
    if (*kind.type == typeid(Sprite)) return {name, Target::Sprite};
    fail("{} cannot be animated", name);
}

// A dot in the name means a component's field; without one the name must be in the table. Only the
// first case writes to the track.
Attribute describe(std::string_view name, Track& track) {
    if (name.find('.') != name.npos) return describeField(name, track);
    for (const Attribute& attribute : attributes)
        if (attribute.name == name) return attribute;
    fail("a track has no attribute {}", name);
}

/// One number for each part. A colour written without alpha has only three.
List<float> numbersOf(const std::string& value, int parts) {
    if (value == "true" || value == "false") return {value == "true" ? 1.f : 0.f};
    if (value.starts_with('#') && parts == 4) {
        Color color;
        parseField(color, value);
        // "#rgb" has 4 characters and "#rrggbb" has 7: both carry no alpha, so three numbers are
        // returned and the alpha part gets no key.
        if (value.size() == 4 || value.size() == 7) return {color.r, color.g, color.b};
        return {color.r, color.g, color.b, color.a};
    }
    const List<float> numbers = parseNumbers(value);
    // A single number serves all parts, so scale="2" becomes 2 and 2.
    if (numbers.size() == 1) return List<float>::filled(parts, numbers[0]);
    if (numbers.size() != parts) fail("\"{}\" should be {} number(s)", value, parts);
    return numbers;
}

Track spriteTrack(Track track, const List<KeyText>& keys) {
    for (const KeyText& key : keys) {
        // The curve holds indices into the track's sprites: the size before the sprite is added is
        // the index it will get, so the first three keys have the values 0, 1 and 2. Step keeps
        // the curve from passing through values between two indices.
        track.curve.add({.time = key.time, .value = static_cast<float>(track.sprites.size()), .ease = Ease::Step});
        parseField(track.sprites.emplace_back(), key.value);
    }
    return track;
}

List<Track> numberTracks(const Track& common, const Attribute& attribute, const List<KeyText>& keys) {
    // These targets are on or off, so they jump at the key whatever ease was written.
    const bool stepped =
        common.target == Target::Active || common.target == Target::Enabled || common.target == Target::BoolField;
    List<Track> tracks = List<Track>::filled(attribute.parts, common);
    for (const KeyText& key : keys) {
        const List<float> numbers = numbersOf(key.value, attribute.parts);
        for (int i = 0; i < numbers.size(); ++i) {
            tracks[i].part = attribute.firstPart + i;
            tracks[i].curve.add({.time = key.time, .value = numbers[i], .ease = stepped ? Ease::Step : key.ease});
        }
    }
    // A part that received no key is dropped. If all colours are written as "#rrggbb", parts 0 to
    // 2 remain and the alpha is not animated at all.
    tracks.removeIf([](const Track& track) { return track.curve.keys().empty(); });
    return tracks;
}

// The nearest ease wins, from the track up through its ancestors. If none has one, the walk ends
// at a null node, whose attributes read as absent, and Smooth stays.
Ease usualEase(pugi::xml_node node) {
    while (node && !node.attribute("ease")) node = node.parent();
    Ease ease = Ease::Smooth;
    readAttribute(node, "ease", ease);
    return ease;
}

List<Track> readTracks(pugi::xml_node node) {
    Track common;
    readAttribute(node, "path", common.path);
    // A question mark at the end of the path marks the target as optional and is cut off:
    // "Image/Glow?" becomes "Image/Glow".
    common.optional = common.path.ends_with('?');
    if (common.optional) common.path.pop_back();
    bool absolute = false;
    readAttribute(node, "absolute", absolute);

    List<Track> tracks;
    for (const pugi::xml_attribute written : node.attributes()) {
        const std::string_view name = written.name();
        if (name == "path" || name == "ease" || name == "absolute") continue;
        // Each attribute starts from a new copy, because describe may write a component and field
        // that must not reach the next attribute.
        Track track = common;
        const Attribute attribute = describe(name, track);
        track.target = attribute.target;
        // Fade keeps multiplying even in an absolute track.
        track.mode = absolute && track.target != Target::Fade ? Mode::Replace : attribute.mode;
        const List<KeyText> keys = splitKeys(written.value(), usualEase(node));
        if (track.target == Target::Sprite)
            tracks.add(spriteTrack(track, keys));
        else
            tracks.addAll(numberTracks(track, attribute, keys));
    }
    return tracks;
}

Clip::Call readCall(pugi::xml_node node) {
    allowAttributes(node, {"at", "call", "arg"});
    Clip::Call call;
    readAttribute(node, "at", call.time);
    readAttribute(node, "call", call.handler);
    readAttribute(node, "arg", call.argument);
    if (call.handler.empty()) fail("an event needs a call");
    return call;
}

/// A copy takes the motion, but not the place among the states.
Clip startingPoint(pugi::xml_node node, const AnimationFile::Lookup& lookup) {
    if (!node.attribute("like")) return {};
    const Clip& model = lookup(node.attribute("like").value());
    // The new clip's own tracks and events are added after the copied ones; they do not replace
    // them.
    return {.length = model.length, .loop = model.loop, .tracks = model.tracks, .calls = model.calls};
}

}  // namespace

void allowAttributes(pugi::xml_node node, std::initializer_list<std::string_view> names) {
    // An unknown attribute is an error, so that a misspelt name is reported and not silently
    // ignored.
    for (const pugi::xml_attribute attribute : node.attributes())
        if (std::find(names.begin(), names.end(), attribute.name()) == names.end())
            fail("<{}> has no attribute {}", node.name(), attribute.name());
}

AnimationFile::AnimationFile(std::string name, std::string text, std::string_view rootName)
    : name_(std::move(name)), text_(std::move(text)) {
    // load_buffer parses a copy, so text_ stays as it was written and offsets into it can be
    // turned into line numbers.
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) fail("{}:{}: {}", name_, files::lineAt(text_, result.offset), result.description());
    if (root().name() != rootName) fail("{}:1: the root element must be <{}>", name_, rootName);
}

List<std::string> AnimationFile::namesIn(std::string_view folder) {
    const std::filesystem::path top = content::sourceDir() / folder;
    List<std::string> names;
    for (const auto& file : files::under(top, ".xml"))
        names.add(file.lexically_relative(top).replace_extension().generic_string());
    return names;
}

std::filesystem::path AnimationFile::pathOf(std::string_view folder, std::string_view name) {
    return content::sourceDir() / folder / fmt::format("{}.xml", name);
}

void AnimationFile::attempt(pugi::xml_node node, const std::function<void()>& read) const {
    try {
        read();
    } catch (const Error& fault) {
        logs::error("{}:{}: {}", name_, files::lineAt(text_, node.offset_debug()), fault.what());
    }
}

// Faults in the clip's own attributes, a missing name or a failing "like" leave this method and
// lose the clip, while a fault in a child costs at most that child.
Clip AnimationFile::readClip(pugi::xml_node node, const Lookup& lookup,
                             const std::function<void(const Track&)>& accept) const {
    allowAttributes(node, {"name", "like", "length", "loop", "ease", "next", "when", "speedBy"});
    Clip clip = startingPoint(node, lookup);
    for (const pugi::xml_node child : node.children()) {
        attempt(child, [&] {
            const std::string_view element = child.name();
            if (element == "event") {
                clip.calls.push_back(readCall(child));
                clip.length = std::max(clip.length, clip.calls.back().time);
                return;
            }
            if (element != "track") fail("a clip holds <track> and <event>, not <{}>", element);
            for (const Track& track : readTracks(child)) {
                if (accept) accept(track);
                clip.length = std::max(clip.length, track.curve.endTime());
                clip.tracks.push_back(track);
            }
        });
    }
    // The copied events come first in the list, so it must be sorted again. The stable sort keeps
    // events of equal time in their order, the model's before the clip's own.
    std::stable_sort(clip.calls.begin(), clip.calls.end(), [](auto& a, auto& b) { return a.time < b.time; });
    readAttribute(node, "name", clip.name);
    // Read after the children, so a written length wins over the computed one, even a shorter one:
    // a track to 0.8 and an event at 1.2 give 1.2, but length="1" makes it 1.
    readAttribute(node, "length", clip.length);
    readAttribute(node, "loop", clip.loop);
    readAttribute(node, "next", clip.next);
    readAttribute(node, "when", clip.when);
    readAttribute(node, "speedBy", clip.speedBy);
    if (clip.name.empty()) fail("a clip needs a name");
    return clip;
}
