#include "net/protocal/Protocal.h"

#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/SaveNotices.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "net/protocal/Urls.h"
#include "platform/DataBaseLoad.h"
#include "platform/launch/Boot.h"

namespace Protocal {

namespace {
std::optional<std::string>& heldToken() {
    static std::optional<std::string> held;
    static const statics::Reset forgotten(statics::Order::Features, [] { held.reset(); });
    return held;
}
/// The names of the claims sent and not yet answered.
std::set<std::string>& claimsOut() {
    static std::set<std::string> out;
    static const statics::Reset forgotten(statics::Order::Features, [] { out.clear(); });
    return out;
}
/// The names of the claims that the server has paid in this run.
std::set<std::string>& claimsPaid() {
    static std::set<std::string> paid;
    static const statics::Reset forgotten(statics::Order::Features, [] { paid.clear(); });
    return paid;
}

}  // namespace

const std::string& sessionToken() {
    std::optional<std::string>& held = heldToken();
    if (!held) held = prefs::getString("Token");
    return *held;
}

std::string token() {
    sessionToken();
    return prefs::getString("Token");
}

void setToken(const std::string& token) {
    prefs::setSecret("Token", token);
    heldToken() = token;
}

std::string contentVersion() {
    return prefs::getString("Version", "1.5.0");
}

void requestOrNull(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler) {
    HttpAPI::Post(url, form, handler, [handler] { handler(Json()); });
}

void claim(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler) {
    // The server keeps a granted answer with the claim's text, under which the account's next install grants it if
    // this one never takes it in.
    http::Form sent = form;
    std::string name, ticket;
    for (const http::Form::Field& field : form.fields()) {
        if (field.name == "claim") name = field.value;
        if (field.name == "ticket") ticket = field.value;
    }
    if (const auto what = name.empty() ? std::nullopt : openClaimNamed(name)) {
        // No later install could grant what a claim of no kind was granted.
        if (!claimKindOf(*what)) logs::error("the claim \"{}\" is of no kind of claim", *what);
        sent.add("what", *what);
    }
    // Every outcome comes to the handler, a claim that could not go out too. Whichever claim it was, the player is
    // told why nothing came; the handler takes it as any other refusal.
    const auto heard = [name, ticket, handler = std::move(handler)](const Json& kv) {
        claimsOut().erase(name);
        if (GetErrorCode(kv) == eErrorCode::eSuccess)
            for (const std::string& paid : {name, ticket})
                if (!paid.empty()) claimsPaid().insert(paid);
        if (refusedForRoom(kv)) saveNotices::refusedByServer(saveNotices::Refused::Claim);
        // The unlimited energy that it grants goes under its name, as on an install that takes it in later.
        const GrantsOfClaim ofClaim(name);
        handler(kv);
    };
    if (!name.empty()) claimsOut().insert(name);
    HttpAPI::PostOnceSaved(url, sent, heard, [heard] { heard(Json()); });
}

bool isClaimOut(const std::string& name) {
    return claimsOut().contains(name);
}

bool wasClaimPaid(const std::string& name) {
    return claimsPaid().contains(name);
}

bool refusedForRoom(const Json& kv) {
    return GetErrorCode(kv) == eErrorCode::eCheated && GetInt("Full", kv) == 1;
}

void request(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler) {
    HttpAPI::Post(url, form, [url, handler](const Json& kv) {
        if (kv.isObject())
            handler(kv);
        else
            logs::warn("the reply of {} is not a JSON object", url);
    });
}

eErrorCode GetErrorCode(const Json& kv) {
    return kv["Error"].integer() ? static_cast<eErrorCode>(GetInt("Error", kv)) : eErrorCode::eUnknown;
}

bool succeeded(const Json& kv) {
    const eErrorCode code = GetErrorCode(kv);
    if (code == eErrorCode::ERR_USER_NOT_ONLINE) DataBaseLoad::Islogin = false;
    return code == eErrorCode::eSuccess;
}

int GetInt(std::string_view strKey, const Json& kv) {
    return static_cast<int>(kv[strKey].integer().value_or(0));
}

std::string GetString(std::string_view strKey, const Json& kv) {
    return kv[strKey].text().value_or("");
}

std::int64_t ConvertDateTimeToLong(DateTime time) {
    return time.unixMilliseconds() / 1000;
}

void UploadVelloqData(const std::string& ProjectCategory, const std::string& ProjectData) {
    const std::string channel = join({ChannelType, GameInit::e1, GameInit::e2, GameInit::e3}, "/");
    HttpAPI::Post(URL_Statistics, {{"ProjectID", Settings::projectKey},
                                   {"ProjectTimeStamp", toText(ConvertDateTimeToLong(wallclock::now()))},
                                   {"ProjectOS", "2000"},
                                   {"ProjectChannel", channel},
                                   {"ProjectCategory", ProjectCategory},
                                   {"ProjectData", ProjectData}});
}

}  // namespace Protocal

namespace {

const statics::Reset resetProtocal(statics::Order::Features,
                                   statics::restore(Protocal::ServerId, Protocal::ChannelType, Protocal::QDSX,
                                                    Protocal::PhoneType, Protocal::is_newMember, Protocal::IsLogin,
                                                    Protocal::GetUserData, Protocal::dt, Protocal::URL));

}  // namespace
