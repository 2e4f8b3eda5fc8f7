#pragma once

#include "engine/scene/Component.h"

class Text;

/// The goal panel. Goal `i` is that of `GameController::Target`.
class TargetObj : public Component {
public:
    static inline Ref<TargetObj> target;

    /// All that the intro reveals.
    Ref<Object> back;
    /// The layouts for one, two and three goals. In each, child 0 holds the slots and child 1 the counts.
    List<Ref<Object>> jewel_soap;

    /// Shows the layout for that many goals, or none if there is no such layout.
    void showRow(int goals);
    int slotCount() const { return slotCount_; }

    /// The place of a goal, under which its tokens fly, and the icon there that they fly to.
    Ref<Object> slot(int i) const;
    Ref<Object> icon(int i) const;
    Ref<Text> countText(int i) const;

    /// A tick stands for 0.
    void showCount(int i, int count);
    void bounce(int i);

    void onCreate() override { target = this; }

private:
    int slotCount_ = 0;
};
