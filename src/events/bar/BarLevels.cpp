/*
 * Draws the level that a glass will play and later finds it again from the glass, with the level's
 * number carried as text in `Name`.
 */
#include "events/bar/BarLevels.h"

#include "core/tables/GameTables.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace BarLevels {
namespace {

bool isGlass(int glass) {
    return glass >= 1 && glass <= glassCount;
}

int drawLevelOf(int glass) {
    // The upper bound is left out: glass 2 draws from 4 up to, but not including, 7.
    return rng::range(levelsPerGlass * glass - 2, levelsPerGlass * glass + 1);
}

/// The row of bar level `level`, or `fallback` where the table has none.
std::shared_ptr<Plat> rowOf(int level, const Plat& fallback) {
    const LevelSet& bar = GameTables::MyJiubaMap;
    // A copy, so that filling in its fields leaves the table alone. Level 0 asks for index -1 and
    // gets the fallback.
    auto row = std::make_shared<Plat>(bar.hasIndex(level - 1) ? *bar[level - 1] : fallback);
    row->Scene = Plat::barSet;
    return row;
}

}  // namespace

std::shared_ptr<Plat> drawGlass(int glass) {
    const int level = isGlass(glass) ? drawLevelOf(glass) : 0;
    auto map = rowOf(level, Plat{});
    map->Level = glass;
    map->Name = level ? toText(level) : "";
    map->Locked = false;
    map->Stars = 0;
    return map;
}

std::shared_ptr<Plat> levelOf(const Plat& glass) {
    int level = tryParseInt(glass.Name).value_or(0);
    // For glass 2, "5" fits, as (5 - 1) / 3 + 1 = 2, while "7" gives 3 and is drawn anew. The test
    // for 1 or more matters for glass 1: level 0 gives -1 / 3 + 1 = 1, since division rounds
    // towards zero.
    const bool drawn = isGlass(glass.Level) && (level - 1) / levelsPerGlass + 1 == glass.Level && level >= 1;
    if (!drawn) level = isGlass(glass.Level) ? drawLevelOf(glass.Level) : 0;
    auto played = rowOf(level, glass);
    played->Level = level;
    played->Name = toText(level);
    return played;
}

}  // namespace BarLevels
