#pragma once

#include <string>

/// The game's web pages. The host shows them, and nothing here fails.
namespace OpenUrl {

/// Values of `WebGame`'s type.
constexpr int inBrowser = 1, inWebView = 2;

void WebGame(int type);
/// Kefu: the customer-service chat.
void KefuWeb();
/// The page of the points event; `code` is its one-time login.
void Openweb(const std::string& code, int activityid);
void OpenUpdateweb(const std::string& url);

}  // namespace OpenUrl
