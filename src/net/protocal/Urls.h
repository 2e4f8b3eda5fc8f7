/*
 * Pairs the path of each request with the server that answers it. An `Address` holds a path and a
 * pointer to a base, and joins them when it is converted to a string, so the constants can be
 * fixed at compile time while the bases change at run time. Paths on the hosts of `Settings` begin
 * with a slash; those on the game server's `URL`, which brings its own slash, do not.
 */
#pragma once

#include <string>

#include "net/Settings.h"

namespace Protocal {

/// The game server's base, ending in "/". Empty until the version server has named it; a request sent before that
/// fails.
inline std::string URL;

/// The address of a request. It reads as a text, put together from its server's base at that moment.
struct Address {
    // The result is a copy that does not follow later changes of the base, so convert when sending
    // instead of keeping the text. While `URL` is empty, "login" comes out as the bare "login".
    operator std::string() const { return *base + path; }

    // Not owned: the text must outlive the `Address`, as string literals do.
    const char* path;
    // A pointer, not a copy, so that a constant made while `URL` is empty still sees its later
    // value. An address given only a path goes to the game server.
    const std::string* base = &URL;
};

// The version paths cannot hang on `URL`, since the reply to `Version_ServerUrl` is what fills it.
inline constexpr Address Version_Channel{"/api/getchannelversion", &Settings::versionHost};
inline constexpr Address Version_ServerUrl{"/api/getserverurl", &Settings::versionHost};
inline constexpr Address Version_All{"/api/getallversion", &Settings::versionHost};
inline constexpr Address Version_Notice{"/api/getnotice", &Settings::versionHost};
inline constexpr Address URL_Statistics{"/sdk", &Settings::statisticsHost};
inline constexpr Address URL_SendVcode{"/user/sendVcode", &Settings::accountHost};
inline constexpr Address URL_CheckVcode{"/user/checkVcode", &Settings::accountHost};

// From here on the base is the default, so a new path must start without a slash: "/login" would
// put two in a row.
inline constexpr Address URL_LOGIN{"login"};
inline constexpr Address URL_LOAD{"load"};
inline constexpr Address URL_OVERRIDE{"override"};
inline constexpr Address URL_FINISH_LEVEL{"finish"};
inline constexpr Address URL_UNLOCK_HERO{"unlock"};
inline constexpr Address URL_FILLHEART{"fill"};
inline constexpr Address URL_SAVE{"save"};
inline constexpr Address URL_LOGOUT{"logout"};
inline constexpr Address URL_DOWNLOAD{"download"};
inline constexpr Address URL_READMAIL{"readmail"};
inline constexpr Address URL_GETVERSION{"getversion"};
inline constexpr Address URL_GETDATE{"getdate"};
inline constexpr Address URL_SIGN{"sign"};
inline constexpr Address URL_ACTIVITYBAR{"activitybar"};
inline constexpr Address URL_ACTIVITYPAOPAO{"activitypaopao"};
inline constexpr Address URL_ACTIVITYHEARTBEAT{"activityheartbeat"};
inline constexpr Address URL_CHECKCDK{"checkcdk"};
inline constexpr Address URL_QUESTION{"question"};
inline constexpr Address URL_GETPHONEUSER{"phoneuser"};
inline constexpr Address URL_BINDINGPHONE{"bindingphone"};
inline constexpr Address URL_SAVECOVER{"savecover"};
inline constexpr Address URL_TOURDOG{"activitytravel"};
inline constexpr Address URL_GETFRIENDS{"getfriends"};
inline constexpr Address URL_GETMESSAGE{"getmessage"};
inline constexpr Address URL_READMESSAGE{"readmessage"};
inline constexpr Address URL_MESSAGEADD{"messageadd"};
inline constexpr Address URL_GETUSER{"getuser"};
inline constexpr Address URL_DELETE{"deletefriends"};
inline constexpr Address URL_STORE{"getshopbar"};
inline constexpr Address URL_PAYBEGIN{"beforepay"};
inline constexpr Address URL_IOSPAYCHECK{"iospaycheck"};
inline constexpr Address URL_GETNOTICE{"getnotice"};
inline constexpr Address URL_SAVECOVERDATA{"savecoverdata"};
// Capitals are sent as they stand, and URL paths are in general case-sensitive, so evening out the
// spelling could address something else.
inline constexpr Address URL_BATCHADDFRIENDS{"BatchAddFriends"};
inline constexpr Address URL_ACTIVITYPINTU{"activitypintu"};
inline constexpr Address URL_WATCHAD{"WatchAd"};
inline constexpr Address URL_JIFENPASSLEVEL{"jifensavepasslevel"};
inline constexpr Address URL_JIFENAD{"jifensavead"};
inline constexpr Address URL_JIFENWEIXIN{"jifensaveweixin"};
inline constexpr Address URL_JIFENPROP{"jifensaveprop"};
inline constexpr Address URL_JIFENNICHENG{"jifensavenicheng"};
inline constexpr Address URL_JIFENTOUXIANG{"jifensavetouxiang"};
inline constexpr Address URL_JIFENLINK{"linkToH5"};
inline constexpr Address URL_WEIXINDAYILY{"userdailyweixin"};
inline constexpr Address URL_SHOPMONTHCARD{"shopmonthcard"};
inline constexpr Address URL_SHOPTIMELIMIT{"shoptimelimitnew"};
inline constexpr Address URL_SHOPNEWMEMBER{"shopnewmember"};
inline constexpr Address URL_MONTHCARD{"monthcard"};
inline constexpr Address URL_GAMEPLAYON{"gameplayon"};
inline constexpr Address URL_CODEGIFT{"codegift"};
inline constexpr Address URL_SIGNIN{"activitysign"};
inline constexpr Address URL_SHIPINGQUANYI{"shipingquanyi"};
inline constexpr Address URL_SHIPINGQUANYIKEY{"shipingquanyikey"};
inline constexpr Address URL_SHIPINGQUANYIDUIHUAN{"shipingquanyiduihuan"};
inline constexpr Address URL_GETINFINITETIME{"getInfiniteTime"};
inline constexpr Address URL_GETINFINITETIMEBYWORLD{"getInfiniteTimeByWord"};
// The constant's name stays in the code; a request goes out as "fangjianchanchu".
inline constexpr Address URL_SHOUCAI{"fangjianchanchu"};
inline constexpr Address URL_GETGENGXINREWARD{"getgengxinreward"};
inline constexpr Address URL_ADLOG{"setadlog"};
inline constexpr Address URL_ACTRETURN{"actreturn"};
inline constexpr Address URL_ACTIVITYRUNNER{"activityRunner"};
inline constexpr Address URL_WEIXININVITE{"activityWeixinInvite"};
inline constexpr Address URL_JIFENSHOP{"activity_points_mall"};

}  // namespace Protocal
