/*
 * Turns the goals of the live board into what the player sees, and puts owed drop targets back
 * into play. ShowTarget copies the goals into `Target`, picks the panel for the mode and takes one
 * picture for each goal; TargetCountChange then rewrites a count when a flight lands. One index
 * stands for the same goal in `Target`, in `pictures_` and in the panel's slots, so the three must
 * change together. Owed drop targets go through ShowStar, either onto the board or into the store
 * of a long board.
 */
#include "play/LevelGoals.h"

#include <utility>

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/spawn/PieceCreators.h"
#include "core/sound/SoundController.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Resolution.h"
#include "platform/DataBaseLoad.h"
#include "play/GameController.h"
#include "play/GoalPictures.h"
#include "play/TargetObj.h"
#include "play/effects/EffectSpawner.h"
#include "play/phases/LevelIntro.h"

COMPONENT(LevelGoals) {
    FIELD(Barsp);
    FIELD(AllClean);
    FIELD(littlemap);
    FIELD(map);
}

namespace {

const Vec3 chickPlace{10, -56, 0};
constexpr float chickScale = 0.7f;

/// Whether an arrival of that sort concerns the goal.
bool concerns(LevelGoals::Match match, int kind) {
    if (match == LevelGoals::Match::ByColour) return Colour::isOrdinary(kind) || GoalKind::isDrop(kind);
    return GoalPictures::isThing(kind);
}

/// A random square of the highest row, among `rows` from `topRow` down, that has one which `fits`.
std::optional<GridPos> pickFromHighestRow(int topRow, int rows, const std::function<bool(GridPos)>& fits) {
    // Row 0 is never tried, so `fits` may look at the row below without leaving the grid. From
    // `topRow` 20 with 9 rows it tries 20 down to 12; from 5 with 9 rows, 5 down to 1.
    for (int y = topRow; y > std::max(topRow - rows, 0); --y) {
        // The draw is among the squares of one row; a lower row counts only when every row above
        // it has no candidate.
        List<GridPos> candidates;
        for (int x = 0; x < boardSize; ++x)
            if (fits({x, y})) candidates.add({x, y});
        if (!candidates.empty()) return candidates[rng::range(0, candidates.size())];
    }
    return std::nullopt;
}

bool placeOnBoard(PieceKind type) {
    const Board& board = liveBoard();
    const auto pos = pickFromHighestRow(boardSize - 1, boardSize, [&](GridPos square) {
        const Jewel* jewel = board.jewelAt(square);
        // An empty square or a plain piece may give way, but a special or an obstacle may not.
        // There must also be a cell underneath, so the target does not start right above a hole.
        return board.canHoldPiece(square) && (!jewel || jewel->Type == PieceKind::Jewel) &&
               board.cellAt(square + stepOf(Direction::Down));
    });
    if (!pos) return false;

    JewelSpawner::spawn->creators().FollowInstantiate(*pos, type);
    logs::info("掉落");
    controller().resolution().CheckJewelStable();
    return true;
}

bool placeInStore(PieceKind type) {
    LongMap& store = GribManager::cell->longMap;
    const auto hasCell = [&](int x, int row) { return store.longMapCellData(x, row).CellCode != CellCodes::Hole; };
    // Searches the top `boardSize` rows of the store. Unlike on the board, an empty place will not
    // do: a plain piece must be stored there to be replaced.
    const auto pos = pickFromHighestRow(store.longMapMaxRow - 1, boardSize, [&](GridPos square) {
        const auto& stored = store.longMapJewelData(square.x, square.y);
        return stored && stored->jewel.Type == PieceKind::Jewel && hasCell(square.x, square.y) &&
               hasCell(square.x, square.y - 1);
    });
    if (!pos) return false;

    // Only the stored record is replaced; no piece object is created here, as it is on the board.
    store.longMapJewelData(pos->x, pos->y) =
        JewelLogicInfo{.txtId = type == PieceKind::Fall ? PieceCode::Fall : PieceCode::Fall_B,
                       .jewel = {.Type = type, .JewelType = Colour::None, .JewelLife = 0}};
    return true;
}

/// `None` when every drop goal is met.
PieceKind unmetDropKind() {
    // Goals are tried in their order in `Target`, so the first unmet one decides the kind.
    for (const Goal& goal : controller().Target)
        if (GoalKind::isDrop(goal.kind) && goal.count > 0) return static_cast<PieceKind>(goal.kind);
    return PieceKind::None;
}

}  // namespace

void LevelGoals::ShowTarget() {
    GameController& game = controller();
    TargetObj& panel = *TargetObj::target;
    const GameMode mode = game.GameType;
    // In the other modes the list is empty, so no goal pictures are made. It must be filled before
    // showGoal, which reads it by slot.
    game.Target = mode == GameMode::Clear ? game.GameInfo : List<Goal>();

    panel.object().setActive(mode == GameMode::Clear);
    panel.showRow(game.Target.size());
    AllClean->setActive(mode == GameMode::AllClear);
    littlemap->setActive(mode == GameMode::Map);
    map->object().setActive(mode == GameMode::Map);
    game.LineMode_btn->setActive(mode == GameMode::Map || game.is_limitLine > 0);
    if (mode == GameMode::Map) showPattern();

    pictures_.clear();
    for (const Goal& goal : game.Target) {
        // scrollLongBoard reads this mark to choose between its two tests for moving on.
        if (GoalKind::isDrop(goal.kind)) liveBoard().Is_Fall = true;
        // The look is counted from what the board holds now. Asked again later, when layers have
        // been broken, it could come out different, so it is kept.
        pictures_.add(GoalPictures::of(goal.kind, liveBoard()));
    }
    for (int i = 0; i < panel.slotCount(); ++i) showGoal(i);
}

