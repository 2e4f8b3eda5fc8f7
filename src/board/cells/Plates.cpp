/*
 * Builds the plate objects from the board's cell map. `CheckCellInfo` finds the anchors, which are
 * the plate cells with `ChildType` 1, and `InstantiatePanzi` gathers the squares of each, places
 * the object at their middle and picks a picture by their size. The finished plates are added to
 * `PanziList`, and a call removes none.
 */
#include "board/cells/Plates.h"

#include "board/GribManager.h"
#include "board/MultiCell.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/DataBaseLoad.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"

namespace {

constexpr float plateDepth = -0.0005f;

struct Shape {
    int columns, rows;
    const char* sprite;
    float scale, barScale;

    /// The pictures stand upright.
    bool isTurned() const { return columns > rows; }
};

// Upright and lying sizes share a picture, and 1x1 is the 3x3 picture at a third of its scale. A
// size without a row here gets scale 0, so the table must hold whatever `isPlateShape` in
// DesignRules.cpp accepts.
constexpr Shape shapes[] = {
    {1, 1, "3x3", 0.33f, 1},    {1, 2, "1x2", 1, 1.5f}, {2, 1, "1x2", 1, 1.5f}, {2, 2, "2x2", 1, 2},
    {2, 3, "2x3", 0.88f, 2.2f}, {3, 2, "2x3", 1, 2.2f}, {3, 3, "3x3", 1, 3},
};

const Shape* shapeOf(const PanziObj& plate) {
    const GridPos size = glm::abs(plate.T_LPos - plate.B_RPos) + 1;
    for (const Shape& shape : shapes)
        if (size == GridPos(shape.columns, shape.rows)) return &shape;
    return nullptr;
}

const char* skinPrefix(int goalKind) {
    if (goalKind == GoalKind::Panzi_B) return "gw";
    return goalKind == GoalKind::Panzi_C ? "pd" : "";
}

/// Gives the plate its picture, and returns its scale.
float dress(SpriteRenderer& picture, const Shape& shape) {
    if (GameController::is_Bar) {
        const List<Sprite>& skins = controller().goals().Barsp;
        if (!skins.empty()) {
            // The level is clamped to the skins there are: with four skins, level 7 takes index 3.
            // An empty list must not get here, as the upper bound would be -1.
            picture.sprite = skins[std::clamp(DataBaseLoad::_barinfo.Level, 0, skins.size() - 1)];
            return shape.barScale;
        }
        // Without a skin of its own, a bar level's plate looks like the one its goal shows.
    }
    // Scale 0 hides the plate, but it is still added to `PanziList`.
    if (GameController::is_Pintu) return 0;
    // For goal kind `Panzi_C` and a 2x2 plate this is "Cells/pd2x2", and the rim is
    // "Cells/pd2x2Rim".
    const std::string path = fmt::format("Cells/{}{}", skinPrefix(controller().PanZiType), shape.sprite);
    picture.sprite = Sprite::load(path);
    picture.object().at<SpriteRenderer>("Rim")->sprite = Sprite::load(path + "Rim");
    return shape.scale;
}

}  // namespace

void Plates::InstantiatePanzi(Board& board, GridPos anchor) {
    const Ref<Object> object = instantiate(loadTemplate("EffectPref/Jewel/Panzi"), GribManager::cell->GribParent);
    const Ref<PanziObj> plate = object->require<PanziObj>();
    plate->cover(GetSameTypePosList(board.CellMap, anchor, CellCodes::Plate));
    object->setLocalPosition(Vec3(plate->middle() + board.offset, plateDepth));

    const Shape* shape = shapeOf(*plate);
    if (shape && shape->isTurned()) object->setLocalRotation({0, 0, 90});
    const float scale = shape ? dress(*object->require<SpriteRenderer>(), *shape) : 0;
    object->setLocalScale({scale, scale, 1});
    board.PanziList.add(plate);
}

void Plates::CheckCellInfo(Board& board) {
    for (GridPos pos : allSquares) {
        const TxtCellObj& entry = board.CellMap(pos);
        if (entry.Type == CellCodes::Plate && entry.ChildType == 1) InstantiatePanzi(board, pos);
    }
}
