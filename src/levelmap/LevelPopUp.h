#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "levelmap/MapInfo.h"

class BoosterSlots;
class GoalRow;
class MapCloseButton;
class Text;
struct Plat;

/// The window that shows a level before it starts: its number, its goals and the boosters to take along.
/// While it is open the map is frozen and the home controller rests.
class LevelPopUp : public Component {
public:
    /// The `closetype` of `PopUpUIClose`.
    static constexpr int atOnce = 0, byCloseButton = 1;

    /// The window, and what holds its close button.
    Ref<Object> PopUpUIObj, PopUpUIBack;
    Ref<MapCloseButton> PopuiClose;
    Ref<BoosterSlots> Pop;
    Ref<GoalRow> goals;
    Ref<Text> LevelCount, TargetInfo;
    /// Points at a booster when the player keeps failing.
    Ref<Object> mapfinger;
    /// Jingqing qidai: the notice that more levels are to come.
    Ref<Object> jingqingqidai;
    /// Bianda xuhua: the play button's ghost, which grows and fades.
    Ref<Object> missionbiandaxuhua;

    /// The open level, and whether there is one.
    std::shared_ptr<Plat> map;
    bool isPopup = false;

    /// The page that explains the boosters covers their slots.
    void PlayDaoJuHelpOpen() { showBoosterHelp(true); }
    void PlayDaoJuHelpClose() { showBoosterHelp(false); }

    /// Does nothing while the click lock runs. `biandaxuhua` plays the play button's effect.
    void PopUpShow(std::shared_ptr<Plat> level, bool biandaxuhua = true);
    void PopUpUIClose(int closetype);
    void closelianwang();

    /// The open level's setting, with the boosters now chosen.
    MapInfo launchInfo() const;
    /// Pink if the player's current level is a hard one or a jigsaw is open, else blue.
    void paint();

    /// An empty slot's shop takes the window's place.
    void ShowDaoJuBuyPanel(int type);
    /// Gives the window back, unless the pop-up was closed meanwhile.
    void CloseDaoJuBuyPanel();
    /// Pays coins for boosters; without enough it opens the store.
    void DaoJuYes(const PreLevelBooster& booster, int Cost, int DaoJuNum);
    /// Choosing a booster ends its guide.
    void boosterChosen(int type);
    /// Shows the window again, as it stood, once a panel that took its place has gone. The backdrop comes back with
    /// it: a panel in its place lets the window's hold lapse.
    void showAgain();

private:
    void showBoosterHelp(bool shown);
    /// The shop, and the page of one or three over it, which sells for this window and goes with the shop.
    void hideShop();
    void BiandaXuhua();
    void openWindow();
    void PopUpClick();
    void giveFirstBooster();
    void startBoosterGuide();
    void setMapFrozen(bool frozen);
    void showWindow(bool shown);
    Routine hintAtBooster();
    /// After a glass's pop-up the bar opens again, after a jigsaw level's the carousel, over the same backdrop.
    void closeWindow(bool toBar, bool toThemeRooms);

    /// Drawn for each opening.
    std::string RuleName;
    int SceneIndex = 0;
    /// The multi-bomb guide is due, and starts as soon as the window shows.
    bool boosterGuideWaits = false;
};
