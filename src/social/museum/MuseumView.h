#pragma once

#include "engine/scene/Component.h"

struct LurraInfo;

/// The museum of the home scene: a hall of twelve plinths that takes the place of the story's view. Its characters
/// follow their records; a tap on an unlocked one tells its mission of the day, or collects the gift of a finished one.
class MuseumView : public Component {
public:
    static constexpr int hiddenCharacter = 12;
    /// CaiDan: character 12's gift has been unlocked. Nothing clears it.
    static inline bool is_CaiDan = false;

    /// The hall; the back button; the settings button, hidden meanwhile; the unlock banner, the gift panel and its
    /// cover.
    Ref<Object> view, BackButton, SetUp, LurraUnlock, Gife, BackUI;

    static MuseumView* live();
    /// Character `k`, from 1, of `DataLoader::MyLurraData`.
    static LurraInfo& character(int k);
    static void saveCharacters();

    /// At the home scene's start, once the characters are loaded: the first start of a later day saves them, and it
    /// or any start before the day's draw has been made asks the server for the day's missions.
    static void startOfDay(bool laterDay);
    /// Whether the daily reset is due, as the preference "LoginDate" says before the reset stores today.
    static bool isLaterDay();

    void onCreate() override;

    /// The bottom bar's button: the reverse of `BackToStory`, which it also is while the museum is open.
    void OpenMuseum();
    void BackToStory();
    bool isOpen() const;
    /// Shows each character as its record says: unlocked ones idle, locked ones are silhouettes, and a locked
    /// twelfth leaves its plinth empty.
    void MuseumLurraCreate();
    void MuseumMapCreate() {}
    void MapLurraCreate() {}
    /// The plinth of character `k`, from 1.
    void TapCharacter(int k);

private:
    /// `collected`: its mission's gift has just been collected, which the speech tells instead of the mission.
    void showSpeech(int k, bool collected = false);
    void showLockedTip();

    bool houseTookGestures_ = true;
    /// The home's buttons that the hall hid, to show again on the way out.
    List<Ref<Object>> hiddenInHall_;
};
