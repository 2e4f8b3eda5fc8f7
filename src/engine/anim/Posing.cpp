/*
 * Turns the tracks of a clip into channels, each of which drives one number, switch or sprite, and
 * writes the clip's values through them. Binding comes first and must be repeated for each new
 * clip, because channels point at that clip's tracks. Channels outlive the clip that made them,
 * which is how the rest values survive a change of clip and can be returned to later. Before each
 * write a channel compares its target with what it last left there, so changes from elsewhere
 * become the new rest.
 */
#include "engine/anim/Posing.h"

#include "engine/scene/ComponentType.h"

namespace {

using Target = Track::Target;

// Index of alpha among a colour's floats, after red, green and blue.
constexpr int alphaPart = 3;

template <class T>
T* fieldOf(Component& component, std::string_view name) {
    const FieldInfo* field = component.type().field(name);
    return field ? field->as<T>(component) : nullptr;
}

// The field must really be a Color before its floats are indexed; otherwise the answer is null and
// the caller looks elsewhere.
float* colorPart(Component& component, int part) {
    const FieldInfo* field = component.type().field("color");
    return field && field->as<Color>(component) ? &field->floats(component)[part] : nullptr;
}

// The setters take whole vectors. Replacing one part of the present value lets separate channels
// drive x and y without undoing each other.
template <class Vector>
Vector withPart(Vector vector, int part, float value) {
    vector[part] = value;
    return vector;
}

// Targets that are either on or off. They are not blended, and any number above 0 means on.
bool isSwitch(Target target) {
    return target == Target::Active || target == Target::Enabled || target == Target::BoolField;
}

/// Whether the track means this component: by its class, or a class derived from it.
bool isNamed(Component& component, const Track& track) {
    return track.component.empty() || ComponentType::find(track.component)->isInstance(&component);
}

}  // namespace

// Switches read as 1 or 0, so that they compare like numbers. The owner is an Object for the
// targets that ask for one, and a Component for Enabled and the fields; the binding code keeps to
// this.
float Posing::Channel::read() const {
    const auto object = [&] { return static_cast<Object*>(owner.entity()); };
    switch (target) {
    case Target::Position:
        return object()->anchoredPosition()[part];
    case Target::LocalPosition:
        return object()->localPosition()[part];
    case Target::Rotation:
        return object()->localRotation()[part];
    case Target::Scale:
        return object()->localScale()[part];
    case Target::Size:
        return object()->size()[part];
    case Target::Active:
        return object()->active();
    case Target::Enabled:
        return static_cast<Component&>(*owner).enabled();
    case Target::FloatField:
        return *static_cast<float*>(field);
    case Target::IntField:
        return static_cast<float>(*static_cast<int*>(field));
    case Target::BoolField:
        return *static_cast<bool*>(field);
    default:
        return 0;
    }
}

void Posing::Channel::store(float number) {
    const auto object = [&] { return static_cast<Object*>(owner.entity()); };
    switch (target) {
    case Target::Position:
        object()->setAnchoredPosition(withPart(object()->anchoredPosition(), part, number));
        break;
    case Target::LocalPosition:
        object()->setLocalPosition(withPart(object()->localPosition(), part, number));
        break;
    case Target::Rotation:
        object()->setLocalRotation(withPart(object()->localRotation(), part, number));
        break;
    case Target::Scale:
        object()->setLocalScale(withPart(object()->localScale(), part, number));
        break;
    case Target::Size:
        object()->setSize(withPart(object()->size(), part, number));
        break;
    case Target::Active:
        object()->setActive(number > 0);
        break;
    case Target::Enabled:
        static_cast<Component&>(*owner).setEnabled(number > 0);
        break;
    case Target::FloatField:
        *static_cast<float*>(field) = number;
        break;
    case Target::IntField:
        *static_cast<int*>(field) = roundToInt(number);
        break;
    case Target::BoolField:
        *static_cast<bool*>(field) = number > 0;
        break;
    default:
        break;
    }
}

// Must run before the channel writes, while the target still holds what was left there. It
// compares with readBack and not with value: 2.6 stored in a whole-number field reads as 3, and
// that is no outside change. If the field then reads 7, rest, value and blendFrom all become 7. A
// new channel starts with zeros and picks up its true rest value in the same way.
void Posing::Channel::noticeChange() {
    if (target == Target::Sprite) {
        const Sprite shown = *static_cast<Sprite*>(field);
        if (shown != writtenSprite) restSprite = writtenSprite = shown;
    } else if (const float now = read(); now != readBack) {
        rest = value = readBack = blendFrom = now;
    }
}

void Posing::Channel::moveTo(float goal, float weight) {
    const float number = isSwitch(target) ? static_cast<float>(goal > 0) : blend(blendFrom, goal, weight);
    // Setters are called only when the number differs from the last one written.
    if (number == value) return;
    // A switch runs callbacks, which must find this channel up to date.
    value = readBack = number;
    store(number);
    // A switch is not read back. If a callback has flipped it again, the difference from readBack
    // shows up in the next noticeChange() and counts as a new rest value.
    if (!isSwitch(target)) readBack = read();
}

void Posing::Channel::show(Sprite sprite) {
    *static_cast<Sprite*>(field) = writtenSprite = sprite;
}

// Below a weight of 1 the channel stays displaced, so that later calls can carry it the rest of
// the way; at 1 it is done and further calls do nothing. A sprite cannot be blended and returns at
// once.
void Posing::Channel::relax(float weight) {
    if (!displaced || !owner) return;
    noticeChange();
    displaced = weight < 1;
    if (target == Target::Sprite)
        show(restSprite);
    else
        moveTo(rest, weight);
}

