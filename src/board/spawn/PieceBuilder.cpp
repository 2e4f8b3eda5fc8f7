/*
 * Makes pieces from a level's entries, from the colour draw or from the stored rows of a long
 * board, and puts them on a board. JewelMapCreate deals a whole board and deals again while it
 * offers no move; the other builders make one piece at a time. Most pieces pass through
 * instantiateFromState, which creates, dresses and equips them. The live board and the waiting
 * boards share this code, but only pieces of the live board enter the controller's lists.
 */
#include "board/spawn/PieceBuilder.h"

#include "board/BoardTemplates.h"
#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/ColourDraw.h"
#include "board/spawn/LargeObstacles.h"
#include "board/spawn/MaterialsPool.h"
#include "board/spawn/PieceCodes.h"
#include "board/spawn/PowerVisuals.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Supporter.h"
#include "multiboard/LongBoard.h"
#include "pieces/Shapes.h"
#include "pieces/obstacles/AToBObj.h"
#include "pieces/obstacles/MagicBoxObj.h"
#include "play/GameController.h"

namespace {

constexpr int maxStartBoards = 200;

// Compares addresses, so a copy of the live board does not count as live.
bool isLive(const Board& board) {
    return &board == &liveBoard();
}

// Gives a piece its record and template but neither look nor equipment; callers add those. Only a
// plain jewel has its template chosen by colour.
Ref<JewelObj> instantiateBlank(const Jewel& state) {
    const int colour = state.Type == PieceKind::Jewel ? state.JewelType : Colour::None;
    const char* name = colour == Colour::Magic ? "Jewelcolor" : colour == Colour::Six ? "Jewel_6X" : "Jewel";
    const Ref<JewelObj> piece = instantiateOnBoard(name, JewelSpawner::spawn->JewelParent)->require<JewelObj>();
    piece->jewel = state;
    piece->object().setLocalPosition(Vec3(state.JewelPosition, 0));
    return piece;
}

/// What some kinds have beyond a record and a material.
void equip(JewelObj& piece) {
    using enum PieceKind;
    const PieceKind kind = piece.jewel.Type;
    if (isAnyOf(kind, Iron, Monster, A_To_B_Satrt, A_To_B_End)) piece.setTouchable(false);
    if (isAnyOf(kind, Shaoping, Basket, Fangxiang, MagicBox)) piece.render->object().setActive(false);

    // The drop target and the night hang under "render", so only the renderer is switched off. The
    // owl hangs on the piece itself, so there the whole "render" object is set inactive.
    if (isDropTarget(kind)) {
        instantiateOnBoard(kind == Fall ? "FallJi" : "FallJi_B", piece.at("render"));
        piece.render->setEnabled(false);
    } else if (kind == Bubble) {
        instantiateOnBoard("Night", piece.at("render"))->setLocalPosition(Vec3(0, 0, -0.1f));
        piece.render->setEnabled(false);
    } else if (kind == Monster) {
        instantiateOnBoard("Blue_Owl2", piece.object());
        piece.at("render")->setActive(false);
    } else if (kind == A_To_B_Satrt) {
        piece.object().add<AToBObj>();
        piece.at("render")->setLocalPosition(Vec3(0, 0, -0.01f));
    }
}

void makeMagicBox(JewelObj& piece, const TxtJewelObj& entry) {
    const Ref<MagicBoxObj> box = piece.object().add<MagicBoxObj>();
    box->InstantiateMagicBoxEffect(entry.info);
    // The status is read after the box has received the entry's info. It has to be 1 or 2, as
    // there are two materials.
    piece.setLook(pieceMaterials().MagicBoxMaterial[box->status - 1]);
}

// With `gatherAt` all pieces start at one common point instead of on their squares.
void place(JewelObj& piece, const Board& board, std::optional<Vec2> gatherAt) {
    piece.object().setLocalPosition(gatherAt ? Vec3(*gatherAt, 0) : board.placeOf(piece.square()));
}

void joinLists(Ref<JewelObj> piece) {
    if (piece->is(PieceKind::ChainBox_B)) controller().CheckLineList.add(piece);
    if (piece->is(PieceKind::A_To_B_Satrt)) controller().A_To_B_Strat.add(piece);
    if (piece->is(PieceKind::A_To_B_End)) controller().A_To_B_End.add(piece);
}

// A waiting board is found by address in ChildMapList and answers with its own goals. The live
// board, or one that is not listed, gets the controller's.
const List<Goal>& goalsOf(const Board& board) {
    if (!isLive(board))
        for (const auto& waiting : controller().ChildMapList)
            if (waiting.get() == &board) return waiting->info;
    return controller().GameInfo;
}

/// The piece for a result of the colour draw. A colour that `goals` still ask for may come in a bubble.
Jewel drawnPiece(int drawn, GridPos pos, const Board& board, const List<Goal>& goals) {
    // A draw that is not a matching colour is itself the code of a piece kind, such as soda, and
    // carries no colour.
    if (!Colour::canMatch(drawn))
        return {.Type = static_cast<PieceKind>(drawn), .JewelType = Colour::None, .JewelPosition = pos};
    const auto wantsIt = [drawn](const Goal& goal) { return goal.kind == drawn && goal.count > 0; };
    const bool inBubble = board.is_SoapBubbleIn && Colour::isOrdinary(drawn) && goals.indexIf(wantsIt) >= 0;
    return {.Type = inBubble ? PieceKind::SoapBubble : PieceKind::Jewel, .JewelType = drawn, .JewelPosition = pos};
}

// Tells whether `colour` at the piece's square would join more than three pieces; a plain three is
// accepted. The piece has to know its square beforehand.
bool makesLargeShapeWithNewPieces(Ref<JewelObj> piece, int colour) {
    const GridPos pos = piece->square();
    return Shapes::ListPlus(Shapes::GetCollumn(*piece, pos, colour, {}, true),
                            Shapes::GetRow(*piece, pos, colour, {}, true),
                            Shapes::GetFourfold(*piece, pos, colour, {}, true), piece, noPos)
               .size() > 3;
}

void discardPieces(Board& board) {
    for (const Ref<JewelObj>& piece : board.pieces()) destroyNow(piece->object());
    board.JewelGribScript = {};
    LargeObstacles::discard(board);

    GameController& game = controller();
    // Destroyed pieces test as empty, so the lists can be purged only after the destruction above.
    // Without this, each new deal would leave dead entries behind.
    for (Pieces* list : {&game.CheckLineList, &game.A_To_B_Strat, &game.A_To_B_End})
        list->removeIf([](const Ref<JewelObj>& piece) { return !piece; });
}

/// The random pieces come last, so that their draw sees all the others.
void dealPieces(Board& board, std::optional<Vec2> gatherAt) {
    for (GridPos pos : allSquares)
        if (board.JewelMap(pos).Type != PieceCode::Random)
            PieceBuilder::ObstacleInstantiate(board, pos, board.JewelMap(pos), true, gatherAt);
    for (GridPos pos : allSquares)
        if (board.JewelMap(pos).Type == PieceCode::Random) PieceBuilder::RJewelInstantiate(board, pos, gatherAt);
}

bool hasMove(Board& board) {
    return isLive(board) && Supporter::sp ? Supporter::sp->isNoMoreMove() : Supporter::isNoMoreMove(board);
}

}  // namespace

