#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/player/Player.h"
#include "core/player/SaveKeys.h"
#include "core/tables/GameTables.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "events/records/ActivityRecords.h"

/// What the version server switches on for this channel; 1 is on.
struct ChannelBanInfo {
    /// Kefu: the settings show customer service.
    int is_kefuinfo = 0;
    int is_weixin = 0;
    /// The settings take gift codes.
    int is_cdkey = 0;
    /// A new package cannot be declined.
    int is_NeedToUpdate = 1;
    /// How a new package comes: 1 by a download, 2 from a web page.
    int updateType = 1;
    /// Kaiping: the splash advert.
    int is_kaipingad = 1;
    int is_kefuonline = 0;
    int is_gameopen = 0;
    /// The reward pop-up carries an advert.
    int is_nativeAd = 0;
    /// The win screen offers its advert in the first levels too.
    int is_triple = 0;
};

class ContentUpdate;
class Image;
class LoginChoice;
class SystemNotice;
struct XianJinaActivity;

/// The launch controller: resets a first run, reads the channel, waits for the content and loads the tables. The intro
/// enables it. Its statics outlive the launch scene, and the whole game reads them.
///
/// The native advert is in adverts/NativeAd.h, and the channel's adverts are in adverts/MiliSdkUtil.h.
class DataBaseLoad : public Component, public GameTables, public SaveKeys, public ActivityStatics {
public:
    /// Absent outside the launch scene.
    static inline Ref<DataBaseLoad> Data;

    /// The progress bar's fill; its parent is the bar.
    Ref<Image> Filedsp;
    /// The progress shown, from 0 to 100.
    int SliderValue = 0;
    /// The bar has filled, and the tables have been loaded.
    bool IsLoaded = false, LoadingDone = false;

    LoginChoice& login() const;
    SystemNotice& notice() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// Whether this channel sells and advertises through the publisher.
    static bool isPayChannel();
    /// The channel code followed by the device's id.
    static std::string deviceAccount();
    /// A fixed text by its key; empty for an unknown key.
    static std::string GetStr(std::string_view str);
    /// The local time of a text of Unix milliseconds; none for a text that is no such number, or lies before 1970
    /// or after the year 9999.
    static std::optional<DateTime> getTime(std::string_view _time);
    /// Reads `CSJ_Ad` from its packaged bundle. Only the advert library's own videos would use the code, and the
    /// game links no such library (AdvertHelpers.h), so the launch never calls this.
    static void GotoSetCSJAd();

    /// Words that a name chosen by the player may not hold.
    static inline List<std::string> Illegalcharacters;
    /// Tuji: the packaged album of sprites, and the bundle that names the channel.
    static inline Bundle TujiAB, channellAB;
    /// Qianggeng: the reward for a forced update has been asked for in this run.
    static inline bool is_CheckQiangGeng = false;
    /// The store has looked for lost orders in this run.
    static inline bool androidcheckorderlost = false;
    /// The bar level being entered; -1 for none.
    static inline int IntoLevel = -1;
    /// Ids of the mails that have been read.
    static inline List<int> ReadMail;
    static constexpr bool isStoreOpen = true, is_IosWeixinInstall = true;

    /// The size of the first canvas that resized anything; zero until then.
    static inline Vec2 ScreenCanvasSize{0};

    // The session.

    /// The player has pressed start, or has authorised a WeChat login.
    static inline bool is_startGame = false;
    /// Shebei: the device's account with the analytics; empty until they have started.
    static inline std::string ShebeiId;
    static inline bool Is_AnalyticsStart = false;
    /// A login of this run has succeeded.
    static inline bool IsNet = false;
    /// The token is believed to be valid.
    static inline bool Islogin = false;
    /// The player's id on the game server.
    static inline std::string iClientId;
    static inline std::string UserPhone;
    /// The WeChat union id; empty for none.
    static inline std::string WeiXinCode;
    /// The nickname, and the address of the avatar.
    static inline std::string WeiXinName, WeiXinTouxiang;
    /// The downloaded WeChat picture, and the avatar (touxiang) that screens show for it.
    static inline Sprite WXimage, PPTouXiang;
    /// The stored player as the launch found it. The live one is `DataLoader::player`.
    static inline Player player;

