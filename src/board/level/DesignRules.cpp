/*
 * Collects messages about levels that parse but break the rules of play. `faultsOf` checks the
 * step budget and then runs a `BoardDesign` over each board, which adds its messages to one shared
 * list. How much is checked depends on how `LevelFile::read` read the board, since further boards
 * may have no goals or weights. `checkAll` does this for the levels that parse, and also compares
 * their boards with one another.
 */
#include "board/level/DesignRules.h"

#include <map>
#include <set>

#include "board/MultiCell.h"
#include "board/level/LevelCheck.h"
#include "board/spawn/PieceCodes.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"

namespace {

constexpr int mostGoals = 3, fewestColours = 3, mostHatOptions = 3;

/// Columns and rows of the rectangle that the squares fill; zero if they fill none.
GridPos rectangleOf(const List<GridPos>& squares) {
    // `squares` must not be empty. Distinct squares fill their bounding box if its area equals
    // their count: an L of three has a 2x2 box, 4 is not 3, and the result is zero.
    GridPos low = squares.first(), high = low;
    for (GridPos pos : squares) {
        low = glm::min(low, pos);
        high = glm::max(high, pos);
    }
    const GridPos size = high - low + 1;
    return size.x * size.y == squares.size() ? size : GridPos(0);
}

// Accepts 1x1, 1x2, 2x2, 2x3 and 3x3, either way round, which are the sizes in the `shapes` table
// of Plates.cpp. 1x3 fails because its sides differ by 2. The test of `size.x` turns away the zero
// that `rectangleOf` returns.
bool isPlateShape(GridPos size) {
    return size.x > 0 && std::max(size.x, size.y) <= 3 && std::abs(size.x - size.y) <= 1;
}

/// A basket's tray and chicks come in two sizes.
bool isBasketShape(GridPos size) {
    return size == GridPos(2, 2) || size == GridPos(2, 3) || size == GridPos(3, 2);
}

/// Whether the piece stands for one square of an obstacle of several.
bool isLargeObstacle(int code) {
    return isAnyOf(code, PieceCode::Shaoping, PieceCode::Basket, PieceCode::Fangxiang);
}

// Relies on the codes of each kind forming one unbroken run from Right to Down.
bool isBeltOrTrack(int cellCode) {
    return (cellCode >= CellCodes::BeltRight && cellCode <= CellCodes::BeltDown) ||
           (cellCode >= CellCodes::TrackRight && cellCode <= CellCodes::TrackDown);
}

// Keeps references to the board, its name and the list of faults, so it must not outlive them.
class BoardDesign {
public:
    BoardDesign(const LevelFile::NamedBoard& board, List<std::string>& faults)
        : name_(board.name), board_(*board.board), faults_(faults) {}

    void checkGoals() {
        if (!isAnyOf(board_.Type, GameMode::Clear, GameMode::AllClear)) refuse("its mode must be 1 or 3");
        if (board_.Type != GameMode::Clear) return;
        if (board_.info.empty() || board_.info.size() > mostGoals) refuse("it needs one to three goals");
        std::set<int> kinds;
        // Kinds that pass `isPlate` are entered as `Panzi`, so two different plate goals clash
        // just as two equal goals do. `insert` yields false for a kind already held.
        for (const Goal& goal : board_.info)
            if (!kinds.insert(GoalKind::isPlate(goal.kind) ? GoalKind::Panzi : goal.kind).second)
                refuse(fmt::format("it has a second goal of kind {}", goal.kind));
    }

    void checkWeights() {
        // The list holds just the weights above 0, as `SetJewelFollowInfo` leaves out the rest. A
        // sum below 100 passes; 40, 40 and 30 make 110 and do not.
        int total = 0;
        for (int weight : board_.JewelTypeProportion) total += weight;
        if (total > 100) refuse("its weights sum to more than 100, so the last are never drawn");
        if (std::count_if(board_.JewelTypeList.begin(), board_.JewelTypeList.end(), Colour::canMatch) < fewestColours)
            refuse("it needs at least three colours");
    }

