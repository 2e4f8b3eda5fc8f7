#pragma once

#include <string>

#include "core/player/Player.h"
#include "core/player/SaveKeys.h"
#include "core/tables/GameTables.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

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

/// The launch controller. Its statics outlive the launch scene, and the whole game reads them.
class DataBaseLoad : public Component, public GameTables, public SaveKeys {
public:
    /// The size of the first canvas that resized anything; zero until then.
    static inline Vec2 ScreenCanvasSize{0};

    // The session.

    /// A login of this run has succeeded.
    static inline bool IsNet = false;
    /// The token is believed to be valid.
    static inline bool Islogin = false;
    /// The player's id on the game server.
    static inline std::string iClientId;
    static inline std::string UserPhone;
    /// The WeChat union id; empty for none.
    static inline std::string WeiXinCode;
    static inline std::string WeiXinName;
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
    static inline std::string VersionString;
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
};
