/*
 * Sends the game's requests through `http` and turns replies into callbacks. Requests to the game
 * server pass isSilenced first, and those with a callback share one private post, which tells a
 * reply from a refusal to save and from a real failure. watch adds a countdown to these and to
 * BKPost, which acts on silence but leaves the request running. The remaining calls have neither
 * gate nor countdown.
 */
#include "net/HttpAPI.h"

#include "core/timers/TimeMgr.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/input/Pointer.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/SaveNotices.h"
#include "net/Settings.h"
#include "net/protocal/Protocal.h"
#include "net/update/ContentUpdate.h"
#include "platform/DataBaseLoad.h"
#include "platform/launch/SystemNotice.h"

namespace HttpAPI {
namespace {

constexpr float silenceSeconds = 8;
/// How much longer a reply may take once it has begun.
constexpr float stallSeconds = 22;

/// Acts once if the request is still waiting, and never cancels it. The countdown ends with the scene.
void watch(const http::Request& request, void (*action)()) {
    // Acts after 8 s if nothing has arrived, or after 8 + 22 = 30 s if a body had begun by then.
    // As the request goes on, its reply can still come in after the action has run.
    const auto actIfWaiting = [request, action] {
        if (!request.isDone()) action();
    };
    TimeMgr::Wait(silenceSeconds, [request, actIfWaiting] {
        if (request.hasBody() && !request.isDone())
            TimeMgr::Wait(stallSeconds, actIfWaiting);
        else
            actIfWaiting();
    });
}

bool isSilenced() {
    // Asking has an effect: each silenced request also calls finishtestopen, provided `mcamera` is
    // set.
    if (Protocal::QDSX && CameraMovement::mcamera) home().notices().finishtestopen();
    return Protocal::QDSX;
}

void stopWaitingForNotice() {
    SystemNotice::deliver({});
}

void giveUpVersionServer(const std::string& status) {
    ContentUpdate::goOffline(status);
    DataBaseLoad::Islogin = false;
}

void warnFailed(const std::string& url, const http::Reply& reply) {
    logs::warn("the request to {} failed: {}", url, reply.error);
}

Json objectOrNull(const http::Reply& reply) {
    // An array or a bare number becomes null too, so callbacks have only an object or null to deal
    // with.
    Json value = Json::parse(reply.body);
    return value.isObject() ? value : Json();
}

}  // namespace

void Post(const std::string& url, const http::Form& form) {
    if (!isSilenced()) http::post(url, form);
}

namespace {

void post(http::Request (*send)(const std::string&, const http::Form&, http::Callback), const std::string& url,
          const http::Form& form, JsonCallback callback, std::function<void()> onFailure) {
    // Here `onFailure` runs before the call returns, not later as with a reply.
    if (isSilenced()) return onFailure();
    // A claim that the player has just tapped, and that the full disk holds back, says so again; one that the game
    // sends by itself leaves it to the banner that the disk's first refusal put up.
    const bool tapped = pointer::isAnsweringTap();
    // `tapped` is read at sending and carried along, because by the time of the reply the tap is
    // over.
    const auto onReply = [url, callback, onFailure, tapped](const http::Reply& reply) {
        if (reply.ok()) return callback(objectOrNull(reply));
        // Kept back unsent, which says nothing of the network or the session.
        if (reply.error == http::unsaved) {
            // Returns before `Islogin` is cleared, so a full disk does not end the session.
            if (tapped) saveNotices::remindDiskFull();
            return onFailure();
        }
        stopWaitingForNotice();
        warnFailed(url, reply);
        DataBaseLoad::Islogin = false;
        onFailure();
    };
    // Silence only ends the wait for the notice; `onFailure` and `Islogin` are left to the reply.
    // If nothing has come by 8 s and a good reply arrives at 12 s, the callback still runs.
    watch(send(url, form, onReply), stopWaitingForNotice);
}

}  // namespace

void Post(const std::string& url, const http::Form& form, JsonCallback callback, std::function<void()> onFailure) {
    post(http::post, url, form, std::move(callback), std::move(onFailure));
}

void PostOnceSaved(const std::string& url, const http::Form& form, JsonCallback callback,
                   std::function<void()> onFailure) {
    post(http::postOnceSaved, url, form, std::move(callback), std::move(onFailure));
}

void PostBySign(const std::string& url, const http::Form& form, JsonCallback callback,
                std::function<void()> onFailure) {
    std::string values;
    // Field names are not sent, so the order of the fields carries the meaning: values 7 and 3
    // become "7&3".
    for (const auto& field : form.fields()) values += (values.empty() ? "" : "&") + field.value;
    Post(url, {{"Token", Encrypt(values, Settings::DESKey)}}, std::move(callback), std::move(onFailure));
}

void BKPost(const std::string& url, const http::Form& form, JsonCallback callback) {
    const auto onReply = [url, callback](const http::Reply& reply) {
        if (reply.ok()) return callback(objectOrNull(reply));
        giveUpVersionServer("服务器未响应离线进入游戏：");
        warnFailed(url, reply);
    };
    // Silence does not stop the request, so a good reply after 8 s still reaches the callback,
    // with the launch already offline.
    watch(http::post(url, form, onReply), [] { giveUpVersionServer("服务器未响应离线进入游戏"); });
}

void PostAB(const std::string& url, const http::Form& form, http::Callback callback) {
    // Without a countdown, the failure branch runs only when a failed reply comes in, and it skips
    // the callback.
    http::post(url, form, [url, callback](const http::Reply& reply) {
        if (reply.ok()) return callback(reply);
        DataBaseLoad::num = 3;
        DataBaseLoad::jindu = 70;
        warnFailed(url, reply);
        DataBaseLoad::Islogin = false;
    });
}

void Get(const std::string& url, JsonCallback callback) {
    http::get(url, [url, callback](const http::Reply& reply) {
        if (!reply.ok()) warnFailed(url, reply);
        // Runs after a failure as well. If the failed reply has a JSON object as its body, the
        // callback gets that object, so a value that is not null does not prove success.
        callback(objectOrNull(reply));
    });
}

void GetAuth(const std::string& url, JsonCallback callback) {
    const auto onReply = [url, callback](const http::Reply& reply) {
        if (!reply.ok()) warnFailed(url, reply);
        callback(objectOrNull(reply));
    };
    // `AuthDic` is handed over here, so it must be filled before the call.
    http::get(url, onReply, AuthDic);
}

void PostAuth(const std::string& url, const std::string& data,
              std::function<void(const std::string&, const std::string&)> callback) {
    const auto onReply = [url, callback](const http::Reply& reply) {
        if (!reply.ok()) warnFailed(url, reply);
        // The body goes out unparsed, along with the error, from which the caller has to tell a
        // failure.
        callback(reply.body, reply.error);
    };
    http::postBytes(url, data, onReply, AuthDic);
}

std::string Encrypt(const std::string& dataToEncrypt, const std::string& DESKey) {
    // The cipher gives raw bytes, so they are written as digits, two to a byte, to fit in a form
    // field.
    return crypto::toHex(crypto::desEncrypt(dataToEncrypt, DESKey));
}

std::string Decrypt(const std::string& dataToDecrypt, const std::string& DESKey) {
    const auto plain = crypto::desDecrypt(crypto::fromHex(dataToDecrypt).value_or(""), DESKey);
    // desDecrypt reports a failure as an absent value, which is turned into an error here rather
    // than returned as text.
    if (!plain) fail("the text cannot be decrypted with this key");
    return *plain;
}

}  // namespace HttpAPI
