#pragma once

#include <memory>

#include "core/player/PlayerUtils.h"
#include "core/player/SaveKeys.h"
#include "core/tables/DialogueConfig.h"
#include "core/tables/GameTables.h"
#include "engine/scene/Component.h"

class Text;
struct Activity;
struct DailyMission;
struct LurraInfo;
struct StoreCoinCbj;
struct UserMail;

/// The state of the whole game, in statics that outlive every scene: the player, the tables (see `GameTables`) and the
/// store's offers. As a component of the home scene it reloads the tables and the player, and builds the home world.
class DataLoader : public Component, public GameTables, public SaveKeys {
public:
    static constexpr float STARMOVE_TIME = 1;

    /// The instance of the current or the last home scene.
    static Ref<DataLoader> Data;

    static Player player;
    /// The server's copy.
    static Player playeronline;
    /// The day of the last WeChat daily claim.
    static inline DateTime weixindailytime;
    /// The home map takes input only while this is true.
    static bool enableclick;

    /// Offers, each absent until the server has sent it; `gameplayon` is the pack that continues a lost level.
    static std::shared_ptr<StoreCoinCbj> monthcard, timelimit, newmember, gameplayon;
    /// Whether the time-limited and the newcomer's pack are on offer.
    static bool Is_timelimit, Is_newmember;
    /// Pifu: room skins. Tuijian: recommended offers.
    static List<std::shared_ptr<StoreCoinCbj>> pifuShopList, TuijianShopList;
    /// Whether the player holds that card.
    static bool isWeekCard, isMonthCard;

    /// The museum's characters.
    static List<std::shared_ptr<LurraInfo>> MyLurraData;
    /// The museum's missions of the day, as the server last gave them.
    static List<std::shared_ptr<DailyMission>> dailyMissionList;
    static List<std::shared_ptr<Activity>> AllActivity;
    static List<std::shared_ptr<UserMail>> userMail;
    /// The state of the questionnaire.
    static int isquestion;

    /// For tests and tools: loads every packaged table and the stored player, a newcomer if there is none.
    static void loadWithoutScene();
    /// Reloads the player from the preferences, begins a new day if one is due, and saves.
    static void reloadPlayer();
    /// Gives the player every room's own skin.
    static void CheckRoomskinLost();
    /// Claims the first bar stage reached and not yet claimed, if its reward has come; coming home from a bar level
    /// with none to claim, it opens the bar (events/bar/BarRewards.cpp).
    static void SendJiubaReward();

    /// Tuji: the album table. Gives the pictures it lists to the objects of the scene "Map" or "Play"; the latter
    /// passes the object that its rows start from.
    static void SetTuji(std::string_view str, const Ref<Object>& change = {});

    void onCreate() override;
    void onStart() override;
    /// Shows the unlocked level on the level button, and makes the button stand for it.
    void SetMap();

    /// The HUD, and the cover that hides the scene while it is built.
    Ref<Object> TopUi, loadingUI;
    Ref<Text> Map_Level;

    /// True once the tables are loaded.
    bool LoadingDone = false;
    /// The dialogue being played.
    DialogueConfig TaskDuibai;
    bool IsInTask = false;

private:
    /// Builds the home world step by step, and at last enables its controller.
    Routine MapButtonDrawer();
    void showWorld();
};
