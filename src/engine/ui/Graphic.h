#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/RunningSet.h"

class Control;

/// A drawable that fills its object's rectangle and can be tapped.
class Graphic : public Drawable {
public:
    /// Takes the taps on its rectangle, however transparent it is, from the graphics behind it.
    bool blocksTaps = true;
    /// From 0 to 1: drained of colour. Inside a control that is not interactable it is drawn fully so.
    float grey = 0;

    bool covers(Vec2 world) const;

    /// Those running now, in no order: what a tap may land on.
    static const List<Graphic*>& running() { return running_.members(); }

    void onEnable() override;
    void onDisable() override;

protected:
    float shownGrey() const;

private:
    int slot_ = -1;
    /// The control on or above it, found again only when the tree has changed since: until then it cannot have gone.
    mutable const Control* control_ = nullptr;
    mutable unsigned long controlFoundIn_ = ~0ul;
    static RunningSet<Graphic, &Graphic::slot_> running_;
};
