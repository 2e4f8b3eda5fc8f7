#pragma once

#include "engine/scene/Component.h"

/// The panel that lists the main levels seven to a page. Three page objects take turns; see `CFixGridRect`.
class LevelOverview : public Component {
public:
    static constexpr int levelsPerPage = 7;

    /// The panel, what scrolls in it, and the template of a page.
    Ref<Object> MapInformation, MapInformationContent, MapInformationPrefab07;
    /// The numbers' colours on ordinary levels (muban: wood) and on hard ones (bai: white).
    Color mubanse, baise;

    /// Pages count from 0.
    static int lastPage();

    /// Opens on the page of the player's current level.
    void MapInformationOpen();
    void MapInformationClose();
    void fillPage(Object& pageObject, int page) const;

private:
    void showLevel(Object& cell, int level) const;
};
