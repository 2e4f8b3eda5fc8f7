/*
 * Makes effects from templates in the effect layer and remembers those made through add, so that
 * their driver can remove them together. Effects from make are not remembered, and their caller
 * must see to them.
 */
#include "match/clears/ClearEffects.h"

#include <array>

#include "core/timers/Func.h"
#include "engine/render/Drawable.h"
#include "play/effects/EffectSpawner.h"

namespace {

constexpr float effectDepth = -1;
constexpr std::array<Color, Colour::ordinaryCount> juiceColours = {
    Color::hex(0xff3d5e), Color::hex(0xffc21a), Color::hex(0x6fcf26), Color::hex(0x9555ea),
    Color::hex(0x3fb0ff), Color::hex(0xff8a1f), Color::hex(0xff7ac2)};

void tint(const Object& effect, Color juice) {
    for (const Ref<Drawable>& part : effect.allInChildren<Drawable>())
        if (part->object().tag == "juice") part->color = juice.withAlpha(part->color.a);
}

}  // namespace

Ref<Object> ClearEffects::make(std::string_view path, Vec2 square, int colour) {
    Ref<Object> effect = instantiate(loadTemplate(path), EffectSpawner::effect->parent);
    effect->setLocalPosition(Vec3(square, effectDepth));
    if (Colour::isOrdinary(colour)) tint(*effect, juiceColours[colour]);
    return effect;
}

void ClearEffects::aim(Object& effect, Vec2 direction) {
    // Direction (0, 1) gives 90 degrees and (1, 0) gives 0.
    effect.setLocalRotation({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

Ref<Object> ClearEffects::add(std::string_view path, Vec2 square, float delay, int colour) {
    // Drops references to effects that have gone, which keeps the list from growing over a long
    // game.
    effects_.removeIf([](const Ref<Object>& effect) { return !effect; });
    Ref<Object> effect = make(path, square, colour);
    if (delay > 0) {
        effect->setActive(false);
        Func::DelayedSetable(delay, effect, true);
    }
    effects_.add(effect);
    return effect;
}

void ClearEffects::removeAll(float delay) {
    for (const Ref<Object>& effect : effects_) destroy(effect, delay);
}