// Deals at least once and at most 200 times; if none of the boards has a move, the last one stays.
// Each round discards the previous pieces first.
void PieceBuilder::JewelMapCreate(Board& board, std::optional<Vec2> gatherAt) {
    int boards = 0;
    do {
        discardPieces(board);
        dealPieces(board, gatherAt);
    } while (!hasMove(board) && ++boards < maxStartBoards);

    if (!isLive(board)) return;
    const GameController& game = controller();
    // The guide restricts the pieces themselves, so it is applied only once the final deal stands.
    // It needs two squares in LimitList.
    if (game.is_limit != 0 && game.LimitList.size() >= 2) LimitMove(game.LimitList[0], game.LimitList[1]);
    JewelSpawner::spawn->isNew = false;
}

// With `is_recover` the piece joins the board and its colour avoids a match. Without it the piece
// is only created: it enters no grid or list, brings no large obstacle, and its colour may
// complete a match. An entry of kind None gives an empty result.
Ref<JewelObj> PieceBuilder::ObstacleInstantiate(Board& board, GridPos pos, const TxtJewelObj& entry, bool is_recover,
                                                std::optional<Vec2> gatherAt) {
    if (entry.Type == PieceCode::None) return {};

    Jewel state = PieceCodes::recordOf(entry.Type);
    state.JewelPosition = pos;
    // Only a plain piece may draw the eighth colour; other kinds are limited to the ordinary ones.
    if (state.JewelType == PieceCodes::drawnColour)
        state.JewelType = state.isPlain() ? ColourDraw::randomjewel(board, pos, is_recover)
                                          : ColourDraw::ordinaryColour(board, pos, is_recover);

    const Ref<JewelObj> piece = instantiateFromState(state, entry.Type);
    place(*piece, board, gatherAt);
    if (piece->is(PieceKind::MagicBox)) makeMagicBox(*piece, entry);
    if (!is_recover) return piece;

    board.put(piece, pos);
    // A ChildType of 1 marks the anchor, so a flask over several squares gets one object and not
    // one for each square.
    if (entry.ChildType == 1) LargeObstacles::instantiateAt(board, pos, state.Type);
    if (isLive(board)) joinLists(piece);
    return piece;
}

