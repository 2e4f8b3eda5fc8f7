#pragma once

#include "engine/scene/Component.h"

enum class Loss { OutOfSteps = 1, NoMove = 2 };

/// The ways out of a level: win, loss, pause, replay, next level and home.
class LevelFlow : public Component {
public:
    void Win();
    void Lost(Loss type);
    void Resume();
    void Restart();
    /// The server refused another try of an activity's level, or did not answer: the replay page works again.
    void replayRefused() { entering_ = false; }
    /// Like `Restart`, but at once, and the daily task does not count it.
    void replayAfterAdvert();
    void NextLevel();
    /// Back to the map. A level left before its first step gives its energy back.
    void Home();
    /// Jiuba: the server has no chance left for another try of a bar or jigsaw level, so the player goes to the map.
    void JiubaNoChance() { Home(); }
    /// Back to the map, which opens the next level's pop-up.
    void Next();
    /// Enters the next level of the classic mode.
    void ClassicLvUp();

    /// What the pop-up host does once it has opened for a win or a loss.
    void IEWin();
    void LostAnim(Loss type);
    /// Opens the quit panel, holds play under it and freezes the game once it has come in. `Resume` undoes both.
    void openQuitPanel(const Ref<Object>& panel);
    /// Opens the energy refill over the replay page. Buying leads back to the page, and closing to the map.
    void offerEnergyRefill();

private:
    /// Runs `enter` once the button's press has been seen. Further taps are ignored until then.
    void enterAfterPress(void (LevelFlow::*enter)());
    void replayLevel();
    void replayJigsawLevel();
    void enterNextLevel();
    Routine UpLevel();

    bool entering_ = false;
    bool goneHome_ = false;
};
