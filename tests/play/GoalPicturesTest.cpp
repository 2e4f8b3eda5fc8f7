/*
 * Enters each level of three sets and compares three views of every goal that has a slot: the icon
 * in the goal panel, the picture that GoalPictures derives from the level's file, and the sprites
 * on the live board. The board's sprites are counted by path, and the icon has to match one of the
 * most frequent. Mismatches are gathered as text and reported together at the end, so one run
 * lists all the levels concerned.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "board/MultiCell.h"
#include "board/cells/CellObj.h"
#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "core/tables/LevelTables.h"
#include "drive/Driver.h"
#include "engine/assets/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/GoalPictures.h"
#include "play/TargetObj.h"

namespace {

/// How many of a goal's things the live board shows with each picture.
std::map<std::string, int> picturesOnBoard(int kind) {
    const Board& board = liveBoard();
    std::map<std::string, int> seen;
    // Things without a sprite are left out, so an empty path can never become the most frequent
    // picture.
    const auto see = [&](const Sprite& sprite) {
        if (sprite) ++seen[sprite.path()];
    };
    // A basket counts by its chicks, and only by those still active.
    for (const Ref<BasketObj>& basket : board.BasketList)
        for (const Ref<Object>& chick : basket->DollList)
            if (kind == codeOf(PieceKind::Basket) && chick->active()) see(chick->require<SpriteRenderer>()->sprite);
    for (const Ref<PanziObj>& plate : board.PanziList)
        if (GoalKind::isPlate(kind)) see(plate->object().require<SpriteRenderer>()->sprite);
    for (GridPos pos : allSquares) {
        if (const Ref<JewelObj>& piece = board.JewelGribScript(pos)) {
            const Jewel& jewel = piece->jewel;
            // An ordinary colour goal counts plain jewels of that colour only, not special ones.
            // Any other goal is compared with the code of the piece's type.
            const bool counts = Colour::isOrdinary(kind)
                                    ? jewel.Type == PieceKind::Jewel && jewel.isPlain() && jewel.JewelType == kind
                                    : codeOf(jewel.Type) == kind;
            if (counts) see(piece->render->material.sprite);
        }
        if (const Ref<CellObj>& cell = board.GribCellObj(pos)) {
            // The two floor goals take the picture of the cell's upper layer, while CaoPing takes
            // that of the cell's own renderer.
            const CellKind type = cell->cell.Type;
            if ((kind == GoalKind::IceFloor && type == CellKind::SoapWater) ||
                (kind == GoalKind::JamFloor && type == CellKind::Jam))
                see(cell->Cell_Up->sprite);
            if (kind == GoalKind::CaoPing && type == CellKind::Caiping)
                see(cell->object().require<SpriteRenderer>()->sprite);
        }
    }
    return seen;
}

std::string nameOf(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole string is returned.
    return path.substr(path.rfind('/') + 1);
}

/// The same picture, perhaps with a backing; for a plate, the square plate of the same skin.
bool shows(const Sprite& shown, const std::string& onBoard) {
    if (shown.path() == onBoard || shown.path() == "Goals/" + nameOf(onBoard)) return true;
    // The skin is the name up to its first digit: "Cells/abc12" gives "abc" and is matched by
    // "Jewels1/abc". A name that starts with a digit gives an empty skin, which stands for "tuzi".
    const std::string skin = nameOf(onBoard).substr(0, nameOf(onBoard).find_first_of("0123456789"));
    return onBoard.starts_with("Cells/") && shown.path() == "Jewels1/" + (skin.empty() ? "tuzi" : skin);
}

}  // namespace

// Every goal of every level, against what the board shows of it once the level is entered, and against the level
// pop-up's picture, which is read from the level's file alone.
TEST(GoalPictures, EachGoalShowsWhatMostOfItsThingsLookLikeOnTheBoard) {
    Driver game;
    const std::pair<const char*, int> sets[] = {
        {"main", Plat::mainSet}, {"bar", Plat::barSet}, {"jigsaw", Plat::jigsawSet}};
    List<std::string> faults;
    int checked = 0;
    for (const auto& [set, number] : sets) {
        for (const auto& folder : std::filesystem::directory_iterator(content::sourceDir() / "levels" / set)) {
            const std::string level = folder.path().filename().string();
            // The main set is the script's default and gets no name: "level 4", but "level bar 4".
            game.run(std::string("level ") + (number == Plat::mainSet ? "" : std::string(set) + " ") + level);
            const LevelFile file = LevelFile::read(LevelSource::bundleOf(number), level);
            const List<Goal>& goals = controller().Target;
            // The panel may have fewer slots than the level has goals, and a goal without a slot
            // has no icon to compare.
            for (int i = 0; i < std::min(goals.size(), TargetObj::target->slotCount()); ++i) {
                const int kind = goals[i].kind;
                const Sprite shown = TargetObj::target->icon(i)->require<Image>()->sprite;
                const std::string where = fmt::format("{}/{}, goal {}", set, level, kind);
                // Recorded and skipped, since the comparisons below need a picture and would only
                // report the same fault again.
                if (!shown) {
                    faults.add(where + " shows nothing");
                    continue;
                }
                ++checked;
                // A balloon's colour is drawn as the board is built.
                if (kind != codeOf(PieceKind::Qiqiu) && GoalPictures::of(kind, file.first()) != shown)
                    faults.add(fmt::format("{}: the pop-up shows {}, the panel {}", where,
                                           GoalPictures::of(kind, file.first()).path(), shown.path()));
                const std::map<std::string, int> onBoard = picturesOnBoard(kind);
                int most = 0;
                for (const auto& [path, count] : onBoard) most = std::max(most, count);
                // Goals whose things are not on the board at the start have nothing to be compared
                // with, so they pass.
                bool matched = onBoard.empty();
                std::string board;
                for (const auto& [path, count] : onBoard) {
                    board += fmt::format(" {} x{}", path, count);
                    // With a tie, say 6 and 6, either picture will do, because both equal the
                    // highest count.
                    matched = matched || (count == most && shows(shown, path));
                }
                if (!matched) faults.add(fmt::format("{} shows {}; the board has{}", where, shown.path(), board));
            }
        }
    }
    // Guards against an empty run: if the folders held no levels, the fault list would be empty
    // too.
    EXPECT_GT(checked, 150);
    EXPECT_THAT(faults, testing::IsEmpty());
}
