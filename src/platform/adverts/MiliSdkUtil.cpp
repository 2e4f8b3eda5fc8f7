/*
 * Sends advert requests to the host by method name and keeps one callback for each position. The
 * host's answer repeats the position, which leads back to the callback.
 */
#include "platform/adverts/MiliSdkUtil.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/host/Host.h"

namespace MiliSdkUtil {
namespace {

constexpr const char* CALLBACK_OBJ = "MiliSdkUtil";

std::map<std::string, std::function<void(bool)>> callbackMap;

std::string call(const std::string& method, const Host::Arguments& arguments) {
    const Host::Result result = host::call(method, arguments);
    if (!result) logs::warn("ov接口未实现！");
    // No result reads as an empty text, so `IsEnabledAd` then says false.
    return result.value_or("");
}

}  // namespace

void CreateAd(const std::string& adPostionName, std::function<void(bool)> callback) {
    // Stored before the call, so that an answer given during it finds the callback.
    callbackMap[adPostionName] = std::move(callback);
    call("showChannelAd", {adPostionName, CALLBACK_OBJ, "OnAdCallback"});
}

void OnAdCallback(const std::string& positionAdResult) {
    const List<std::string> parts = split(positionAdResult, '|');
    // "jiuba" and "jiuba|0" pass true, "jiuba|1" passes false. An unknown position yields an empty
    // callback, which is skipped.
    if (const auto callback = callbackMap[parts[0]]) callback(parts.size() == 1 || parts[1] == "0");
}

bool IsEnabledAd(const std::string& adPostionName) {
    return call("isChannelAdEnabled", {adPostionName}) == "true";
}

void LogEvent(const std::string& key, const std::string& value) {
    call("logChannelEvent", {key, value});
}

void LogEvent(const std::string& key, const http::Form& dic) {
    LogEvent(key, dic.encoded());
}

}  // namespace MiliSdkUtil
