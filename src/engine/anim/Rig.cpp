/*
 * Reads rigs, which are trees of bones with animations, from XML, and computes the pose of every
 * bone at a given time without touching a scene. The parameters of the chosen skin are filled into
 * the text before it is parsed for good, so one rig in two skins becomes two separate Rigs. Loaded
 * rigs are kept for each pair of name and skin. A content check loads every rig in each of its
 * skins and reports what fails.
 */
#include "engine/anim/Rig.h"

#include <map>

#include "engine/anim/AnimationFile.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"

namespace {

using Target = Track::Target;

constexpr std::string_view folder = "rigs";

// Skins may stand inside a <skins> element, whose attributes are then shared by all of them, or
// directly under the root.
pugi::xml_node skinHolder(const AnimationFile& file) {
    const pugi::xml_node wrapper = file.root().child("skins");
    return wrapper ? wrapper : file.root();
}

/// The text with the skin's parameters filled in.
std::string dressed(const std::string& name, std::string text, std::string_view skinName) {
    // This first parse serves only to find the skin; the placeholders are replaced in the text,
    // which the caller parses again.
    const AnimationFile file(name, text, "rig");
    // An empty skin name takes the first skin. A rig without skins is fine as long as none is
    // asked for by name.
    pugi::xml_node skin = skinHolder(file).child("skin");
    while (skin && !skinName.empty() && skin.attribute("name").value() != skinName) skin = skin.next_sibling("skin");
    if (!skin && !skinName.empty()) fail("{} has no skin {}", name, skinName);

    // The skin's own parameters go first and so win over the shared ones. With tint="red" on the
    // skin and tint="white" on <skins>, {tint} has already become red when the shared value is
    // tried.
    for (const pugi::xml_node source : {skin, file.root().child("skins")})
        for (const pugi::xml_attribute parameter : source.attributes())
            text = replace(text, fmt::format("{{{}}}", parameter.name()), parameter.value());
    return replace(text, "{skin}", skin.attribute("name").value());
}

void readPose(pugi::xml_node node, Rig::Pose& pose) {
    readAttribute(node, "pos", pose.position);
    readAttribute(node, "rot", pose.rotation);
    readAttribute(node, "scale", pose.scale);
    readAttribute(node, "color", pose.color);
    // Read after the colour, so that a separate alpha overrides the one in it.
    readAttribute(node, "alpha", pose.color.a);
    readAttribute(node, "active", pose.active);
    readAttribute(node, "sprite", pose.sprite);
}

void readBone(const AnimationFile& file, pugi::xml_node node, int parent, Rig& rig) {
    // A bone starts with its parent's z, which its own attribute may replace; a root starts at 0.
    Rig::Bone bone{node.attribute("name").value(), parent, parent >= 0 ? rig.bones[parent].z : 0};
    file.attempt(node, [&] {
        if (node.name() != std::string_view("bone")) fail("expected <bone>, not <{}>", node.name());
        allowAttributes(node, {"name", "z", "pos", "rot", "scale", "color", "alpha", "active", "sprite"});
        // Bones without a name may occur any number of times.
        if (!bone.name.empty() && rig.findBone(bone.name) >= 0) fail("there are two bones {}", bone.name);
        readAttribute(node, "z", bone.z);
        readPose(node, bone.rest);
    });
    // The bone is added before its children are read, so a parent's index is always lower than its
    // children's.
    const int index = rig.bones.size();
    rig.bones.add(bone);
    rig.paintOrder.add(index);
    for (const pugi::xml_node child : node.children()) readBone(file, child, index, rig);
}

/// The number of a pose that a track drives; null if it drives none.
float* numberFor(const Track& track, Rig::Pose& pose) {
    // In the order of a colour track's part, from 0 for red to 3 for alpha.
    float* const channels[] = {&pose.color.r, &pose.color.g, &pose.color.b, &pose.color.a};
    switch (track.target) {
    case Target::Position:
        return track.part < 2 ? &pose.position[track.part] : nullptr;
    // Bones turn in the plane only, so just part 2, the z angle, has a number to drive.
    case Target::Rotation:
        return track.part == 2 ? &pose.rotation : nullptr;
    case Target::Scale:
        return &pose.scale[track.part];
    case Target::Color:
        return channels[track.part];
    case Target::Alpha:
    case Target::Fade:
        return &pose.color.a;
    default:
        return nullptr;
    }
}

void readAnimation(const AnimationFile& file, pugi::xml_node node, Rig& rig) {
    // Searches the animations read so far, so a clip can copy only from one above it in the file.
    const auto earlier = [&](std::string_view name) -> const Clip& {
        if (rig.findAnimation(name) < 0) fail("there is no animation \"{}\" to copy", name);
        return rig.animations[rig.findAnimation(name)].clip;
    };
    const auto accept = [&](const Track& track) {
        if (rig.findBone(track.path) < 0) fail("there is no bone \"{}\"", track.path);
        // A scratch pose: all that matters is whether the track finds a number in it.
        Rig::Pose any;
        if (track.target != Target::Active && track.target != Target::Sprite && !numberFor(track, any))
            fail("a bone cannot be animated that way");
    };
    Rig::Animation animation{file.readClip(node, earlier, accept)};
    if (!animation.clip.calls.empty()) fail("a rig's animation has no events");
    if (rig.findAnimation(animation.clip.name) >= 0) fail("there are two animations {}", animation.clip.name);
    // Runs parallel to the clip's tracks: bones[i] is the bone that tracks[i] drives, and poseAt()
    // relies on it.
    for (const Track& track : animation.clip.tracks) animation.bones.push_back(rig.findBone(track.path));
    rig.animations.add(std::move(animation));
}

Rig read(const std::string& name, const std::string& text, std::string_view skin) {
    const AnimationFile file(name, dressed(name, text, skin), "rig");
    Rig rig;
    file.attempt(file.root(), [&] {
        allowAttributes(file.root(), {"ppu", "ease"});
        readAttribute(file.root(), "ppu", rig.pixelsPerUnit);
        if (rig.pixelsPerUnit <= 0) fail("ppu must be above 0");
    });
    // Elements are taken in file order, so bones must stand above the clips that move them. Any
    // other element goes to readBone(), which accepts only <bone>.
    for (const pugi::xml_node node : file.root().children()) {
        const std::string_view element = node.name();
        if (element == "clip")
            file.attempt(node, [&] { readAnimation(file, node, rig); });
        else if (element != "skin" && element != "skins")
            readBone(file, node, -1, rig);
    }
    // Sorts indices and leaves the bones in place, since parents and tracks refer to them by
    // position.
    rig.paintOrder.sort([&](int a, int b) { return rig.bones[a].z < rig.bones[b].z; });
    return rig;
}

void loadEverySkin(const std::string& name) {
    const std::filesystem::path path = AnimationFile::pathOf(folder, name);
    const AnimationFile file(path.string(), files::read(path), "rig");
    // A rig without skins is still loaded once, with an empty skin name.
    if (!skinHolder(file).child("skin")) Rig::load(name, "");
    for (const pugi::xml_node skin : skinHolder(file).children("skin")) Rig::load(name, skin.attribute("name").value());
}

const ContentCheck rigCheck("rigs", [](ContentReport& report) {
    for (const std::string& name : AnimationFile::namesIn(folder)) {
        // Caught for each rig, so one fault does not keep the others from being checked. It does
        // end the check of that rig's remaining skins.
        try {
            loadEverySkin(name);
        } catch (const Error& fault) {
            report.fault(fault.what());
        }
    }
});

}  // namespace

