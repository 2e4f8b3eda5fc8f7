#pragma once

#include "engine/scene/Component.h"

class Text;

/// The banner that announces the goals before play, and the win after it. It is on `GameController::Mission`.
class LevelIntro : public Component {
public:
    /// From the banner's arrival to the first move.
    static constexpr float seconds = 2.8f;

    /// One for each goal: its first child is the picture, which flies to the goal panel, and its second the count.
    List<Ref<Object>> MissionTips;
    Ref<Text> heading;
    Ref<Object> winWords;

    void play();
    void announceWin();

private:
    void show(const char* state);
    void flyIconsToPanel();
    void landIcons();

    List<Ref<Object>> flying_;
};
