#pragma once

#include <functional>
#include <string>

#include "engine/http/Json.h"
#include "engine/http/Request.h"

/// The game's HTTP client. Everything returns at once, nothing is retried, and replies outlive the scene.
namespace HttpAPI {

/// Gets the reply if it is a JSON object, else null.
using JsonCallback = std::function<void(const Json& kv)>;

// To the game server. None of these three sends anything while `Protocal::QDSX` is set.

/// A report: nobody hears of its reply or its failure.
void Post(const std::string& url, const http::Form& form);
/// A failure clears `DataBaseLoad::Islogin` and skips the callback. The launch screen stops waiting for its notice
/// after a failure or 8 s of silence. `onFailure` runs whenever the callback will not.
void Post(
    const std::string& url, const http::Form& form, JsonCallback callback, std::function<void()> onFailure = [] {});
/// The same for a claim: it goes out only once the save holds all that the game has done before it, and while the
/// disk refuses, it is not sent and `onFailure` runs (`http::postOnceSaved`); one that a tap sent puts the full-disk
/// banner up again.
void PostOnceSaved(
    const std::string& url, const http::Form& form, JsonCallback callback, std::function<void()> onFailure = [] {});
/// The same as `Post`, but sends only the field "Token": the form's values joined by "&" and encrypted.
void PostBySign(
    const std::string& url, const http::Form& form, JsonCallback callback, std::function<void()> onFailure = [] {});

/// To the version server. A failure or 8 s of silence sends the launch offline.
void BKPost(const std::string& url, const http::Form& form, JsonCallback callback);
/// For a file: the callback gets the reply as it came. Only `Protocal::DownLoadABToGS` sends one, and nothing calls
/// that: the bundles come from the version file's addresses instead.
void PostAB(const std::string& url, const http::Form& form, http::Callback callback);

// These call back after a failure too.

/// The headers of `GetAuth` and `PostAuth`.
inline http::Form AuthDic;
void Get(const std::string& url, JsonCallback callback);
// The two requests with headers are for services that want them; neither the game server nor the version server
// does, so nothing sends them yet.
void GetAuth(const std::string& url, JsonCallback callback);
void PostAuth(const std::string& url, const std::string& data,
              std::function<void(const std::string& body, const std::string& error)> callback);

/// DES, as lower-case hexadecimal digits.
std::string Encrypt(const std::string& dataToEncrypt, const std::string& DESKey);
/// Throws `Error` for a text that `Encrypt` did not make with this key. Only the server reads signed forms, and it
/// decrypts them itself, so the game never calls this.
std::string Decrypt(const std::string& dataToDecrypt, const std::string& DESKey);

}  // namespace HttpAPI