void Posing::bind(Component& player, const Clip& clip) {
    // The field pointers of a destroyed owner lead nowhere, so its channels go first.
    channels_.removeIf([](const Channel& channel) { return !channel.owner; });
    // All channels are let go before any track is bound. Those the new clip does not take up again
    // keep a null track, which is how relaxOthers() knows them.
    for (Channel& channel : channels_) {
        channel.track = nullptr;
        channel.blendFrom = channel.value;
    }
    const Track* lost = nullptr;
    for (const Track& track : clip.tracks) {
        // An empty path means the player's own object.
        const Ref<Object> target = track.path.empty() ? Ref(&player.object()) : player.find(track.path);
        if (!(target && bindTrack(player, *target, track)) && !track.optional) lost = &track;
    }
    // Thrown only after the loop, so the tracks that did find a target are ready to play. If
    // several required ones failed, the last is named.
    if (lost)
        fail("the clip {} finds nothing to animate at \"{}\" of {}", clip.name, lost->path, player.object().path());
}

bool Posing::bindTrack(Component& player, Object& target, const Track& track) {
    switch (track.target) {
    case Target::Position:
        // On an object with a rect, x and y drive the anchored position, while z, part 2, still
        // drives the local position.
        attach(target, target.hasRect() && track.part < 2 ? Target::Position : Target::LocalPosition, track.part,
               nullptr, track);
        return true;
    case Target::LocalPosition:
    case Target::Rotation:
    case Target::Scale:
    case Target::Size:
    case Target::Active:
        attach(target, track.target, track.part, nullptr, track);
        return true;
    case Target::Fade:
        bindFade(target, track);
        return true;
    default:
        break;
    }
    // Without a component name, Enabled means the player itself and not the first component on the
    // target.
    if (track.target == Target::Enabled && track.component.empty()) return bindField(player, track);
    // The first matching component that has the field wins; one that lacks it is passed over.
    for (const Ref<Component>& component : target.components())
        if (isNamed(*component, track) && bindField(*component, track)) return true;
    return false;
}

bool Posing::bindField(Component& component, const Track& track) {
    const auto use = [&](Target target, void* field) {
        // The address already tells the parts of a field apart, so part is 0 here: x and y of one
        // vector become two channels with different pointers.
        if (field) attach(component, target, 0, field, track);
        return field != nullptr;
    };
    switch (track.target) {
    case Target::Enabled:
        attach(component, Target::Enabled, 0, nullptr, track);
        return true;
    case Target::Color:
        return use(Target::FloatField, colorPart(component, track.part));
    case Target::Alpha:
        // A field named alpha goes before the alpha of the colour, which is tried only if there is
        // none.
        return use(Target::FloatField, fieldOf<float>(component, "alpha")) ||
               use(Target::FloatField, colorPart(component, alphaPart));
    case Target::Sprite:
        return use(Target::Sprite, fieldOf<Sprite>(component, track.field.empty() ? "sprite" : track.field));
    default:
        break;
    }
    const FieldInfo* field = component.type().field(track.field);
    if (!field) return false;
    return use(track.target,
               track.target == Target::FloatField ? &field->floats(component)[track.part] : field->in(component));
}

// A component with a float field alpha takes the whole fade, and neither the object's colours nor
// its children are touched. Without one, every colour on the object gets its own channel and the
// children are searched in the same way, each branch ending where such a field turns up.
void Posing::bindFade(Object& target, const Track& track) {
    for (const Ref<Component>& component : target.components())
        if (float* groupAlpha = fieldOf<float>(*component, "alpha"))
            return attach(*component, Target::FloatField, 0, groupAlpha, track);
    for (const Ref<Component>& component : target.components())
        if (float* alpha = colorPart(*component, alphaPart)) attach(*component, Target::FloatField, 0, alpha, track);
    for (const Ref<Object>& child : target.children()) bindFade(*child, track);
}

// Reusing a channel keeps the rest value from before earlier clips moved the target; a new one
// would take the animated value for rest. If two tracks of a clip drive the same number, the later
// one replaces the earlier.
void Posing::attach(Entity& owner, Target target, int part, void* field, const Track& track) {
    for (Channel& channel : channels_) {
        if (channel.owner == &owner && channel.target == target && channel.part == part && channel.field == field) {
            channel.track = &track;
            return;
        }
    }
    channels_.add({.owner = owner, .target = target, .part = part, .field = field, .track = &track});
}

void Posing::write(float time, float weight) {
    for (Channel& channel : channels_) {
        // Skips channels left over from earlier clips, and those whose owner has gone since
        // binding.
        if (!channel.track || !channel.owner) continue;
        const Track& track = *channel.track;
        channel.noticeChange();
        channel.displaced = true;
        // The curve gives an index into the track's sprites, cut to a whole number: 2.7 shows
        // sprite 2. The weight plays no part.
        if (channel.target == Target::Sprite)
            channel.show(track.sprites[static_cast<std::size_t>(track.curve.at(time))]);
        else
            channel.moveTo(track.applied(channel.rest, time), weight);
    }
}

void Posing::relaxOthers(float weight) {
    for (Channel& channel : channels_)
        if (!channel.track) channel.relax(weight);
}

// Includes the channels of the current clip. They keep their tracks, so a later write() moves them
// again.
void Posing::relaxAll() {
    for (Channel& channel : channels_) channel.relax(1);
}