const Rig& Rig::load(std::string_view name, std::string_view skin) {
    // A map keeps its entries in place as it grows, so the references handed out stay valid.
    static std::map<std::pair<std::string, std::string>, Rig> known;
    const std::pair<std::string, std::string> key(name, skin);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const std::filesystem::path path = AnimationFile::pathOf(folder, name);
    if (!std::filesystem::exists(path)) fail("there is no rig \"{}\"", name);
    // If reading throws, nothing is stored, and the next call tries again.
    return known.emplace(key, read(path.string(), files::read(path), skin)).first->second;
}

// Reads afresh on each call and hands the rig over by value; "text" takes the place of the file
// name.
Rig Rig::fromText(std::string_view xml, std::string_view skin) {
    return read("text", std::string(xml), skin);
}

int Rig::findBone(std::string_view name) const {
    return bones.indexIf([&](const Bone& bone) { return bone.name == name; });
}

int Rig::findAnimation(std::string_view name) const {
    return animations.indexIf([&](const Animation& animation) { return animation.clip.name == name; });
}

// Each pose is the bone's own, without its parents' worked in, and stands at the bone's index.
std::vector<Rig::Pose> Rig::poseAt(int animation, float time) const {
    std::vector<Pose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    // A negative index, as findAnimation() gives for an unknown name, yields the rest pose.
    if (animation < 0) return poses;

    const Animation& played = animations[animation];
    for (std::size_t i = 0; i < played.bones.size(); ++i) {
        // The pose still holds the rest value when its first track is applied to it. Tracks
        // without a number here are switches, on above 0, or sprites, whose curve gives an index
        // cut to a whole number.
        const Track& track = played.clip.tracks[i];
        Pose& pose = poses[played.bones[i]];
        if (float* number = numberFor(track, pose))
            *number = track.applied(*number, time);
        else if (track.target == Target::Active)
            pose.active = track.curve.at(time) > 0;
        else
            pose.sprite = track.sprites[static_cast<std::size_t>(track.curve.at(time))];
    }
    return poses;
}
