#pragma once

#include "boosters/shared/PreLevelBoosters.h"
#include "engine/scene/Component.h"

class ActivityHeader;
class BoosterSlots;

/// The page that starts the next try or the next level, with its booster slots.
class ReplayPage : public Component {
public:
    Ref<Object> Replay;
    /// The picture of a main level, and what takes its place on a bar or jigsaw level.
    Ref<Object> restartRoom;
    Ref<ActivityHeader> header;
    /// The boosters, and their explanation.
    Ref<Object> RePlayDaoJu, DaoJuHelp;
    Ref<Object> mapfinger;
    Ref<BoosterSlots> slots;

    /// The player turns the continue offer down.
    void GotoRestart();
    /// The player quits the level; before any move, that leads straight to the map.
    void IsRestart();
    /// Shows it for main level `level`, with "Next" in place of "Restart".
    void showNextLevel(int level);
    /// Closes every page, and plays on.
    void ConitnueGame();

    /// The boosters chosen for the next try.
    BoosterChoice choice() const;
    /// Locks and unlocks the slots by the player's progress.
    void CheckPropuse();
    /// Redraws the slots; `is_adshow` also offers an advert on an empty one.
    void CheckPropMapCount(bool is_adshow);
    /// Chooses the timed boosters for the next try.
    void MustUseTimeLimitMapProp();
    void RePlayDaoJuHelpOpen() { showHelp(true); }
    void RePlayDaoJuHelpClose() { showHelp(false); }

    /// Slide the coin and star counters in and out.
    void ShowSoapAndStar();
    void HideSoapAndStar();
    void writeSoapAndStar();

    void onCreate() override;
    void onUpdate() override;

private:
    void open();
    void chooseOffer();
    void pointAtOwnedBooster();
    void showHelp(bool shown);
};
