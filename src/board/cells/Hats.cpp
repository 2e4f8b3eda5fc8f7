/*
 * Draws the piece that a hat will show, and builds its picture. `SetMaoziCell` clears two flags on
 * the cells and passes those whose `MaoziChange` was set to `refresh`, which stores the drawn code
 * in `MaoziType` and replaces the picture under the hat's "Back". A hat that was already there
 * also spins, with the new picture hidden until the spin ends.
 */
#include "board/cells/Hats.h"

#include "board/cells/CellObj.h"
#include "board/spawn/PieceBuilder.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/JewelMoveCtrl.h"
#include "pieces/JewelObj.h"

namespace {

constexpr float spinSeconds = 0.3f;

Ref<Object> makeHat(Object& cell) {
    const Ref<Object> hat = instantiate(loadTemplate("EffectPref/Play/Maozi"), cell);
    hat->at<SpriteRenderer>("Back")->sprite = Sprite::load("Cells/cap");
    return hat;
}

/// The picture of a piece, with nothing left that could match, fall or be touched.
Ref<Object> makePreview(Board& board, GridPos pos, int code, Ref<Object> holder) {
    const Ref<JewelObj> piece = PieceBuilder::ObstacleInstantiate(board, pos, {.Type = code}, false);
    if (!piece) return {};

    const Ref<Object> preview = piece->object();
    // The collider and the movement are reached through `piece`, so `piece` itself goes last. Its
    // object stays, which is why that was fetched before.
    destroyNow(piece->collider);
    destroyNow(piece->jewelMove);
    destroyNow(piece);
    preview->setParent(holder, Keep::Local);
    preview->setLocalPosition(Vec3(0, 0.325f, -0.01f));
    preview->setLocalScale(0.52f);
    return preview;
}

void refresh(Board& board, GridPos pos, CellObj& cell) {
    const Hat& options = board.maoziinfo(pos);
    cell.MaoziType = options.hasOptions() ? Hats::drawOption(options, rng::range(0, 10000)) : -1;
    if (!options.hasOptions()) return;

    const Ref<Object> existing = cell.find("Maozi(Clone)");
    const Ref<Object> holder = (existing ? existing : makeHat(cell.object()))->at("Back");
    destroyChildren(holder);
    const Ref<Object> preview = makePreview(board, pos, cell.MaoziType, holder);
    if (!existing) return;

    // A spin that was cut short must not leave the hat askew.
    existing->setLocalRotation({});
    // Another refresh may destroy this picture before the spin ends, so it is tested again when
    // the callback runs.
    const auto MaoziAnim = [preview] {
        if (preview) preview->setActive(true);
    };
    if (preview) preview->setActive(false);
    tween::rotateBy(existing, {0, 0, 360}, spinSeconds, {.onComplete = MaoziAnim});
}

}  // namespace

void Hats::SetMaoziCell(Board& board) {
    for (GridPos pos : allSquares) {
        const Ref<CellObj> cell = board.GribCellObj(pos);
        if (!cell) continue;
        cell->MaoziPower = false;
        if (std::exchange(cell->MaoziChange, false)) refresh(board, pos, *cell);
    }
}

int Hats::drawOption(const Hat& hat, int roll) {
    const auto [first, second, third] = hat.drawWeights();
    // The sum is taken as `long long`, so that large weights cannot overflow it. It must not be 0,
    // which `readHat` rejects. With weights 50, 30 and 20, roll 1234 leaves 34 and gives option 0.
    const long long r = roll % (0LL + first + second + third);
    return hat.options[r < first ? 0 : r - first <= second ? 1 : 2].code;
}
