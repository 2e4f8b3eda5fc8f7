#pragma once

#include <cstdint>
#include <string>

/// Every call from the game to its host. None throws: a method that the host lacks is a warning at most, and its
/// result is empty. Later answers come to `EventObj` and `WeiXinSession`.
namespace VelloqSDkCtrl {

using Words = const std::string&;

/// The launch has begun; the host has been told of the login. Payments need both.
inline bool isInit = false, isLogin = false;
/// The advert service's code for the continue advert, which is also the slot of the native advert.
inline constexpr const char* CSJ_Xubu = "900000106";

// Set-up and account.

void Init();
void AfterLogin(Words username, Words userid);
/// The channel's own login.
void SdkLogin();
/// Ysdk: the app store of channel "a1407".
void YsdkLogin();
std::string GetYsdkWeixinUserInfo();
void WeiXinLogin();
/// Nothing calls this: a saved WeChat session is resumed with its refresh token (WeiXinSession.h).
void WeiXinAutoLogin(Words code);
void WixinRefreshToken(Words refresh_token);
/// Asks for the WeChat user's information.
void json_AcToken(Words access_token, Words openid);
void Upload360Data(Words user);
void CreateRoleDataUpload(Words user);
void UserLevelDataUpload(int level);
void AdTrackingLogin(Words userid);
void AdTrackingonPay(Words userid, Words orderId, int amount, Words currencyType);
/// CPS: the host's install referrals.
void CPSHelperStart(Words version);
void CPSHelperSerUsername(Words userid, Words username, Words serverid);

// Payment.

/// On pay channels. `body` is the server's order, and `price` is in fen.
void CommodityPurchase(Words server, Words subject, Words body, Words price);
/// On the other channels.
void PayGoods(int payid, Words user);
void AndroidCheckOrderLost();
void AndroidCheckOrderLostByServer(Words url);

// Sharing. `flag` is 0 for a chat and 1 for the moments page.

struct SharedPage {
    std::string url, msg, title, description;
    int flag = 0;
    /// The sharer's unlocked level, head, name and id.
    int pass_num = 0, head_id = 0;
    std::string u_name, u_id;
};

void ShareText(Words msg, int flag);
void ShareImage(Words msg, int flag);
void ShareWebPage(const SharedPage& page);
/// Laxin: an invitation.
void ShareWebPageLaxin(const SharedPage& page, Words unionid);
/// Joins a QQ group.
void AddQieQun(Words key);
void CopyText(Words info);

// Adverts. `scene` is the advert's type; CSJ is the advert service of the pay channels.

void InitAd();
void InitCSJAd();
void showVideoAd(int scene);
void showCSJ_VideoAd(int scene, Words userid);
void LoadAD(float x, float y, float w, float h, Words scene, Words userid);
void showNativeAd(float x, float y, float w, float h);
void nativeAdClose();
/// Kaiping: the splash advert.
void ShowKaipingAD();

// Device, system and web.

std::string GetImeiId();
void InstallApk(Words apkname);
// The host's own downloader. The game downloads everything itself (HttpDownLoad.h), so nothing calls these two.
std::int64_t DownloadFlie(Words url, Words filename, Words fileurl);
int GetDownloadProgress(std::int64_t downloadId);
/// The host asks the player, and the game quits only if they agree.
void GameExit();
/// These two open nothing but http and https addresses.
void OpenBrowser(Words url);
void OpenWebView(Words url);
/// Tuisong: local reminders, which no host offers yet.
inline void AndroidTuisongt(Words /*pAppName*/, Words /*pTitle*/, Words /*pContent*/, int /*pDelaySecond*/,
                            bool /*pIsDailyLoop*/, int /*requestCode*/) {}
inline void AndroidClearTuisong() {}

// The counterparts for iOS, which has no host yet.

inline void IosShareWebPage(const SharedPage&) {}
inline void IosShareWebPageLaxin(const SharedPage&, Words /*unionid*/) {}
inline void IosShareImage(Words /*msg*/, int /*flag*/) {}

}  // namespace VelloqSDkCtrl
