#include "net/protocal/Profile.h"

#include <utility>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "net/SaveNotices.h"
#include "net/profile/ProfileChoice.h"
#include "net/profile/ServerProfile.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Questionnaire.h"
#include "net/protocal/TakenClaims.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/HeldRewards.h"

namespace Protocal {
namespace {

using DataFG = DataBaseLoad::DataFG;

constexpr int mailDatatype = 1;
constexpr int profileDatatype = 8;
constexpr int wholeRecordDatatype = 0;
constexpr const char* disputeKey = "PROFILEINDISPUTE";

const std::pair<const char*, bool*> advertSwitches[] = {
    {"guanggaoa", &DataBaseLoad::IsGuanggaoA},
    {"guanggaob", &DataBaseLoad::IsGuanggaoB},
    {"guanggaoc", &DataBaseLoad::IsGuanggaoC},
    {"guanggaod", &DataBaseLoad::IsGuanggaoD},
    {"guanggaoe", &DataBaseLoad::IsGuanggaojiuba},
    {"guanggaof", &DataBaseLoad::IsGuanggaoF},
    {"ggdaoju", &DataBaseLoad::IsGGdaoju},
    {"ggshuangbei", &DataBaseLoad::IsGGshuangbei},
    {"ggtili", &DataBaseLoad::IsGGtili},
    {"ggreplay", &DataBaseLoad::IsGGreplay},
    {"ggchengjiudouble", &DataBaseLoad::IsGGchengjiudouble},
    {"ggchengjiuliji", &DataBaseLoad::IsGGchengjiuliji},
    {"ggzhuanpan", &DataBaseLoad::IsGGzhuanpan},
};

/// The server's copy as it came. `Player::ToSaveString` would mix this device's tasks and skins into it.
std::string serverRecordText;
/// An upload was asked for before the server's copy had been read.
bool uploadWaits = false;

/// A kept answer of the account that no record has taken in, as the last profile reply gave it.
struct OpenAnswer {
    std::string claim, what;
    Json answer;
};
/// What the last profile reply said of claims, for the install to act on if it takes the server's copy.
struct ClaimsOfCopy {
    List<OpenAnswer> open;
    /// Names of this install's open claims whose goods a record of the account holds.
    List<std::string> taken;
};
ClaimsOfCopy claimsOfCopy;

/// Anything that cannot be read is left out with a warning naming it: it grants nothing.
ClaimsOfCopy readClaimsOfCopy(const Json& kv) {
    ClaimsOfCopy read;
    const Json& open = kv["Open"];
    if (!open.isNull() && !open.isArray()) logs::warn("the profile's \"Open\" is not a list");
    for (int i = 0; i < open.items().size(); ++i) {
        const Json& item = open.items()[i];
        const std::string claim = GetString("claim", item), what = GetString("what", item);
        if (claim.empty() || what.empty() || !item["answer"].isObject()) {
            logs::warn("the profile's \"Open\" {} has no claim, what or answer", i);
            continue;
        }
        read.open.add({claim, what, item["answer"]});
    }
    const Json& taken = kv["Taken"];
    if (!taken.isNull() && !taken.isArray()) logs::warn("the profile's \"Taken\" is not a list");
    for (const Json& name : taken.items()) {
        if (const auto text = name.text())
            read.taken.add(*text);
        else
            logs::warn("the profile's \"Taken\" holds {}, which is no claim name", name.printed());
    }
    return read;
}

std::optional<ServerProfile> tryRead(const Json& kv) {
    try {
        return ServerProfile::read(kv, DataLoader::playeronline, DataLoader::MySceneData);
    } catch (const Error& fault) {
        logs::warn("the server's profile is malformed: {}", fault.what());
        return std::nullopt;
    }
}

void applyAccountState(const Json& account, const ServerProfile& profile) {
    DataBaseLoad::UserPhone = GetString("phone", account);
    for (const auto& [key, allowed] : advertSwitches)
        if (DataBaseLoad::ADInitSuccess && GetInt(key, account) > 0) *allowed = true;
    DataLoader::weixindailytime = profile.weixinDay;

    Player& local = DataLoader::player;
    if (profile.signIns) local.DailySign = *profile.signIns;
    if (profile.serverTime && local.InfiniteHeartTime <= *profile.serverTime) {
        local.InfiniteHeartTime = DateTime();
        PlayerUtils::playerSave(local);
    }
}

DataFG compare(const Player& local, const Player& server) {
    if (local.Unlocklevel >= server.Unlocklevel) return DataFG::BDSCFWQ;
    return local.soap < server.soap && local.star < server.star ? DataFG::FWQFGBD : DataFG::TSFG;
}

}  // namespace

void LoadProfile() {
    request(URL_LOAD,
            {{"Token", token()},
             {"datatype", profileDatatype},
             {"weixin", DataBaseLoad::WeiXinCode},
             {"open", jsonList(openClaimNames(mostTakenNames))}},
            OnProfileLoaded);
}

void GetOnlineData() {
    if (CameraMovement::CheckNetwork()) LoadProfile();
}

void DownloadPlayerData(int type) {
    if (type == mailDatatype && !token().empty())
        request(URL_LOAD, {{"datatype", type}, {"Token", token()}}, [](const Json& kv) {
            succeeded(kv);  // the mail itself is not read: only a lost session counts
        });
}

void OnProfileLoaded(const Json& kv) {
    if (!succeeded(kv)) return;
    const auto profile = tryRead(kv);
    if (!profile) return;

    applyAccountState(kv["Data"][0], *profile);
    claimsOfCopy = readClaimsOfCopy(kv);
    noteAccountUnlimitedEnergy(kv);
    DataLoader::playeronline = profile->player;
    GetUserData = IsLogin = true;
    if (profile->recordText.empty()) {
        // Nothing to choose between: the local record stands.
        settleProfile();
        ProfileChoice::finishcundang = true;
        if (keepOwnClaims() > 0) {
            PlayerUtils::playerSave(DataLoader::player);
            UploadPlayerData(DataLoader::player);
        }
    } else {
        serverRecordText = profile->recordText;
        DataBaseLoad::MySceneDataonline = profile->roomSkins;
        if (profile->boundToWeixin) DataBaseLoad::is_dataCaver = true;
        CheckProfile();
        if (ProfileChoice::current) ProfileChoice::current->datafg();
    }
    if (uploadWaits) UploadPlayerData(DataLoader::player);
    GetActivityNewData();
}

void CheckProfile() {
    DataBaseLoad::dataFG = compare(DataLoader::player, DataLoader::playeronline);
    if (std::exchange(DataBaseLoad::is_dataCaver, false)) {
        DataBaseLoad::WeiXinCode.clear();
        DataBaseLoad::dataFG = DataFG::TSFG;
    }
    if (DataBaseLoad::dataFG == DataFG::BDSCFWQ)
        settleProfile();
    else
        prefs::setInt(disputeKey, 1);
}

bool isProfileInDispute() {
    return prefs::has(disputeKey);
}

void settleProfile() {
    prefs::remove(disputeKey);
}

void uploadRecord(const Player& player, std::function<void(const Json&)> handler, bool grants,
                  const http::Form& fields) {
    // A claim that cannot go out is answered with nothing, so that what waits on it is freed.
    const auto unsent = [&] {
        if (grants) handler(Json());
    };
    if (token().empty() || isProfileInDispute()) return unsent();
    // The token outlasts a restart, and another device may have played on since.
    uploadWaits = !GetUserData;
    if (uploadWaits) return unsent();
    // A refusal is told, whoever sent the record; a lost answer is not one.
    const auto heard = [handler = std::move(handler)](const Json& kv) {
        if (kv.isObject() && GetErrorCode(kv) != eErrorCode::eSuccess && GetErrorCode(kv) != eErrorCode::eUnknown)
            saveNotices::refusedByServer(saveNotices::Refused::Record);
        handler(kv);
    };
    http::Form form = {{"datatype", wholeRecordDatatype},
                       {"Info", player.ToSaveString()},
                       {"dailysigndata", player.GetDailySigninfo()},
                       {"acheivedata", player.Achievement},
                       {"Token", token()},
                       {"dailytask", player.GetDailyTaskinfo()},
                       {"name", player.PlayerName},
                       {"head", player.Head},
                       {"mengxin", player.GetMengxinFuliInfo()}};
    for (const http::Form::Field& field : fields.fields()) form.add(field.name, field.value);
    (grants ? claim : request)(URL_SAVE, form, heard);
}

void UploadPlayerData(const Player& player) {
    uploadRecord(player, [](const Json& kv) {
        const std::string fresh = GetString("Token", kv);
        if (GetErrorCode(kv) == eErrorCode::eSuccess && !fresh.empty()) setToken(fresh);
    });
}

int takeClaimsOfCopy() {
    const ClaimsOfCopy claims = std::exchange(claimsOfCopy, {});
    // Granted and saved here, with the record that takes them in; shown once a home scene can show them, for this one
    // is about to be loaded again or lies under the opening comic.
    const heldRewards::Holding holding;
    int granted = 0;
    takeAccountUnlimitedEnergy();
    for (const OpenAnswer& item : claims.open) {
        // Taken in here already, and the server not yet told, or told since this answer was made; or sent again
        // from here, and its own answer grants it.
        if (wasTaken(item.claim) || isClaimOut(item.claim)) continue;
        const LateGrant grant = lateGrantOf(item.what);
        if (!grant) {
            logs::warn("no kind of claim grants \"{}\" late; it is left for another install", item.what);
            continue;
        }
        const GrantsOfClaim ofClaim(item.claim);
        grant(item.what, item.answer);
        ++granted;
        if (const auto own = openClaimNamed(item.claim))
            closeClaim(*own);
        else
            noteTaken(item.claim);
    }
    for (const std::string& name : claims.taken)
        if (const auto own = openClaimNamed(name)) forgetClaim(*own);
    prefs::remove(freshSaveKey);
    return granted;
}

int keepOwnClaims() {
    // A save begun afresh holds nothing of its own but a newcomer's start: it is the account's next install, which
    // takes in what the account was granted and no record has, as if it had taken the copy.
    if (prefs::has(freshSaveKey)) return takeClaimsOfCopy();
    claimsOfCopy = {};
    return 0;
}

void SaveCoverData(const Player& player, CoverType covertype) {
    request(URL_SAVECOVERDATA,
            {{"username", DataBaseLoad::iClientId},
             {"userdata", covertype == CoverType::PlayerChoseLocal ? serverRecordText : player.ToSaveString()},
             {"dailysigndata", ""},
             {"acheivedata", player.Achievement},
             {"dailytask", player.GetDailyTaskinfo()},
             {"playername", player.PlayerName},
             {"playericon", player.Head},
             {"covertype", static_cast<int>(covertype)}},
            [](const Json&) {});
}

}  // namespace Protocal

namespace {

const statics::Reset resetProfileState(statics::Order::Features,
                                       statics::restore(Protocal::serverRecordText, Protocal::uploadWaits,
                                                        Protocal::claimsOfCopy));

}  // namespace