    void checkSquares() {
        // These count how many plates and large obstacles claim a square. The counts are complete
        // only after the first pass, so the two loops that judge them come after it. 0 means that
        // the numbers reach the square from no corner, and more than 1 that shapes overlap.
        Grid<int> platesOver, obstaclesOver;
        for (GridPos pos : allSquares) {
            checkPiece(pos);
            checkHat(pos);
            if (const int code = board_.JewelMap(pos).Type; isLargeObstacle(code)) {
                const List<GridPos> obstacle = GetSameTypePosList(board_.JewelMap, pos, code);
                for (GridPos square : obstacle) ++obstaclesOver(square);
                if (!obstacle.empty()) checkLargeObstacle(obstacle, code);
            }
            if (board_.Type == GameMode::AllClear && isLostOnRetry(pos))
                refuse(pos, "a board that must be cleared can have no belt, track, hat or plate");
            const List<GridPos> plate = GetSameTypePosList(board_.CellMap, pos, CellCodes::Plate);
            for (GridPos square : plate) ++platesOver(square);
            if (!plate.empty()) checkPlate(plate);
        }
        for (GridPos pos : allSquares)
            if (board_.CellMap(pos).Type == CellCodes::Plate && platesOver(pos) != 1)
                refuse(pos, "the numbers must lead here from the corner of exactly one plate");
        for (GridPos pos : allSquares)
            if (isLargeObstacle(board_.JewelMap(pos).Type) && obstaclesOver(pos) != 1)
                refuse(pos, "the numbers must lead here from the first square of exactly one flask, basket or key");
    }

private:
    void refuse(std::string_view why) { faults_.add(fmt::format("board \"{}\": {}", name_, why)); }
    void refuse(GridPos pos, std::string_view why) {
        faults_.add(fmt::format("board \"{}\" at ({}, {}): {}", name_, pos.x, pos.y, why));
    }

    bool isLostOnRetry(GridPos pos) const {
        const int code = board_.CellMap(pos).Type;
        return isBeltOrTrack(code) || code == CellCodes::Plate || board_.maoziinfo(pos).isSource();
    }

    void checkPiece(GridPos pos) {
        const int code = board_.JewelMap(pos).Type;
        if (code == PieceCode::None) return;
        // The hole is tested first, so a square gets at most one message from here, and a `Random`
        // piece over a hole is refused too. Elsewhere `Random` is exempt from the lookup.
        if (board_.CellMap(pos).Type == CellCodes::Hole)
            refuse(pos, "there is a piece over a hole");
        else if (code != PieceCode::Random && PieceCodes::recordOf(code).Type == PieceKind::None)
            refuse(pos, fmt::format("{} is the code of no piece", code));
    }

    void checkHat(GridPos pos) {
        const Hat& hat = board_.maoziinfo(pos);
        // A fourth option would only lend its weight to the third.
        if (hat.options.size() > mostHatOptions) refuse(pos, "a hat offers one to three pieces");
        for (const Hat::Option& option : hat.options)
            if (PieceCodes::recordOf(option.code).Type == PieceKind::None)
                refuse(pos, fmt::format("a hat cannot make {}, the code of no piece", option.code));
    }

    // Squares that form no rectangle get one message, and a basket's size is judged just for a
    // true rectangle. The other two kinds may be rectangles of any size.
    void checkLargeObstacle(const List<GridPos>& squares, int code) {
        const GridPos size = rectangleOf(squares);
        if (size.x == 0)
            refuse(squares.first(),
                   "a flask, basket or key fills a rectangle, and no neighbour may continue its numbers");
        else if (code == PieceCode::Basket && !isBasketShape(size))
            refuse(squares.first(), "a basket is 2x2 or 2x3");
    }

