#pragma once

#include "engine/scene/Component.h"

class Text;

/// The goal panel. Goal `i` is that of `GameController::Target`.
class TargetObj : public Component {
public:
    static inline Ref<TargetObj> target;

    /// The place of a goal, under which its tokens fly, and the icon there that they fly to.
    Ref<Object> slot(int i) const;
    Ref<Object> icon(int i) const;
    Ref<Text> countText(int i) const;

    void onCreate() override;
};