// The colour is drawn against the pieces already on the board, which is why dealPieces calls this
// after placing the fixed ones.
Ref<JewelObj> PieceBuilder::RJewelInstantiate(Board& board, GridPos pos, std::optional<Vec2> gatherAt) {
    const Jewel state = drawnPiece(ColourDraw::randomjewel(board, pos), pos, board, goalsOf(board));
    const Ref<JewelObj> piece = instantiateFromState(state, PieceCode::Random);
    place(*piece, board, gatherAt);
    board.put(piece, pos);
    return piece;
}

Ref<JewelObj> PieceBuilder::JewelInstantiate(GridPos pos) {
    Board& board = liveBoard();
    // A long board hands out its stored pieces first. When it has none for this square, a random
    // piece follows.
    if (GribManager::cell->isLongMap) {
        if (const Ref<JewelObj> stored = JewelSpawner::spawn->longBoard().longMapNewJewel(pos)) {
            board.put(stored, pos);
            return stored;
        }
    }

    const Ref<JewelObj> piece = instantiateBlank({.JewelPosition = pos});
    // The blank piece goes on the board before its colour is known, so that the shape search can
    // start from it.
    board.put(piece, pos);
    int drawn = ColourDraw::RandomJewelType(board);
    // Redraws while the colour would join four or more pieces. After 200 draws the last colour is
    // kept, whatever it joins.
    for (int draws = 1; draws < ColourDraw::maxDraws && makesLargeShapeWithNewPieces(piece, drawn); ++draws)
        drawn = ColourDraw::RandomJewelType(board);
    piece->jewel = drawnPiece(drawn, pos, board, controller().Target);
    // The blank was made without a look, so it is dressed once its record is final.
    PowerVisuals::dress(piece);
    return piece;
}

Ref<JewelObj> PieceBuilder::JewelInstantiatebt(GridPos pos) {
    const int colour = ColourDraw::randomjewel(liveBoard(), pos, false);
    // The record's position is one row past the board, (x, 9), while the grid below holds the
    // piece at `pos`. The colour may complete a match here.
    const Jewel state{.Type = PieceKind::Jewel, .JewelType = colour, .JewelPosition = {pos.x, boardSize}};
    return liveBoard().JewelGribScript(pos) = instantiateFromState(state, PieceCode::Random);
}

Ref<JewelObj> PieceBuilder::instantiateFromState(const Jewel& state, int txtId) {
    const Ref<JewelObj> piece = instantiateBlank(state);
    piece->txtId = txtId;
    PowerVisuals::dress(piece);
    // Follows the dressing, so that a renderer which equip switches off is not dressed afterwards.
    equip(*piece);
    return piece;
}

// Run once for each finished deal: existing vines are not looked for, so a second run would add
// another set.
void PieceBuilder::CheckLineIns(Board& board) {
    for (const Ref<JewelObj>& piece : board.pieces()) {
        if (!piece->is(PieceKind::ChainBox_B)) continue;
        // Looking only right and up links each pair once: (3, 3) finds (4, 3), but (4, 3) does not
        // look back.
        for (Direction side : {Direction::Right, Direction::Up}) {
            const Jewel* neighbour = board.jewelAt(piece->square() + stepOf(side));
            if (!neighbour || neighbour->Type != PieceKind::ChainBox_B) continue;
            const Ref<Object> vine = instantiateOnBoard("Vine", piece->object());
            vine->require<SpriteRenderer>()->material = pieceMaterials().TengMan;
            // Half a step from the piece is the middle between the two squares.
            vine->setLocalPosition(Vec2(stepOf(side)) * 0.5f);
            if (side == Direction::Up) vine->setLocalRotation({0, 0, 90});
        }
    }
}

// Sets the flag both ways: the two squares become touchable and all other pieces do not. Empty
// squares are skipped.
void PieceBuilder::LimitMove(GridPos pos1, GridPos pos2) {
    for (GridPos pos : allSquares)
        if (const Ref<JewelObj>& piece = liveBoard().JewelGribScript(pos))
            piece->setTouchable(pos == pos1 || pos == pos2);
}

void PieceBuilder::LimitMove(GridPos pos1) {
    // Passing the same square twice leaves a single touchable piece; the cells are then shut off
    // as well.
    LimitMove(pos1, pos1);
    for (const Ref<CellObj>& cell : liveBoard().GribCellObj)
        if (cell) cell->setTouchable(false);
}
