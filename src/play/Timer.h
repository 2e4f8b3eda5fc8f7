#pragma once

#include "engine/scene/Component.h"
#include "play/SceneFeature.h"

class AfterWinTrack;
class BoosterPurchase;
class BoosterShop;
class ContinueOffer;
class EnergyRefill;
class GiftStrip;
class LevelFlow;
class MilestonePanel;
class PlayAdverts;
class PopUpHost;
class ReplayPage;
class RewardPopup;
class StorePanel;

/// The play screen around the board: its clock, and the way to its panels.
class Timer : public Component {
public:
    static inline Ref<Timer> timer;
    /// The preference that counts the levels entered since the last win.
    static constexpr const char* MAPFALLTIME = "mapfalltime";

    Ref<Object> NoSelect;          ///< Blocks the whole screen while it shows.
    Ref<Object> Nomove, Nomove2;   ///< The notice that no move is left.
    Ref<Object> MapDouDong;        ///< DouDong: shake. Plays the board's shakes.
    Ref<Object> pos_up, pos_down;  ///< Where the coin and star counters slide between.

    /// Seconds left in the timed mode.
    float GameTime = 270;
    float UIClickTime = 0;
    bool isAds = false, isreq = false;
    bool PopClicking = false;  ///< A booster shop is opening.
    /// Which panel lies behind the store: the booster shop, or that of the replay page.
    bool inDJStore = false, inAgainDJStore = false;
    bool is_playon = false;                                        ///< A continue is under way.
    bool isShowPP = false;                                         ///< The bubble progress belongs on the replay page.
    bool isShowoutofmoveLiBao = false, isShowReplayLiBao = false;  ///< LiBao: the gift pack shows on that page.
    bool fenxiang = false;                                         ///< The win's advert bonus has been granted.

    HANDS_OUT(LevelFlow, flow);                   // play/screen/
    HANDS_OUT(PopUpHost, popUps);                 // play/screen/
    HANDS_OUT(ContinueOffer, continueOffer);      // boosters/
    HANDS_OUT(ReplayPage, replay);                // boosters/
    HANDS_OUT(BoosterPurchase, boosterPurchase);  // boosters/
    HANDS_OUT(BoosterShop, boosterShop);          // boosters/
    HANDS_OUT(GiftStrip, giftStrip);              // boosters/
    HANDS_OUT(PlayAdverts, adverts);              // boosters/
    HANDS_OUT(EnergyRefill, energy);              // home/
    HANDS_OUT(StorePanel, store);                 // store/
    HANDS_OUT(RewardPopup, rewards);              // store/
    HANDS_OUT(AfterWinTrack, afterWinTrack);      // events/
    HANDS_OUT(MilestonePanel, milestones);        // events/

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// Takes the advert that is due, if one is.
    void showFullAds();

    Ref<Object> fiveStepTiShi;  ///< TiShi: tip. Warns that five steps are left.

private:
    Routine AdsCd();
    void ShowFiveStepTiShi();

    bool isShowFiveStepTiShi_ = false;
};