    void checkPlate(const List<GridPos>& squares) {
        const auto hasSoap = [&](GridPos pos) {
            return isAnyOf(board_.CellMap(pos).AdditionalState, CellCodes::Soap1, CellCodes::Soap2, CellCodes::Soap3);
        };
        if (!isPlateShape(rectangleOf(squares)))
            refuse(squares.first(), "a plate is 1x1, 1x2, 2x2, 2x3 or 3x3, and no neighbour may continue its numbers");
        if (squares.indexIf(hasSoap) < 0) refuse(squares.first(), "a plate without soap water is never collected");
    }

    const std::string& name_;
    const ChildMap& board_;
    List<std::string>& faults_;
};

bool hasPlate(const LevelFile::NamedBoard& one) {
    return std::any_of(one.board->CellMap.begin(), one.board->CellMap.end(),
                       [](const TxtCellObj& cell) { return cell.Type == CellCodes::Plate; });
}

/// Every square of a board, so that two boards can be compared.
std::string pictureOf(const ChildMap& board) {
    // Cells and pieces make the picture. Goals, weights, steps and hats do not, so boards that
    // differ in those alone count as the same. The separators keep numbers apart, as 1_12 and 11_2
    // would otherwise both read 112.
    std::string picture;
    for (GridPos pos : allSquares) {
        const TxtCellObj& cell = board.CellMap(pos);
        const TxtJewelObj& piece = board.JewelMap(pos);
        picture += fmt::format("{}_{}_{} {}_{}_{}", cell.Type, cell.ChildType, cell.AdditionalState, piece.Type,
                               piece.ChildType, piece.AdditionalState);
        // A magic box keeps its settings in `info`, so without this two boxes with different lists
        // would look alike.
        for (const std::string& part : piece.info) picture += "_" + part;
        picture += ';';
    }
    return picture;
}

const ContentCheck levelCheck("levels", DesignRules::checkAll);

}  // namespace

List<std::string> DesignRules::faultsOf(const LevelFile& level) {
    List<std::string> faults;
    if (level.steps < fewestSteps || level.steps > mostSteps)
        faults.add(fmt::format("it has {} steps, not {} to {}", level.steps, fewestSteps, mostSteps));
    for (const LevelFile::NamedBoard& board : level.boards) {
        const bool isFirst = board.board.get() == &level.first();
        BoardDesign design(board, faults);
        // A further board has goals of its own when the level is neither long nor a jigsaw set,
        // and has no weights when the level is long. These conditions must match those in
        // `LevelFile::read`, or fields that were never read would be judged.
        if (isFirst || (!level.isLongMap && level.jigsawSet.empty())) design.checkGoals();
        if (isFirst || !level.isLongMap) design.checkWeights();
        design.checkSquares();
    }
    return faults;
}

void DesignRules::checkAll(ContentReport& report) {
    // Each level is a board of its own making; a copy of another's is an idea used twice.
    std::map<std::string, std::filesystem::path> firstWith;
    forEachLevel(report, [&](const LevelFile& level, const std::filesystem::path& file) {
        for (const std::string& fault : faultsOf(level)) report.fault(file, 0, fault);
        if (file.parent_path().parent_path().filename() == "jigsaw" && level.boards.indexIf(hasPlate) >= 0)
            report.fault(file, 0, "the levels of the jigsaw activity show no plates");

        std::set<std::string> own;
        for (const auto& [name, board] : level.boards) {
            const std::string picture = pictureOf(*board);
            // A level may repeat a board of its own. Without this, the second copy would be
            // reported against its own file.
            if (!own.insert(picture).second) continue;
            // `emplace` leaves an existing entry alone, so `earlier` points to the file that
            // showed the picture first, and the later level gets the message.
            const auto [earlier, isFirst] = firstWith.emplace(picture, file);
            if (!isFirst)
                report.fault(file, 0,
                             fmt::format("board \"{}\" is the same as one in {}", name,
                                         earlier->second.lexically_relative(content::sourceDir()).string()));
        }
    });
}
