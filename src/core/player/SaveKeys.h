#pragma once

#include <string>

/// The preference keys that several features share. They are in players' saves: never mend their spelling.
/// `DataLoader` and `DataBaseLoad` derive from this, so `DataLoader::GOLD_DATA` names the same key.
struct SaveKeys {
    using Key = const char*;

    /// "SCENEGUIDE" and 3 give "SCENEGUIDE3".
    static std::string numbered(Key prefix, int number) { return prefix + std::to_string(number); }

    // Written by the first-run reset.
    static constexpr Key KEY_FRISTTIME = "one";
    static constexpr Key MAP_DATA = "MAPDATA";
    static constexpr Key PLAYER_DATA = "PLAYERDATA";
    static constexpr Key CHARACTER_DATA = "CHARACTERDATA";
    static constexpr Key FURNITURE_DATA = "FURNITUREDATA";
    static constexpr Key SCENECONFIGURATION_DATA = "SCENECONFIGURATIONDATA";

    // The player record; `PlayerUtils` says which field each holds.
    static constexpr Key SCENESROOM = "SCENESROOM";
    static constexpr Key PLAYERID_DATA = "PLAYERIDDATA";
    static constexpr Key PLAYERCOUNT_DATA = "PLAYERCOUNTDATA";
    static constexpr Key PLAYERPASSWORD_DATA = "PLAYERPASSWORDDATA";
    static constexpr Key GOLD_DATA = "GOLDDATA";
    static constexpr Key ENERGY_DATA = "ENERGYDATA";
    static constexpr Key ENERGYLIMIT_DATA = "ENERGYLIMITDATA";
    static constexpr Key ALLSTAR_DATA = "ALLSTARDATA";
    static constexpr Key SURPLUSSTAR_DATA = "SURPLUSSTARDATA";
    static constexpr Key HEAD_DATA = "HEAD";
    static constexpr Key PLAYERNAME_DATA = "PLAYERNAME";
    static constexpr Key IFINITEHEARTTIME_DATA = "IFINITEHEARTTIMEDATA";
    static constexpr Key ZHUXIANJIANGLI_DATA = "ZHUXIANJIANGLI_DATA";
    static constexpr Key TASKIN_DATA = "TASKINDATA";
    static constexpr Key TASKDONE_DATA = "TASKDONEDATA";
    static constexpr Key ENERGYRECOVERYTIME_DATA = "ENERGYRECOVERYTIMEDATA";
    static constexpr Key MAGICCOUNT_DATA = "MAGICCOUNTDATA";
    static constexpr Key SIXCOUNT_DATA = "SIXCOUNTDATA";
    static constexpr Key ADDSTEPCOUNT_DATA = "ADDSTEPCOUNTDATA";
    static constexpr Key LIGHTANDBOOMCOUNT_DATA = "LIGHTANDBOOMDATA";
    static constexpr Key SINGLEBOOMCOUNT_DATA = "SINGLEBOOMCOUNTDATA";
    static constexpr Key LIGHTBOOMCOUNT_DATA = "LIGHTBOOMCOUNTDATA";
    static constexpr Key DECENTRALIZEDBOOMCOUNT_DATA = "DECENTRALIZEDBOOMCOUNTDATA";
    static constexpr Key SHUFFLECOUNT_DATA = "SHUFFLECOUNTDATA";
    static constexpr Key REGION_DATA = "REGIONDATA";
    static constexpr Key REGIONTASKCOUNT_DATA = "REGIONTASKCOUNTDATA";
    static constexpr Key UNLOCKLEVEL_DATA = "UNLOCKLEVELDATA";
    static constexpr Key COMPLETETASKID_DATA = "COMPLETETASKIDDATA";
    static constexpr Key NEWTASK_DATA = "NEWTASKDATA";
    static constexpr Key IS_COMPLETEENDDB_DATA = "ISCOMPLETEENDDBDATA";
    static constexpr Key IS_COMPLETENEWDB_DATA = "ISCOMPLETENEWDBDATA";
    static constexpr Key DAILY_TASKS_DATA = "DAILYTASKSDATA";
    static constexpr Key DAILY_SIGN_DATA = "DAILYSIGNDATA";
    static constexpr Key ACHIEVEMENTCOUNT_DATA = "ACHIEVEMENTCOUNTDATA";
    static constexpr Key FURNITUREGETID_DATA = "FURNITUREGETIDDATA";
    static constexpr Key ROOMSKINGETID_DATA = "ROOMSKINGETIDDATA";
    static constexpr Key MENGXINFULI_DATA = "MENGXINFULIDATA";
    static constexpr Key IOSRECEIPT_DATA = "IOSRECEIPTDATA";
    static constexpr Key TIMELIMITEDPROPS_DATA = "TIMELIMITEDPROPSDATA";

