// How a magic box turns plain pieces into others.

#include "board/BoardTemplates.h"
#include "board/JewelSpawner.h"
#include "board/spawn/PieceBuilder.h"
#include "board/spawn/PieceCreators.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

// The hold has to outlast the trail: the new pieces appear after 0.7 seconds, and play is released
// after 0.8.
constexpr float openingSeconds = 0.3f, trailSeconds = 0.7f, sparkleAfterSeconds = 0.5f, holdSeconds = 0.8f;

/// Candidates that turn out to hold no plain piece are struck off.
Ref<JewelObj> drawPlainPiece(List<GridPos>& candidates) {
    // Each miss shortens the list, so the search ends. The square of a returned piece stays listed
    // and is struck off later if what then stands there is not plain.
    while (!candidates.empty()) {
        const int index = rng::range(0, candidates.size());
        const Ref<JewelObj> piece = liveBoard().JewelGribScript(candidates[index]);
        if (piece && piece->jewel.isPlain() && piece->jewel.JewelType != Colour::Magic) return piece;
        candidates.removeAt(index);
    }
    return {};
}

// Upward, the trail bends beside the target: from (2, 1) to (5, 4) it passes (4, 4.5). On one
// level it arches: from (2, 3) to (6, 3) it passes (4, 4). Downward it runs straight.
Vec2 bendOfTrail(Vec2 box, Vec2 target) {
    if (target.y > box.y) return {target.x - glm::sign(target.x - box.x), target.y + 0.5f};
    if (target.y == box.y) return (box + target) / 2.f + Vec2(0, 1);
    return target.x == box.x ? target : (box + target) / 2.f;
}

Ref<Object> showEffect(std::string_view name, Vec2 place, float seconds) {
    const Ref<Object> effect = instantiateOnBoard(name, JewelSpawner::spawn->JewelParent);
    effect->setLocalPosition(place);
    destroy(effect, seconds);
    return effect;
}

void sendTrail(Vec2 box, Vec2 target) {
    tween::moveAlong(showEffect("effect_box_trail", box, trailSeconds),
                     {Vec3(box, 0), Vec3(bendOfTrail(box, target), 0), Vec3(target, 0)}, trailSeconds,
                     {.ease = Ease::Linear, .local = true});
}

/// `show` may be matched away while it is still hidden.
void MagicBoxShow(Ref<JewelObj> des, Ref<JewelObj> show) {
    // The old piece counts as leaving at once, although its object stays until the trail has
    // arrived.
    des->isLeaving = true;
    show->object().setActive(false);
    TimeMgr::Wait(sparkleAfterSeconds, [show] {
        if (show) showEffect("effect_box_end", show->object().localPosition(), 1);
    });
    TimeMgr::Wait(trailSeconds, [des, show] {
        sounds().PlayMagicboxAudioByName("magicboxshowend");
        if (des) destroy(des->object());
        if (show) show->object().setActive(true);
    });
}

void conjure(const List<int>& codes, GridPos box) {
    List<GridPos> candidates;
    for (GridPos pos : allSquares) candidates.add(pos);

    Pieces conjured;
    for (int code : codes) {
        const Ref<JewelObj> old = drawPlainPiece(candidates);
        // No plain piece is left on the board, so the remaining codes are dropped.
        if (!old) break;
        const Ref<JewelObj> piece = PieceBuilder::ObstacleInstantiate(liveBoard(), old->square(), {.Type = code});
        // A code that yields no piece leaves the old one untouched.
        if (!piece) continue;
        MagicBoxShow(old, piece);
        sendTrail(box, old->square());
        conjured.add(piece);
    }
    if (conjured.empty()) return;

    controller().Is_MagicBoxShow = true;
    controller().hold();
    TimeMgr::Wait(holdSeconds, [] {
        controller().Is_MagicBoxShow = false;
        controller().release();
    });
    // The checks wait until all the new pieces are made. A piece that is gone or leaving by its
    // turn is skipped.
    for (const Ref<JewelObj>& piece : conjured)
        if (piece && !piece->isLeaving) piece->RuleChecker();
}

}  // namespace

// The box's square is read now, because the delayed call must not depend on the box still being
// there.
void PieceCreators::MagicBoxInstantiate(List<int> Typelist, Ref<JewelObj> middle) {
    TimeMgr::Wait(openingSeconds, [codes = std::move(Typelist), box = middle->square()] { conjure(codes, box); });
}
