/*
 * Opens with three filled page objects around the player's page and leaves the rest to the
 * carousel, which calls `fillPage` again on an object that it moves round. Cells are thus reused,
 * so their parts are switched off as well as on rather than assumed to be fresh from the template.
 */
#include "levelmap/LevelOverview.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "levelmap/CFixGridRect.h"

COMPONENT(LevelOverview) {
    FIELD(MapInformation);
    FIELD(MapInformationContent);
    FIELD(MapInformationPrefab07);
    FIELD(mubanse);
    FIELD(baise);
    HANDLER(MapInformationClose);
}

void LevelOverview::MapInformationClose() {
    panels::hide(MapInformation);
}

int LevelOverview::lastPage() {
    // With 52 levels this is 7, and page 7 holds levels 50 to 52.
    return DataLoader::MyData.size() / levelsPerPage;
}

// Old pages are destroyed at once, because the carousel takes the content's children, in their
// order, as its pages.
void LevelOverview::MapInformationOpen() {
    while (MapInformationContent->childCount() > 0) destroyNow(MapInformationContent->child(0));
    panels::open(MapInformation, {.plays = false});

    const int page = std::min((DataLoader::player.Unlocklevel - 1) / levelsPerPage, lastPage());
    // Keeps a neighbour on both sides: with last page 7 and level 52 unlocked, `page` is 7,
    // `middle` is 6, and pages 5, 6 and 7 are built.
    const int middle = std::max(1, std::min(page, lastPage() - 1));
    for (const int shown : {middle - 1, middle, middle + 1})
        fillPage(*instantiate(MapInformationPrefab07, MapInformationContent), shown);
    MapInformation->getInChildren<CFixGridRect>()->showPage(page, middle);
}

void LevelOverview::fillPage(Object& pageObject, int page) const {
    if (page < 0) return;
    // Gezi: the cells. Xian: the lines between them.
    for (int k = 0; k < levelsPerPage; ++k) {
        const int level = page * levelsPerPage + k + 1;
        const bool exists = level <= DataLoader::MyData.size();
        Object& cell = *pageObject.at("gezi")->child(k);
        cell.setActive(exists);
        // Line `k - 1` leads to cell `k`, so the first cell has none.
        if (k > 0) pageObject.at("xian")->child(k - 1)->setActive(exists);
        if (exists) showLevel(cell, level);
    }
}

void LevelOverview::showLevel(Object& cell, int level) const {
    const int kind = DataLoader::MyData[level - 1]->MapInformationType;
    const bool hard = kind == Plat::hardLevel;
    cell.at("guangquan")->setActive(level == DataLoader::player.Unlocklevel);  // The halo.
    cell.at<Text>("Text")->text = toText(level);
    // A kind without a look of its own keeps what the cell showed before.
    if (kind < 0 || kind > Plat::hardLevel) return;
    cell.at("touming")->setActive(!hard);  // The ordinary face.
    // A new-element level keeps the ordinary face and adds this mark to it.
    cell.at("xinyuansu")->setActive(kind == Plat::newElementLevel);
    cell.at("zisekuai")->setActive(hard);  // The hard level's face, and its mark.
    cell.at("gaonandu")->setActive(hard);
    cell.at<Text>("Text")->color = hard ? baise : mubanse;
}
