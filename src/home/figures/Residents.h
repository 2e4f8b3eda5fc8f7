#pragma once

#include "engine/input/Collider.h"
#include "home/figures/HouseFigure.h"

/// Someone who lives in the house: idles and strolls in its room, and repeats what the story told it during a task.
class Resident : public HouseFigure, public ColliderHandler {
public:
    enum Facing { right = 1, left = 2 };

    /// Seconds left in the state.
    float time = 0;
    bool is_walk = false;

    /// The frame's work, which `MapScene` calls.
    virtual void OnUpdate() = 0;
    void MoveToPos(Vec2 pos) override;
    /// Starts a state's animation without changing `state`, and returns the state's time.
    float GetActionTime(int type);
    void TurnEulerAngles(int type);
    /// Walks a few steps along the room, unless it is too narrow.
    void stroll();

protected:
    static bool isStoryPlaying();
    /// From 0 up to 5.
    static float drawWhim();

    int room() const;
    bool IsVisible() const;
    /// Runs the state down, and then chooses the next.
    void act();
    virtual void RuleAI() = 0;

private:
    int walksBegun_ = 0;
};

/// A member of the cast, who also gestures, talks and answers a tap.
class RuleCtrl : public Resident {
public:
    /// A spoken line breaks after this many characters.
    static constexpr int bubbleLineLength = 10;
    /// Seconds until the next tap counts, and until the next chance to talk.
    float touchtime = 0, talktime = 2;
    bool is_talking = false;

    void onStart() override;
    void OnUpdate() override;
    void onPress() override;
    /// Ignored for the present state, and while entering or leaving.
    void SetNpcState(int type) override;

    bool CheckRoomSomeoneTalk() const;
    /// Says one of its lines, if it has any.
    void TalkLines();

private:
    void RuleAI() override;
    void considerTalking();
    void placeBubble();
};

/// The dog.
class PetCtrl : public Resident {
public:
    PetCtrl() { enterCut_ = 0.3f; }

    void onStart() override;
    void OnUpdate() override;
    void onPress() override;
    void SetNpcState(int type) override;
    /// Turns up in another of the first three rooms.
    void ApperaRoom();

private:
    void RuleAI() override;
};
