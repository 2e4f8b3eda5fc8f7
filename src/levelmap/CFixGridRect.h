#pragma once

#include "engine/input/Pointer.h"

class ScrollView;

/// The overview's carousel. After a drag it eases to a page; when a neighbour has come to the centre, the page object
/// on the far side is refilled and moves round. The first and the last page are only ever shown as neighbours.
class CFixGridRect : public Component, public DragHandler {
public:
    /// The page of the middle page object.
    static inline int index = 0;

    /// Its three children are the page objects, in a row.
    Ref<Object> content;
    Ref<ScrollView> scorllRect;
    float itemWidth = 0;
    /// A drag has ended, and the content is on its way to a page.
    bool enddrag = false;

    /// Brings `page` into view, which is `middle` or a neighbour of it.
    void showPage(int page, int middle);

    void onStart() override;
    void onUpdate() override;
    void onDragBegin(const PointerEvent&) override;
    void onDragEnd(const PointerEvent&) override;

private:
    /// From the centre of the view, in the units of the zones.
    float offset(float withinContent = 0) const;
    /// The step that the content takes on behalf of one page object; 0 to settle.
    float pushFor(const Object& page) const;
    void settle();
    void turnPage(int direction);
    void moveContentTo(float localX);

    /// The offset at which the last drag began.
    float x = 0;
};
