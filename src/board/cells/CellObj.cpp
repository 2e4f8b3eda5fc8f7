/*
 * Keeps the look of a cell in step with its record, and takes soap water and jam off it. Calls
 * that remove one layer meet in `removeLayer`, which plays the break, then either dresses the
 * thinner cell or bares it, counts the goal and looks for a plate set free. The delayed calls
 * strip the cell at once and go no further than baring it. Looks come from `GribManager::cell`,
 * and goals from the game controller, so both must exist first.
 */
#include "board/cells/CellObj.h"

#include "board/BoardTemplates.h"
#include "board/GribManager.h"
#include "board/MultiCell.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/StepCounter.h"
#include "play/TargetObj.h"
#include "play/effects/BreakEffects.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/GoalFlights.h"

namespace {

// Entries of `GribManager::CellSprite`.
constexpr int plainSprite = 0, lawnSprite = 6;
/// Soap water of more layers looks like this.
constexpr int deepestSoapSprite = 5;

constexpr float wallFlashSeconds = 1;

Sprite cellSprite(int index) {
    return GribManager::cell->CellSprite[index];
}

bool isClean(const PanziObj& plate) {
    // `indexIf` gives a negative index when nothing matches, so a plate is clean once none of its
    // squares holds soap water. Jam doesn't count.
    return plate.PosList.indexIf([](GridPos pos) { return liveBoard().cellIs(pos, CellKind::SoapWater); }) < 0;
}

/// A plate that no goal wants stays where it is.
void PanziobjCheck(Ref<PanziObj> plate) {
    if (!TargetObj::target) return;
    GameController& game = controller();
    for (int i = 0; i < game.Target.size(); ++i) {
        if (!GoalKind::isPlate(game.Target[i].kind) || game.Target[i].count < 1) continue;
        --game.Target[i].count;
        EffectSpawner::effect->flights().ObjTargetMove(plate->middle(), GoalFlights::Token::Plate, i);
        liveBoard().PanziList.remove(plate);
        destroy(plate->object());
        game.steps().WinChecker(game.GameType);
    }
}

}  // namespace

COMPONENT(CellObj) {
    FIELD(overlay);
    FIELD(Cell_Up);
    FIELD(u_link);
    FIELD(d_link);
    FIELD(l_link);
    FIELD(r_link);
    HANDLER(SetSpriteEvent);
}

void CellObj::dress() {
    if (cell.Type == CellKind::SoapWater)
        SetCellUpSprite(cell.CellType);
    else if (cell.Type == CellKind::Jam)
        SetCellJamSprite();
    else
        SetSprite(cell.Type == CellKind::Caiping ? lawnSprite : plainSprite);

    // This shows the base of plain cells on every square, so the checkerboard of
    // `CellRules::shade` has to be applied after dressing.
    showBase(!isAnyOf(cell.Type, CellKind::SoapWater, CellKind::Jam, CellKind::Airwall));
    if (cell.wallSide() != Direction::None) wall(cell.wallSide())->setActive(true);
    if (cell.Type == CellKind::Airwall)
        for (const Ref<Object>& part : object().children()) part->setActive(false);
}

void CellObj::SetSprite(int type) {
    get<SpriteRenderer>()->sprite = cellSprite(type);
    // The checkerboard has hidden the base of every other cell.
    if (type == lawnSprite) showBase(true);
    setChilEffectSprite();
}

void CellObj::SetCellUpSprite(int type) {
    Cell_Up->object().setActive(true);
    Cell_Up->sprite = layerLook({.Type = CellKind::SoapWater, .CellType = type});
    SetSprite(plainSprite);
}

void CellObj::SetCellJamSprite() {
    Cell_Up->object().setActive(true);
    Cell_Up->sprite = layerLook(cell);
    SetSprite(plainSprite);
}

Sprite CellObj::layerLook(const Cell& cell) {
    // Loaded on the first call and kept for the rest of the run.
    static const List<Sprite> sprites = GribManager::loadCellSprites();
    switch (cell.Type) {
    case CellKind::SoapWater:
        // The layer count is the index: 3 layers give sprite 3, 7 give sprite 5, and 0 gives
        // sprite 1.
        return sprites[std::clamp(cell.CellType, 1, deepestSoapSprite)];
    // A last layer is thinner.
    case CellKind::Jam:
        return Sprite::load(cell.CellType > 1 ? "Cells/Jam" : "Cells/Jam1");
    case CellKind::Caiping:
        return sprites[lawnSprite];
    default:
        return {};
    }
}

void CellObj::runAnim() {
    get<Animator>()->play("CellChangeSprite");
}

void CellObj::SetSpriteEvent() {
    // With 3 layers it shows sprite 2. With 1 or 0 the `max` holds it at the plain sprite, so the
    // index never goes negative.
    SetSprite(std::max(cell.CellType - 1, plainSprite));
}

void CellObj::setChilEffectSprite() {
    overlay->object().setActive(cell.CellEffect > CellEffects::None);
    // The effect's value is itself the index into `CellSprite`, so effects and sprites must keep
    // matching order.
    if (cell.CellEffect > CellEffects::None) overlay->sprite = cellSprite(cell.CellEffect);
}

void CellObj::showBase(bool shown) {
    get<SpriteRenderer>()->setEnabled(shown);
}

void CellObj::showDropDestination(bool shown) {
    at("DropDestination")->setActive(shown);
}

