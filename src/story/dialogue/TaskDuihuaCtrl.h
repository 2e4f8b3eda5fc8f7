#pragma once

#include "engine/scene/Component.h"

struct DialogueEntrance;

/// Duihua: a dialogue. Plays `DataLoader::TaskDuibai` a line at a time. It is disabled between dialogues and while it
/// waits for the view or a character; every wait is a routine of its own, which the dialogue's end stops.
class TaskDuihuaCtrl : public Component {
public:
    static constexpr int narrationWidth = 14, speechWidth = 18;
    static inline Ref<TaskDuihuaCtrl> task;

    /// The dialogue box.
    Ref<Object> Talking;
    /// The notice of a new task.
    Ref<Object> NewMission;

    int TaskId = -1;
    int index = 0;
    /// The line at `index` is not shown yet.
    bool is_next = false;
    /// The room that the view is on.
    int RoomID = 0;
    /// The portraits, in the order of their creation.
    List<Ref<Object>> RuleList;

    /// Breaks the text after every `count` characters, or a little earlier where punctuation would start a line.
    static std::string SplitDuibaiAsChar(std::string_view text, int count);

    void onCreate() override;
    void onUpdate() override;

    /// Shows the first line once those on stage have made their entrance.
    void begin(int taskId, int room);
    /// Creates the portrait and starts the character's entrance. Returns the character, if it lives in the house.
    Ref<Object> bringOn(const DialogueEntrance& entrance);
    void CreateTalkingNpc(std::string_view displayName);
    void TalkingNpcLeave(std::string_view displayName);
    /// Also the skip button.
    void DuihuaEnd();

private:
    void setUpLine();
    void letEnter(const List<DialogueEntrance>& entrances);
    void showLine(const Ref<Object>& speaker);
    void showSpeaker(const Ref<Object>& speaker);
    void showText(bool isNarration);
    void acceptTap();
    void NpcDisappear(const List<std::string>& names);
    void placePortrait(const Ref<Object>& portrait, bool onRight);

    Routine pauseFor(float seconds);
    Routine settle(Ref<Object> character);
    Routine offerSkip();
    Routine changeRoom(int room);
    Routine walk(Ref<Object> speaker, float x);
    Routine Disappearani(Ref<Object> character);

    /// Counts down from each tap; the next is taken only below 0.
    float time = 0;
    int voicedLine_ = -1;
};
