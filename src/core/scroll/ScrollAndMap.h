#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/FieldText.h"

class ScrollView;

/// A long grid shown by a few items, its children: one that scrolls far out of view jumps to the other end.
/// It sits on the content of the scroll view above it.
class ScrollAndMap : public Component {
public:
    /// `Horizontal` fills rows, going down; `Vertical` fills columns, going right.
    enum class ArrangeType { Horizontal, Vertical };
    using OnInitializeItem = std::function<void(Ref<Object> item, int wrapIndex, int realIndex)>;

    int cell_x = 100, cell_y = 100;
    /// Hides the items out of view. The layout sets it: false when the last item is outside the range.
    bool cullContent = true;
    /// The range of real indexes; equal for no limit.
    int minIndex = 0, maxIndex = 0;
    ArrangeType arrangeType = ArrangeType::Horizontal;
    /// Items to a row, or to a column.
    int ConstraintCount = 0;
    /// Called when an item takes a place in the list.
    OnInitializeItem onInitializeItem;

    void onStart() override { InitList(); }
    void onUpdate() override;

    void InitList();
    virtual void RePosition() { InitList(); }
    /// Moves the content back to where it was at the set-up.
    void ResetPosition() { object().setLocalPosition(Vec3(startPos, 0)); }
    void WrapContent();
    int getRealIndex(Vec2 pos) const;

private:
    void InitValue();
    void ResetChildPosition();
    void UpdateRectsize(Vec2 pos);
    void UpdateItem(const Ref<Object>& item, int index, int realIndex) const;
    /// `shift` is along `axis`.
    void wrap(int index, int axis, float shift);
    bool fillsRows() const { return arrangeType == ArrangeType::Horizontal; }
    Vec2 cell() const { return Vec2(cell_x, cell_y); }

    Ref<ScrollView> mScroll;
    List<Ref<Object>> mChild;
    /// Half the grid's length.
    float extents = 0;
    Vec2 startPos{0};
};

ENUM_NAMES(ScrollAndMap::ArrangeType, "horizontal", "vertical")