void CellObj::setTouchable(bool touchable) {
    get<Collider>()->setEnabled(touchable);
}

void CellObj::SetSprite() {
    // Does nothing on a bare cell or on jam, so it may be called on any cell.
    if (hasLayers(false)) removeLayer();
}

void CellObj::SetJamSprite() {
    // Jam that `CellRules::InsJamCell` has just spread stays whole while its flag is set.
    if (hasLayers(true) && !cell.is_NewJam) removeLayer();
}

void CellObj::SoapAllCash(float fTime) {
    removeAllLayers(false, fTime);
}

void CellObj::JamAllCash(float fTime) {
    removeAllLayers(true, fTime);
}

void CellObj::playLayerBreak() {
    BreakEffects& breaks = EffectSpawner::effect->breaks();
    if (cell.Type == CellKind::Jam) {
        sounds().JamClean();
        breaks.JamCash(cell.CellPosition, cell.CellType);
    } else {
        sounds().SoapliquidClean();
        // Runs before the layer is taken off, so `CellType` is still the old depth. Breaking the
        // third layer gives the sound alone; the second and first give the effect too.
        if (cell.CellType <= 2) breaks.SoapCash(cell.CellPosition, cell.CellType);
    }
}

void CellObj::removeLayer() {
    playLayerBreak();
    // Jam of 2 becomes 1 and is dressed again as the thin one; jam of 1 becomes 0 and falls
    // through to be bared.
    if (--cell.CellType > 0) {
        dress();
        return;
    }
    // `uncover` resets the type to `Normal`, which `TargetCellCheck` would refuse to count, so the
    // old record is copied first.
    const Cell cleared = cell;
    uncover();
    TargetCellCheck(cleared, cleared.Type == CellKind::Jam ? GoalKind::JamFloor : GoalKind::IceFloor);
    // Has to follow `uncover`, or this cell would still count as soap water under its plate.
    CheckPanzi();
}

void CellObj::removeAllLayers(bool ofJam, float delay) {
    TimeMgr::Wait(delay, [self = Ref(this), ofJam] {
        // The cell may be destroyed, or lose its layers to another hit, during the wait, so both
        // are tested when the time is up.
        if (!self || !self->hasLayers(ofJam)) return;
        self->playLayerBreak();
        self->uncover();
    });
}

void CellObj::uncover() {
    cell.CellType = 0;
    cell.Type = CellKind::Normal;
    Cell_Up->object().setActive(false);
    // The checkerboard of a long board goes by the rows of the whole.
    const int row = cell.CellPosition.y + GribManager::cell->longMap.curlongMapRow;
    // Same pattern as `CellRules::shade`: at x = 3, y = 2 the sum is 5 and the base shows;
    // scrolled by one row it is 6 and the base stays hidden.
    showBase((cell.CellPosition.x + row) % 2 != 0);
}

void CellObj::TargetCellCheck(const Cell& counted, int celltype) {
    if (!isAnyOf(counted.Type, CellKind::SoapWater, CellKind::Caiping, CellKind::Jam)) return;
    GameController& game = controller();
    for (int i = 0; i < game.Target.size(); ++i) {
        if (game.Target[i].kind == celltype) {
            // A goal already at 0 stays there, but the win test still runs.
            if (game.Target[i].count > 0) --game.Target[i].count;
            game.steps().WinChecker(GameMode::Clear);
        }
        game.goals().TargetCountChange(i);
    }
}

void CellObj::CheckPanzi() {
    for (const Ref<PanziObj>& plate : liveBoard().PanziList) {
        if (!plate->PosList.contains(cell.CellPosition) || !isClean(*plate)) continue;
        PanziobjCheck(plate);
        // The list may have lost a plate by now, so the loop must not go on. One call therefore
        // handles one plate at most.
        return;
    }
}

void CellObj::RemoveEffect() {
    if (cell.CellEffect <= CellEffects::None) return;
    if (cell.CellEffect == CellEffects::Lock) EffectSpawner::effect->breaks().IceCrash(cell.CellPosition);
    if (cell.CellEffect == CellEffects::Link) EffectSpawner::effect->breaks().LockCrash(cell.CellPosition);
    // Cleared before the piece is tested, so that test finds the cell free.
    cell.CellEffect = CellEffects::None;
    setChilEffectSprite();
    if (const Ref<JewelObj> piece = liveBoard().JewelGribScript(cell.CellPosition)) piece->RuleChecker();
}

Ref<Object> CellObj::wall(Direction side) const {
    if (side == Direction::Up) return u_link;
    if (side == Direction::Down) return d_link;
    // Any side but the other three ends at the right wall, `None` included; `dress` rules that out
    // before calling.
    return side == Direction::Left ? l_link : r_link;
}

void CellObj::LinkHideAndShowAnim(Direction side) {
    sounds().Error();
    start(flashWall(wall(side)));
}

// The wall is passed by value, so the coroutine holds its own `Ref` across the wait. The flash
// borrows the wall's place and turn while the wall itself is hidden, then the two are swapped
// back.
Routine CellObj::flashWall(Ref<Object> wall) {
    const Ref<Object> flash = instantiateOnBoard("Link", object());
    flash->setLocalPosition(wall->localPosition());
    flash->setLocalRotation(wall->localRotation());
    wall->setActive(false);
    co_await waitSeconds(wallFlashSeconds);
    destroy(flash);
    wall->setActive(true);
}
