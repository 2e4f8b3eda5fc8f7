#pragma once

#include <functional>
#include <string>

#include "engine/http/Form.h"

/// Adverts at named positions: the interstitials of every channel, and the rewarded ones of "a1483" and "a1491".
namespace MiliSdkUtil {

/// The callback learns whether the advert was watched, and replaces any earlier one of that position.
void CreateAd(const std::string& adPostionName, std::function<void(bool)> callback = {});
/// The host's answer: the position, then "|" and a code. No code, or "0", means watched.
void OnAdCallback(const std::string& positionAdResult);

// The host can also say whether a position is switched on and keep its own statistics. The game asks the server
// which adverts are on and reports to its own analytics, so nothing calls these.
bool IsEnabledAd(const std::string& adPostionName);
void LogEvent(const std::string& key, const std::string& value);
void LogEvent(const std::string& key, const http::Form& dic);

}  // namespace MiliSdkUtil
