#pragma once

#include "core/tables/StoryTables.h"
#include "story/house/RoomBtnObj.h"

/// A piece of furniture. Its children are its parts.
class FurnitureCtrl : public Component {
public:
    int FurnitureId = 0;

    /// Squashes the whole piece, or each part that takes taps. Ignored until the last squash is over.
    void fScaleChange();
    void fzuScaleChange();

private:
    void ScaleChange(const List<Ref<Object>>& objects);

    bool isSquashing_ = false;
};

/// Zujian: a part of a piece of furniture. A tap squashes it, and offers the piece if it is for sale.
class FurnitureZujianCtrl : public RoomBtnObj {
public:
    FurnitureZujian row;

    void onPress() override;
    void onRelease() override;

private:
    void ClickAnim();

    bool isPressed_ = false;
    bool is_ChangeScale = false;
};
