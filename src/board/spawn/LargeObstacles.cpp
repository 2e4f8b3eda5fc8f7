/*
 * Builds the single object that covers several squares of hidden pieces, and takes such objects
 * away again. The squares come from the board's JewelMap, not from placed pieces, so the object
 * can be made while its other squares are still undealt. Each builder lays a template over the
 * squares, fits its parts to the size and enters it in the board's list for that kind, which
 * discard later empties.
 */
#include "board/spawn/LargeObstacles.h"

#include "board/BoardTemplates.h"
#include "board/JewelSpawner.h"
#include "board/MultiCell.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "pieces/obstacles/FangxiangObj.h"

/// Fills a flask a little more for each hit that it has taken.
class FlaskGauge : public Component {
public:
    List<Sprite> stages;
    Ref<SpriteRenderer> glass;

    // With four stages, a State of 6 still shows the last one, index 3. The list needs at least
    // one stage.
    void onUpdate() override { glass->sprite = stages[std::min(get<ShaopingObj>()->State, stages.size() - 1)]; }
};

COMPONENT(FlaskGauge) {
    FIELD(stages);
    FIELD(glass);
}

class DirectionKeyTap : public Component, public ColliderHandler {
public:
    // The key is looked up among the parents, so this component can sit on a part of it.
    void onPress() override { object().getInParents<FangxiangObj>()->Click(); }
};

COMPONENT(DirectionKeyTap) {}

namespace {

constexpr float depth = -0.02f;

// The corners are squares that belong to the obstacle, hence the 1: corners (2, 5) and (3, 3) give
// a size of 2 by 3.
Vec2 sizeOf(const MultiCellObj& obstacle) {
    return glm::abs(obstacle.T_LPos - obstacle.B_RPos) + 1;
}

float shorterSide(const MultiCellObj& obstacle) {
    return std::min(sizeOf(obstacle).x, sizeOf(obstacle).y);
}

/// Lays the template over the squares, with its tray stretched to them.
template <class T>
Ref<T> lay(std::string_view name, const Board& board, List<GridPos> squares) {
    const Ref<Object> object = instantiateOnBoard(name, JewelSpawner::spawn->JewelParent);
    const Ref<T> obstacle = object->require<T>();
    // The squares have to be covered before the middle and the size are asked for below.
    obstacle->cover(std::move(squares));
    object->setLocalPosition(Vec3(obstacle->middle() + board.offset, depth));
    object->at<SpriteRenderer>("Tray")->drawSize = sizeOf(*obstacle);
    return obstacle;
}

void InstantiateShaoping(Board& board, List<GridPos> squares) {
    const Ref<ShaopingObj> flask = lay<ShaopingObj>("ShaopingPref", board, std::move(squares));
    // The scale is 1 when the shorter side is two squares, and 1.5 when it is three.
    flask->at("Glass")->setLocalScale(shorterSide(*flask) / 2);
    board.ShaopingList.add(flask);
}

void InstantiateBasket(Board& board, List<GridPos> squares) {
    const Ref<BasketObj> basket =
        lay<BasketObj>(squares.size() == 4 ? "BasketPref2x2" : "BasketPref2x3", board, squares);
    // The states of all covered squares add up: 2, 2, 1 and 1 make six chicks.
    for (GridPos pos : squares) basket->Count += board.JewelMap(pos).AdditionalState;

    constexpr float huddle = 0.76f;
    // The last child is not a chick place and is left out. Chicks share squares when there are
    // more of them: over four squares, chick 4 stands on square 0 again. One whose square lies 0.5
    // from the middle is drawn in to 0.38.
    for (int i = 0; i < basket->object().childCount() - 1; ++i) {
        const Ref<Object> chick = basket->object().child(i);
        chick->setLocalPosition((Vec2(squares[i % squares.size()]) - basket->middle()) * huddle);
        chick->setActive(i < basket->Count);
        basket->DollList.add(chick);
    }
    board.BasketList.add(basket);
}

void InstantiateFangxiang(Board& board, List<GridPos> squares) {
    // Read before the squares are moved into lay.
    const int state = board.JewelMap(squares.first()).AdditionalState;
    const Ref<FangxiangObj> key = lay<FangxiangObj>("Fangxiang", board, std::move(squares));
    key->at<BoxCollider>("Tray")->extent = sizeOf(*key);
    // The tray already has its size from lay. The other parts grow evenly by the shorter side, so
    // they keep their proportions.
    for (const Ref<Object>& part : key->object().children())
        if (part->name != "Tray") part->setLocalScale({shorterSide(*key), shorterSide(*key), 1});
    key->setState(state);
    board.FangxiangList.add(key);
}

template <class T>
void destroyAll(List<Ref<T>>& obstacles) {
    for (const Ref<T>& obstacle : obstacles)
        if (obstacle) destroyNow(obstacle->object());
    obstacles.clear();
}

}  // namespace

void LargeObstacles::instantiateAt(Board& board, GridPos anchor, PieceKind kind) {
    const auto build = [&](int code, auto instantiateOn) {
        // When no squares are found for the anchor, nothing is built.
        const List<GridPos> squares = GetSameTypePosList(board.JewelMap, anchor, code);
        if (!squares.empty()) instantiateOn(board, squares);
    };
    if (kind == PieceKind::Shaoping) build(PieceCode::Shaoping, InstantiateShaoping);
    if (kind == PieceKind::Basket) build(PieceCode::Basket, InstantiateBasket);
    if (kind == PieceKind::Fangxiang) build(PieceCode::Fangxiang, InstantiateFangxiang);
}

void LargeObstacles::discard(Board& board) {
    destroyAll(board.ShaopingList);
    destroyAll(board.BasketList);
    destroyAll(board.FangxiangList);
}
