/*
 * Runs two countdowns and, whenever one runs out, spawns short-lived sparkles or a shooting star
 * and draws the next interval. Both stand still while a page other than the house is showing, so
 * nothing piles up for the return.
 */
#include "core/scroll/PagerTabs.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

/// Now and then a sparkle over the house, and a shooting star (liuxing) behind it.
class EffectCtrl : public Component {
public:
    List<Ref<Object>> LiuXingPrefab, EffectPrefab;
    /// Positions are drawn in the canvas's space; the planes are the parents of the sparkles and of the stars.
    Ref<Object> UICanvas, StoryEffectPlane, StoryPlane;

    void onStart() override {
        Spots = untilSparkles();
        LiuXing = untilShootingStar();
    }

    void onUpdate() override {
        if (Which_UI() != housePage) return;
        Spots -= frame::deltaTime();
        LiuXing -= frame::deltaTime();
        if (Spots <= 0) {
            int made = 0;
            // Makes one to three: the limit is drawn anew after each sparkle, from 1 to 3, and the
            // third always ends the loop.
            do sparkle();
            while (++made < chance().range(1, 4));
            Spots = untilSparkles();
        }
        if (LiuXing <= 0) {
            shootingStar();
            LiuXing = untilShootingStar();
        }
    }

private:
    static rng::Stream& chance() { return rng::cosmetic(); }
    static int sign() { return chance().range(0, 2) == 0 ? 1 : -1; }
    static float untilSparkles() { return chance().range(0.5f, 3.f); }
    static float untilShootingStar() { return chance().range(6.f, 9.f); }

    Ref<Object> anyOf(const List<Ref<Object>>& templates, Vec2 onCanvas, const Ref<Object>& plane) const {
        // The upper bound is left out, so the index stays in range; the list must hold at least
        // one template.
        return instantiate(templates[chance().range(0, templates.size())], UICanvas->toWorld({onCanvas, 0}), plane);
    }

    void sparkle() {
        const int quarter = sign();
        // One sign serves both coordinates, so sparkles land in two opposite quarters of the
        // canvas: 300 and 500, or -300 and -500.
        const Vec2 place{quarter * chance().range(0, 540), quarter * chance().range(0, 951)};
        const Ref<Object> spot = anyOf(EffectPrefab, place, StoryEffectPlane);
        spot->setLocalScale(20 * chance().range(0.5f, 1.5f));
        destroy(spot, 0.875f);
    }

    void shootingStar() {
        constexpr int edge = 1056, highest = 800;
        const int side = sign(), up = sign(), from = up * chance().range(0, highest);
        // The end is never above the start: from 500, a drop of 300 ends at 300 and one of 700 at
        // -700; from -500 the drop is at least 500. With the offsets below, the star falls 600 or
        // more.
        const int drop = chance().range(std::max(0, -from), highest);
        const int to = drop <= from ? drop : -drop;
        const Ref<Object> star = anyOf(LiuXingPrefab, Vec2(side * edge, from + 400), StoryPlane);
        const Vec3 target = UICanvas->toWorld(Vec3(-side * edge, to - 200, 0));
        star->lookAt(target);
        tween::moveTo(star, StoryPlane->toLocal(target), 1, {.ease = Ease::Linear, .local = true});
        destroy(star, 1);
    }

    float Spots = 0, LiuXing = 0;
};

COMPONENT(EffectCtrl) {
    FIELD(LiuXingPrefab);
    FIELD(EffectPrefab);
    FIELD(UICanvas);
    FIELD(StoryEffectPlane);
    FIELD(StoryPlane);
}
