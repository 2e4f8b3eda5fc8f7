#pragma once

#include <string>

/// The WeChat login. The host talks to WeChat; the game keeps the session, so that the next launch can resume it.
/// Every ending, good or bad, starts the game if the login choice is waiting for it.
namespace WeiXinSession {

/// Answers no longer start the game: the player is switching accounts, or has waited long enough.
inline bool isChangeWX = false;

bool canResume();
/// Asks for the user's information, by way of a new access token if the saved one has run out.
void resume();

// The host's answers.

/// The player has authorised the login.
void GetWeixinCode();
void json_AcToken(const std::string& str);
void json_RefreshToken(const std::string& str);
void json_UserInfo(const std::string& str);
void WeixinLoginFailed();
/// Binds a fixed identity, for testing.
void BdWeixinLogin();

}  // namespace WeiXinSession
