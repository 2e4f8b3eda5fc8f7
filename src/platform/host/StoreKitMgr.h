#pragma once

#include <string_view>

/// The bridge to an iOS host. There is none yet, so nothing here does anything.
namespace StoreKitMgr {

/// Asks the player for a review.
inline void GoToCommnet() {}
inline void CopyTextToClipboard(std::string_view /*info*/) {}
inline void AdLogin(std::string_view /*info*/) {}
inline void Adpay(std::string_view /*userid*/, std::string_view /*orderid*/, std::string_view /*currency_type*/,
                  int /*price*/) {}
inline void WeixinLogin() {}
inline void WeixinGetAccessToken(std::string_view /*code*/) {}
inline void WeixinGetUserInfo(std::string_view /*accesstoken*/, std::string_view /*openid*/) {}
inline void WeixinRefreshAccessToken(std::string_view /*refreshtoken*/) {}
inline void OneKeyJoinGroup() {}
inline bool CheckWeixinInstall() {
    return false;
}

}  // namespace StoreKitMgr
