#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Manhua: a comic. Runs one of its panels, which opens with "idle0" and then repeats "idle1".
class ManhuaCtrl : public Component {
public:
    enum StateList { idle0, idle1, idle2 };

    Ref<Animator> skeletonAnimation;
    /// A second picture, for a panel that has two captions.
    Ref<Object> sequel;
    int state = -1;

    /// Plays a state, and returns the seconds until the next is due.
    float GetActionTime(int type);
    /// The seconds that the comic waits for a state.
    float GetTime(int type) const;
    void SetNpcState(int type);

    void onStart() override;
    void onUpdate() override;

private:
    float time = 0;
};

/// The five panels that meet a new player, until level 1 is won. They lead into the first talk.
class OpeningComic : public Component {
public:
    /// The comic's parent with its paper, and the caption box.
    Ref<Object> ManhuaObj, TalkingUI;
    /// The comic, while it exists.
    Ref<Object> Manhua;
    /// The caption.
    int index = 0;
    bool is_CouldClick = true;
    /// Seconds before the next tap counts.
    float WaitTime = 0;

    static bool isDue();

    /// Covers the house with the comic's paper, if it is due.
    void prepare();
    /// The frame's work. It waits while the player chooses between two saved games.
    void step();

    /// These take a panel, from 1.
    void StartManhua(int type);
    void EndManhua(int type);
    void SkipManhua();
    void StartFirstTalk();
    /// Duibai: a caption. Those of the second set go into the story's dialogue box.
    void SetDuibai(int caption);
    void SetDuibai_two(int caption);

private:
    ManhuaCtrl& panel(int number) const;
    void open();
    void advance();
    Routine turnPage(int from);
    Routine close();
};
