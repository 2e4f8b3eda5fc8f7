#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

class JewelObj;

/// Moves a piece along its fall path, and lands it.
class JewelMoveCtrl : public Component {
public:
    /// Units a second: at the start of a path, and once the piece has fallen straight. The second is the slower.
    static constexpr float FallSpeed = 9, MaxSpeed = 8;
    /// The size of one cell.
    static constexpr float NoteDistance = 1;

    struct PathStep {
        GridPos to;
        bool isStraight;
    };

    float lastSpeed = FallSpeed;

    /// Takes a path, or adds it to the one under way. The piece waits until this component is enabled.
    void SetNewMoveBehavior(List<PathStep> steps);

    void onCreate() override;
    void onUpdate() override;

private:
    void beginStep();
    void advanceStep();
    void squash(float before);
    void MoveBehaviorEnd();

    Ref<JewelObj> script_;
    List<PathStep> path_;
    int step_ = 0;
    bool armed_ = false, moving_ = false;

    // The step under way. Its clock is below 0 while the piece hesitates.
    Vec2 from_;
    float rows_ = 0, clock_ = 0, duration_ = 0;
};
