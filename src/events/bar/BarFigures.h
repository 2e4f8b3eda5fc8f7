#pragma once

#include "engine/scene/Component.h"

class Figure;

/// The bartender: he idles, drinks and walks between the glasses. His rig lists "drink", "idle1", "idle2" and "walk"
/// in that order, and the states are their places.
class JiebaQCICtrl : public Component {
public:
    enum State { drink = 0, idle1 = 1, idle2 = 2, walk = 3 };

    /// Seconds until the idle restarts, and seconds during which nothing changes.
    float time = 0, waittime = 0;
    int state = -1;
    float speed = 1;

    void onStart() override;
    void onUpdate() override;

    /// Switches to a state, which holds for at least `time` seconds.
    void SetNpcState(int type, float time);
    /// Starts the state's animation and says how long it runs, a little less than its length.
    float GetActionTime(int state, float time);
    /// The full length of that animation.
    float GetTime(int state) const;

private:
    Ref<Figure> skeletonAnimation;
};

/// A glass being drunk: "drink0" to "drink4", one for each glass, shown only while it plays.
class JiubeiCtrl : public Component {
public:
    int state = -1;
    float time = 0;

    void onStart() override;
    void SetNpcState(int type);
    float GetActionTime(int state);

private:
    Ref<Figure> skeletonAnimation;
};
