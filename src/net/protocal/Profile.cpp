#include "net/protocal/Profile.h"

#include <utility>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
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

void takeToken(const Json& kv) {
    const std::string fresh = GetString("Token", kv);
    if (GetErrorCode(kv) == eErrorCode::eSuccess && !fresh.empty()) setToken(fresh);
}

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
/// An upload was asked for in this frame. It goes once, at the frame's end, with the record as the frame leaves it, so
/// that the goods that the frame grants and the names of their claims go up together; while the disk refuses the
/// save, it waits for the first frame after the save is back.
bool uploadAsked = false;

/// A kept answer of the account that the server's copy or this install's record lacks, as the last profile reply
/// gave it.
struct OpenAnswer {
    std::string claim, what;
    Json answer;
    /// The server's copy holds it.
    bool inCopy = false;
};
/// What the last profile reply said of claims, for the install to act on as the comparison ends.
struct ClaimsOfCopy {
    List<OpenAnswer> open;
    /// Names of this install's open claims whose goods the server's copy holds.
    List<std::string> taken;
    /// The names of the claims whose goods the server's copy holds.
    List<std::string> carried;
    /// Names that this record carries and the server no longer keeps answers for.
    List<std::string> gone;
};
ClaimsOfCopy claimsOfCopy;

/// As the server documents its answers: past these, a reply is none that it sends.
constexpr int mostOpenAnswers = 32;
constexpr std::size_t longestClaimName = 64;

/// The texts of a list of the reply, each a claim name; anything else is left out with a warning naming it.
List<std::string> namesOf(const Json& kv, const char* key, int most) {
    List<std::string> names;
    const Json& list = kv[key];
    if (!list.isNull() && !list.isArray()) logs::warn("the profile's \"{}\" is not a list", key);
    for (const Json& name : list.items()) {
        const auto text = name.text();
        if (!text || text->empty() || text->size() > longestClaimName)
            logs::warn("the profile's \"{}\" holds {}, which is no claim name", key, name.printed());
        else if (names.size() < most)
            names.add(*text);
    }
    if (list.items().size() > most) logs::warn("the profile's \"{}\" names more than {}", key, most);
    return names;
}

/// Anything that cannot be read is left out with a warning naming it: it grants nothing.
ClaimsOfCopy readClaimsOfCopy(const Json& kv) {
    ClaimsOfCopy read;
    const Json& open = kv["Open"];
    if (!open.isNull() && !open.isArray()) logs::warn("the profile's \"Open\" is not a list");
    if (open.items().size() > mostOpenAnswers)
        logs::warn("the profile's \"Open\" holds {} answers; the first {} are taken", open.items().size(),
                   mostOpenAnswers);
    for (int i = 0; i < std::min(open.items().size(), mostOpenAnswers); ++i) {
        const Json& item = open.items()[i];
        const std::string claim = GetString("claim", item), what = GetString("what", item);
        if (claim.empty() || what.empty() || !item["answer"].isObject()) {
            logs::warn("the profile's \"Open\" {} has no claim, what or answer", i);
            continue;
        }
        if (claim.size() > longestClaimName) {
            logs::warn("the profile's \"Open\" {} names a claim longer than {} bytes", i, longestClaimName);
            continue;
        }
        read.open.add({claim, what, item["answer"], GetInt("copy", item) == 1});
    }
    read.taken = namesOf(kv, "Taken", mostAskedNames);
    read.carried = namesOf(kv, "Carried", mostCarriedNames);
    read.gone = namesOf(kv, "Gone", mostCarriedNames);
    return read;
}

/// Grants one kept answer into the record by its kind, which from then on carries its name. An answer that its kind
/// cannot read (it warns, and grants nothing, so that nothing of the save changes) stays open.
bool grantLate(const OpenAnswer& item) {
    const LateGrant grant = lateGrantOf(item.what);
    if (!grant) {
        logs::warn("no kind of claim grants \"{}\" late; it is left for another install", item.what);
        return false;
    }
    const long before = prefs::revision();
    {
        // The unlimited energy that it grants goes under its name, as on the install that claimed it.
        const GrantsOfClaim ofClaim(item.claim);
        grant(item.what, item.answer);
    }
    if (prefs::revision() == before) {
        logs::warn("the kept answer of \"{}\" cannot be read; it stays open", item.what);
        return false;
    }
    carryClaim(item.claim);
    return true;
}

/// The newcomer's first level, which a save that has won no level is still at.
constexpr int newcomersLevel = 1;