    // Guides. The first three are prefixes: see `numbered`.
    static constexpr Key SCENEGUIDE_DATA = "SCENEGUIDE";
    static constexpr Key GUIDEMAP_DATA = "GUIDEMAP";
    static constexpr Key PropGUIDE_DATA = "PROPGUIDE";
    static constexpr Key NAMEGUIDE_DATA = "NAMEGUIDE";
    static constexpr Key FIRSTUSEPROP_DATA = "FIRSTUSEPROP";
    static constexpr Key FIRSTQUESTION_DATA = "FIRSTQUESTION";
    static constexpr Key DOGNAME_DATA = "DOGNAMEDATA";

    // The level that the player keeps failing, and how often.
    static constexpr Key FAILLEVEL_DATA = "FAILLEVELDATA";
    static constexpr Key FAILCOUNT_DATA = "FAILCOUNTDATA";

    // Denglu: launches, counted for the sign-in.
    static constexpr Key DENGLU_COUNT = "DENGLU_COUNT";
    static constexpr Key DENGLU_NUM = "DENGLU_NUM";

    // Entering (jinru) and finishing (tongguan) the bar (jiuba) and jigsaw (pintu) activities; quchong: report it only
    // once.
    static constexpr Key JINRUPINTU_DATA = "JINRUPINTUDATA";
    static constexpr Key CHANGEPINTU_DATA = "CHANGEPINTUDATA";
    static constexpr Key JIUBAJINRUQUCHONG_DATA = "JIUBAJINRUQUCHONG_DATA";
    static constexpr Key PINTUJINRUQUCHONG_DATA = "PINTUJINRUQUCHONG_DATA";
    static constexpr Key JIUBATONGGUANQUCHONG_DATA = "JIUBATONGGUANQUCHONG_DATA";
    static constexpr Key PINTUTONGGUANQUCHONG_DATA = "PINTUTONGGUANQUCHONG_DATA";

    // Others.
    static constexpr Key TASKANALYSIS_DATA = "TASKANALYSISDATA";
    static constexpr Key KEY_MAPPOS = "mappos";
    static constexpr Key SKIN_DATA = "SKINDATA";
    static constexpr Key MAPPASS_DATA = "MAPPASSDATA";
    static constexpr Key MISSIONCOMPLETECOUNT_DATA = "MISSIONCOMPLETECOUNTDATA";
    static constexpr Key ACHIEVEMENT_DATA = "ACHIEVEMENTDATA";
    static constexpr Key WEIXINSHARE_DATA = "WEIXINSHAREDATA";

    // Cleared each day.
    static constexpr Key XUBUDATA = "XUBUDATA";  ///< continues bought
    static constexpr Key ISPLAYED = "isplay";    ///< 1 once a level was started
    static constexpr Key FENXIANG = "fenxiang";  ///< 1 once something was shared

    // Tanchu: daily pop-ups. 1, or no value, lets one open today; 2 says that it has been shown.
    static constexpr Key PAOPAOTANCHU = "paopaotanchu";              ///< bubbles
    static constexpr Key CATETANCHU = "catetanchu";                  ///< gourmet festival
    static constexpr Key JIUBATANCHU = "jiubatanchu";                ///< bar
    static constexpr Key PINTUTANCHU = "pintutanchu00";              ///< jigsaw
    static constexpr Key TIMELIMITBAGTANCHU = "timelimitbagtanchu";  ///< time-limited bag
    static constexpr Key CHOUJIANGTANCHU = "choujiangtanchu";        ///< lottery
    static constexpr Key YUEKABAGTANCHU = "yuekabagtanchu";          ///< month card
    static constexpr Key RETURNTANCHU = "returntanchu";              ///< comeback
    static constexpr Key GUANGGAOTANCHU = "guanggaotanchu";          ///< advert
    static constexpr Key GUANGGAOTANCHU2 = "guanggaotanchu2";        ///< advert after a level
    static constexpr Key TOURDOG = "tourdog";                        ///< shown once ever
};