void LevelGoals::hide() {
    TargetObj::target->object().setActive(false);
    for (const Ref<Object>& panel : {AllClean, littlemap, controller().LineMode_btn}) panel->setActive(false);
}

void LevelGoals::showPattern() {
    const List<Sprite>& patterns = JewelSpawner::spawn->MapSprite;
    // Patterns are numbered from 1: `whichMap` 1 takes entry 0, while 0 gives index -1 and ends in
    // the warning.
    const int index = controller().whichMap - 1;
    if (!patterns.hasIndex(index)) return logs::warn("there is no picture of pattern {}", index + 1);
    map->sprite = littlemap->child(0)->require<Image>()->sprite = patterns[index];
}

void LevelGoals::showGoal(int i) {
    TargetObj& panel = *TargetObj::target;
    const int count = controller().Target[i].count;
    showPicture(*panel.icon(i), i);
    panel.showCount(i, count);

    // The intro flies the banner's picture into the empty slot.
    const bool beforeIntro = controller().is_start;
    panel.icon(i)->setActive(!beforeIntro);
    // Once the intro has run, as for a later board, the icon shows at once and the banner is left
    // alone.
    if (!beforeIntro) return;

    Object& tip = *inScene<LevelIntro>().MissionTips[i];
    tip.setActive(true);
    showPicture(*tip.child(0), i);
    tip.child(1)->require<Text>()->text = toText(count);
}

void LevelGoals::showPicture(Object& icon, int i) const {
    const int kind = controller().Target[i].kind;
    const Ref<Image> image = icon.require<Image>();
    image->sprite = pictures_[i];
    // Only the first goal of a bar level takes the plate; a level beyond the end of `Barsp` keeps
    // the picture from the board.
    if (GameController::is_Bar && i == 0 && Barsp.hasIndex(DataBaseLoad::_barinfo.Level))
        image->sprite = Barsp[DataBaseLoad::_barinfo.Level];

    // The hen of the first kind of drop target comes to life; the duck of the second keeps its picture.
    const bool isChick = kind == codeOf(PieceKind::Fall) && !GameController::is_Bar;
    image->setEnabled(image->sprite && !isChick);
    // The same icon is filled again for each new board, so an earlier hen has to go before another
    // is spawned.
    destroyChildren(icon);
    if (isChick) EffectSpawner::effect->spawn("UIJi", chickPlace, 0, icon)->setLocalScale(chickScale);
}

Sprite LevelGoals::pictureOf(int kind) const {
    const int i = controller().Target.indexIf([kind](const Goal& goal) { return goal.kind == kind; });
    // A kind that is not among the goals gives an index that `pictures_` lacks, and its look is
    // then worked out from the live board.
    return pictures_.hasIndex(i) ? pictures_[i] : GoalPictures::of(kind, liveBoard());
}

void LevelGoals::TargetCountChange(int i, Match match) {
    GameController& game = controller();
    // This comes before the early return, so a flight that no longer matches a goal still clears
    // the flag. closeMove waits for that when no steps are left. The count must already be lowered
    // when this is called.
    if (game.CollectPlayCount < 1) game.Is_CollectPlay = false;

    // A flight may land after the board, and its goals, have changed.
    TargetObj& panel = *TargetObj::target;
    // The slot is tested first because `Target` may by now be shorter than the index.
    if (i >= panel.slotCount() || !concerns(match, game.Target[i].kind)) return;
    panel.bounce(i);
    panel.showCount(i, game.Target[i].count);
}

bool LevelGoals::ShowStar(PieceKind type) {
    if (!(GribManager::cell->isLongMap ? placeInStore(type) : placeOnBoard(type))) return false;
    sounds().StarIn();
    return true;
}

void LevelGoals::placeOwedDropTargets() {
    GameController& game = controller();
    // The kinds and the debt are both taken out before any placing, so whatever is added meanwhile
    // is kept for a later frame.
    const List<PieceKind> collected = std::exchange(game.FallCollectType, {});
    for (int i = std::exchange(game.diaoluo, 0) - 1; i >= 0; --i) {
        // Runs from the last to the first. With a debt of 3 and one collected kind, indices 2 and
        // 1 fall back to an unmet goal's kind, and index 0 takes the collected one. A failure goes
        // to the reserve and not back to `diaoluo`, so the machine does not retry it on every
        // frame.
        const PieceKind type = collected.hasIndex(i) ? collected[i] : unmetDropKind();
        if (type == PieceKind::None || !ShowStar(type)) ++game.FallCollectCount;
    }
}