/// A save that a first run began, in which no level has been won and no comparison with the server's copy acted on,
/// holds nothing of the player's: it counts as missing, and the server's copy wins.
bool isUnbegun(const Player& local) {
    return prefs::has(freshSaveKey) && local.Unlocklevel <= newcomersLevel;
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
    if (isUnbegun(local)) return DataFG::FWQFGBD;
    if (local.Unlocklevel >= server.Unlocklevel) return DataFG::BDSCFWQ;
    return local.soap < server.soap && local.star < server.star ? DataFG::FWQFGBD : DataFG::TSFG;
}

}  // namespace

void LoadProfile() {
    request(URL_LOAD,
            {{"Token", token()},
             {"datatype", profileDatatype},
             {"weixin", DataBaseLoad::WeiXinCode},
             {"open", jsonList(openClaimNames(mostAskedNames))},
             {"carried", jsonList(carriedClaims())},
             {"install", installId()}},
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
    uploadStoredAs(GetInt("Upload", kv));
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
    const RecordStamp stamp = stampUpload();
    http::Form form = {{"datatype", wholeRecordDatatype},
                       {"Info", player.ToSaveString()},
                       {"dailysigndata", player.GetDailySigninfo()},
                       {"acheivedata", player.Achievement},
                       {"Token", token()},
                       {"dailytask", player.GetDailyTaskinfo()},
                       {"name", player.PlayerName},
                       {"head", player.Head},
                       {"mengxin", player.GetMengxinFuliInfo()},
                       {"claims", stamp.claims},
                       {"install", stamp.install},
                       {"upload", stamp.upload}};
    for (const http::Form::Field& field : fields.fields()) form.add(field.name, field.value);
    if (grants) return claim(URL_SAVE, form, heard);
    // Only once the save holds all that the record carries: a copy on the server with goods or claim names that this
    // install's save lacks would make a restart here take the copy and grant nothing of what the disk lost. Kept back,
    // this install's own record goes again once the save is back, with all that the game did meanwhile.
    const bool ownRecord = &player == &DataLoader::player;
    const auto answered = [heard](const Json& kv) {
        if (!kv.isObject()) return logs::warn("the reply of {} is not a JSON object", std::string(URL_SAVE));
        heard(kv);
    };
    HttpAPI::PostOnceSaved(URL_SAVE, form, answered, [ownRecord] {
        if (ownRecord && prefs::isBehind()) uploadAsked = true;
    });
}

void UploadPlayerData(const Player& player) {
    if (&player == &DataLoader::player) {
        uploadAsked = true;
        return;
    }
    uploadRecord(player, takeToken);
}

int takeClaimsOfCopy() {
    const ClaimsOfCopy claims = std::exchange(claimsOfCopy, {});
    // Granted and saved here, with the record that takes them in; shown once a home scene can show them, for this one
    // is about to be loaded again or lies under the opening comic.
    const heldRewards::Holding holding;
    carryOnly(claims.carried);
    int granted = 0;
    takeAccountUnlimitedEnergy();
    List<std::string> seen;
    for (const OpenAnswer& item : claims.open) {
        // The copy has its goods; a name listed twice is one answer; and a claim sent again from here is granted into
        // the copy by its own answer.
        if (item.inCopy || seen.contains(item.claim) || isClaimOut(item.claim)) continue;
        seen.add(item.claim);
        if (!grantLate(item)) continue;
        ++granted;
        if (const auto own = openClaimNamed(item.claim)) forgetClaim(*own);
    }
    // The copy holds their goods: sent again, they would be paid into it twice. The copy's names reach further than
    // the newest open claims that the load asked after.
    for (const List<std::string>* held : {&claims.taken, &claims.carried})
        for (const std::string& name : *held)
            if (const auto own = openClaimNamed(name)) forgetClaim(*own);
    prefs::remove(freshSaveKey);
    return granted;
}

int keepOwnClaims() {
    const ClaimsOfCopy claims = std::exchange(claimsOfCopy, {});
    const heldRewards::Holding holding;
    dropCarried(claims.gone);
    int granted = 0;
    List<std::string> seen;
    for (const OpenAnswer& item : claims.open) {
        // Taken in since the load was asked; listed twice; or this install's own open claim, which goes out again and
        // is paid by its own answer.
        if (carries(item.claim) || seen.contains(item.claim) || openClaimNamed(item.claim) || isClaimOut(item.claim))
            continue;
        seen.add(item.claim);
        granted += grantLate(item);
    }
    prefs::remove(freshSaveKey);
    return granted;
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
                                                        Protocal::uploadAsked, Protocal::claimsOfCopy));

void uploadAsFrameLeavesIt() {
    if (prefs::isBehind()) return;
    if (std::exchange(Protocal::uploadAsked, false)) Protocal::uploadRecord(DataLoader::player, Protocal::takeToken);
}
const bool uploadsAtFrameEnd = frame::addHook(frame::Phase::Layout, uploadAsFrameLeavesIt);

}  // namespace