    // The comparison of the local record with the server's copy.

    enum class DataFG {
        FWQFGBD,  ///< The server's copy overwrites the local record.
        BDSCFWQ,  ///< The local record is uploaded.
        TSFG,     ///< The player is asked.
    };
    static inline DataFG dataFG = DataFG::FWQFGBD;
    /// The server's copy belongs to the player's WeChat id, so the next comparison must ask.
    static inline bool is_dataCaver = false;
    /// The room skins of the server's copy; empty when it names none.
    static inline List<SceneConfiguration> MySceneDataonline;

    // The channel and its updates.

    static inline ChannelBanInfo _baninfo;
    /// The cash-points activity; absent until its amounts have arrived, and made anew by each of their replies.
    static inline std::shared_ptr<XianJinaActivity> _xianJinaActivity;
    static inline std::string highestversion, onlineversion;
    /// The package's address, and the one that the names of the version file and the bundles are appended to.
    static inline std::string apkpath, heatrenewalpath;
    /// That download is complete. Whoever acts on a flag clears it.
    static inline bool is_version = false, is_Map = false, is_Configuration = false, is_JiubaMaps = false,
                       is_PintuMaps = false, is_Apk = false;
    /// The downloaded package.
    static inline std::string Filename;
    /// Progress: the launch's stage in percent.
    static inline int jindu = 0;
    /// Content bundles in place; from 4 on they are loaded.
    static inline int num = 0;

    // Guanggao: the rewarded adverts that may be offered, in the order of their types from 1.

    static inline bool ADInitSuccess = false;
    static inline bool IsGuanggaoA = false, IsGuanggaoB = false, IsGuanggaoC = false, IsGuanggaoD = false,
                       IsGuanggaojiuba = false, IsGuanggaoF = false, IsGGdaoju = false, IsGGshuangbei = false,
                       IsGGtili = false, IsGGreplay = false, IsGGchengjiudouble = false, IsGGchengjiuliji = false,
                       IsGGzhuanpan = false;
    /// The jigsaw's advert, which no reply switches on.
    static inline bool IsGuanggaopintu = false;
    /// The advert service's code for this package.
    static inline std::string CSJ_Ad;

    // Hongdian: a feature's red dot shows until its key holds today's date.

    static constexpr Key JIUBAHONGDIANTIME = "jiubahongdiantime";
    static constexpr Key PAOPAOHONGDIANTIME = "paopaohongdiantime";
    static constexpr Key QQHONGDIANTIME = "qqhongdiantime";
    static constexpr Key WEIXINHONGDIANTIME = "weixinhongdiantime";
    static constexpr Key TOURDOGHONGDIANTIME = "tourdoghongdiantime";
    static constexpr Key MEISHIHONGDIANTIME = "meishihongdiantime";
    static constexpr Key PINTUHONGDIANTIME = "pintuhongdiantime";
    static constexpr Key FOURTEENSIGNHONGDIANTIME = "fourteensignhongdiantime";
    static constexpr Key WENJUANHONGDIANTIME = "wenjuanhongdiantime";
    static constexpr Key JIFENHONGDIANTIME = "jifenhongdiantime";
    static constexpr Key RETURNHONGDIANTIME = "returnhongdiantime";

    /// "HH:mm" of the last advert watched in the mission panel, and of the last of type 3.
    static constexpr Key GUANGGAOBTIME = "guanggaobtime", GUANGGAOCTIME = "guanggaoctime";
    /// Levels started since the last win.
    static constexpr Key MAPFALLTIME = "mapfalltime";
    /// Without this marker a launch deletes every saved value, so changing the key wipes every player's progress.
    static constexpr Key zhengbaoshuaxinshuju = "zhengbaoshuaxinshuju20";

private:
    void finishLoading();
    /// The launch's tables from the installed content, or else from the packaged content.
    bool loadTablesOrFallBack();

    Ref<ContentUpdate> update_;
};
