#pragma once

#include <vector>

#include "engine/ui/Text.h"

/// Sizes or places objects at the end of each frame while it is running.
class Layout : public Component {
public:
    /// Does it now. True if anything changed.
    virtual bool arrange() = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    bool resize(Vec2 wanted, bool width, bool height);
};

/// Sizes the object to its `Text`.
class FitText : public Layout {
public:
    bool width = true, height = false;
    /// Longer texts wrap or shrink; 0 for no limit.
    float maxWidth = 0;

    bool arrange() override;

private:
    Ref<Text> label_;
};

/// Places the active children. It writes only when its result changes, so children can be animated meanwhile.
class GroupLayout : public Layout {
public:
    Vec2 spacing;
    /// Inside each side, and inside the top and the bottom.
    Vec2 padding;
    /// Where the children stand in the rectangle.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Sizes the object to its children.
    bool fitWidth = false, fitHeight = false;

    bool arrange() override;
    void onEnable() override;

protected:
    struct Place {
        const Object* child;
        /// From the top left, y down.
        Vec2 corner, size;

        bool operator==(const Place&) const = default;
    };

    /// Fills in the corners, and may change the sizes. Returns the size of the whole.
    virtual Vec2 place(std::vector<Place>& places, Vec2 room) const = 0;
    Vec2 placeInLine(std::vector<Place>& places, int axis) const;
    Vec2 alignment() const;

private:
    std::vector<Place> wanted_, applied_;
};

class RowLayout : public GroupLayout {
protected:
    Vec2 place(std::vector<Place>& places, Vec2) const override { return placeInLine(places, 0); }
};

class ColumnLayout : public GroupLayout {
protected:
    Vec2 place(std::vector<Place>& places, Vec2) const override { return placeInLine(places, 1); }
};

/// Rows of equal cells, from the top left.
class GridLayout : public GroupLayout {
public:
    /// Each child gets this size.
    Vec2 cell{100};
    /// 0 for as many as fit.
    int columns = 0;
    /// A short last row stands in the middle of the rows above it, not under their first cells.
    bool centerLastRow = false;

protected:
    Vec2 place(std::vector<Place>& places, Vec2 room) const override;
};
