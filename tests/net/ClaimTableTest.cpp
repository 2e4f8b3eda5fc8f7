#include <gmock/gmock.h>

#include <mutex>
#include <optional>
#include <regex>
#include <set>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "daily/welfare/NewbieWelfare.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "drive/Jobs.h"
#include "drive/Targets.h"
#include "engine/assets/Files.h"
#include "engine/base/Error.h"
#include "engine/base/Process.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/window/Notice.h"
#include "events/centre/pages/SmallPages.h"
#include "events/records/ActivityRecords.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Comeback.h"
#include "net/protocal/Festival.h"
#include "net/protocal/Harvests.h"
#include "net/protocal/Invitations.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Paopao.h"
#include "net/protocal/Pintu.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Questionnaire.h"
#include "net/protocal/SignIns.h"
#include "net/protocal/Urls.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/host/Host.h"
#include "server/Database.h"
#include "server/Server.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/Purchase.h"
#include "support/FullDisk.h"
#include "support/OddServer.h"
#include "support/Relay.h"
#include "support/StandIn.h"
#include "support/Waits.h"

namespace {

constexpr const char* nextLaunch = "(the next launch)";
constexpr const char* claimedAgain = "(the claim again)";
/// The data file's invitation activity.
constexpr int invitationId = 18;

/// A claim as the player makes it at home, against a stand-in whose goods for it carry a marker where they can: so
/// many of one booster that the record's count of it tells how many times the goods came.
struct ClaimRow {
    const char* name;
    /// The words of the claim's kind, `Protocal::ClaimKind`.
    const char* kind;
    /// The request's path on the server.
    const char* path;
    /// A part of the claim's form that tells it from other requests on the same path, if there are any.
    const char* sentAs = "";
    /// Laid over the stand-in's data file: the marker in the claim's goods, and whatever makes it claimable.
    const char* patch = "";
    /// The record that the player starts from, such as "save 21 14".
    const char* player;
    /// What the record must hold besides, if anything.
    void (*setUp)(Player&) = nullptr;
    /// From home to the moment before the claim.
    const char* ready;
    /// Claims it once: a script whose last line is a tap, or a call when empty.
    const char* claim = "";
    bool (*call)() = nullptr;
    /// What the server must have heard from the game before, once home, if anything.
    void (*due)(Driver&) = nullptr;
    /// After a claim that failed for want of a server, claims it again; the claim itself when empty, and `again` after
    /// a restart when `nextLaunch`.
    const char* retry = "";
    /// After a restart, whatever the player does that asks again: the launch alone when empty, the claim when
    /// `claimedAgain`.
    const char* again = "";
    /// The goods that tell how many claims were granted, and how many of them one claim grants.
    int Player::* marker = &Player::SplitBoom;
    int markerCount = 1000;
    /// For goods that the player record does not hold: how many the save has.
    int (*goodsInSave)() = nullptr;
    /// How many the server has paid to the account ?1; none for a claim whose goods the server keeps no book of.
    const char* paidSql = nullptr;
    /// Whether a second data folder of the account, with the server's copy of the record, is offered the claim once
    /// the first has made it.
    bool offeredAgain = true;
    /// The goods are the account's own, such as a code, which a second folder is shown again: only the server's book
    /// must show no second payment.
    bool shownAgain = false;
};

/// The activity of the list with that id.
const ActivityObj& listedActivity(int id) {
    const int listed = DataBaseLoad::ActivityList.indexIf([id](const ActivityObj& act) { return act.id == id; });
    if (listed < 0) fail("the activity list has no {}", id);
    return DataBaseLoad::ActivityList[listed];
}

/// Asks the game's server as the game's player, while the game goes on.
Json askServer(Driver& game, const std::string& path, http::Form form) {
    form.add("Token", Protocal::token());
    const http::Request sent = http::post(Protocal::URL + path, form);
    game.waitUntil([&] { return sent.isDone(); }, path);
    return Json::parse(sent.reply().body);
}

const ClaimRow rows[] = {
    {.name = "Mail",
     .kind = "mail",
     .path = "readmail",
     .patch = R"({"mails": [{"title": "标记", "sendername": "果园管家", "param": "1007_1000", "days": 30,
        "content": "标记"}]})",
     .player = "save 21 14",
     .ready =
         "tap bottomIcon/Social\nwait 1.5\ntap Friend/Tabs/Blue3\nuntil SystemMailContent/content//Button/Button\n"
         "wait 1.5\ntap SystemMailContent/content//Button/Button#1\nuntil mailcontent/MailBack/btngroup/Get\nwait 1",
     .claim = "tap MailBack/btngroup/Get",
     .paidSql = "SELECT COUNT(*) AS paid FROM mails WHERE account = ?1 AND claimed != 0 AND param = '1007_1000'",
     .offeredAgain = false},
    {.name = "GiftCode",
     .kind = "gift code",
     .path = "checkcdk",
     .patch = R"({"redeemCodes": {"GUOXIANG": {"reward": "1007_1000"}}})",
     .player = "save 21 14",
     .ready = "tap bottomIcon/Set_up\nwait 1.5\ntap Buttons/Button (3)\nuntil inputcdk/input\nwait 1\n"
              "tap inputcdk/input\ntype guoxiang",
     .claim = "tap inputcdk/Confirm",
     .retry = "tap lianwangtishi/Panel/OK\nwait 1\ntap inputcdk/Confirm",
     .paidSql = "SELECT COUNT(*) AS paid FROM redeemed_codes WHERE account = ?1"},
    {.name = "Lottery",
     .kind = "lottery spin",
     .path = "activityRunner",
     .sentAs = "claim=",
     .patch = R"({"lotteryPrizes": {"33": [{"sort": 1, "prop_data": "1007_1000", "weight": 1}, {"sort": 2,
        "prop_data": "1007_1000", "weight": 1}, {"sort": 3, "prop_data": "1007_1000", "weight": 1}, {"sort": 4,
        "prop_data": "1007_1000", "weight": 1}]}})",
     .player = "save 14 7",
     .ready = "tap HuoDongIcon/choujiang\nuntil chouJiangPanel\nwait 1",
     .claim = "tap start/doing",
     .paidSql = "SELECT COUNT(*) AS paid FROM lottery_draws WHERE account = ?1",
     .offeredAgain = false},
    {.name = "DailyTask",
     .kind = "daily task",
     .path = "save",
     .sentAs = "taskname=",
     .player = "save 21 14",
     .setUp = [](Player& player) { player.DailyTasks = {.is_login = 1, .PassLevel = 2}; },
     .ready = "tap bottomIcon/Mission\nwait 1\ntap Btn/Renwu/Button\nwait 1.5",
     .claim = "tap Content/2/finish",
     .again = "tap bottomIcon/Mission\nwait 1\ntap Btn/Renwu/Button\nwait 1.5\ntap Content/2/finish",
     .marker = &Player::soap,
     .markerCount = 60,
     .paidSql = "SELECT COUNT(*) AS paid FROM claims WHERE account = ?1 AND what = 'task 成功通关2次'",
     .offeredAgain = false},
    {.name = "SevenDaySignIn",
     .kind = "seven-day sign",
     .path = "save",
     .sentAs = "day=",
     .player = "save 21 14",
     .setUp = [](Player& player) { player.DailySign = DailySign::fromDays(List<std::string>::filled(7, "0")); },
     .ready = "until SignInObj\nwait 1",
     .claim = "tap Draw",
     // The panel closes as it claims, and comes back at the next launch.
     .retry = nextLaunch,
     .again = "until SignInObj\nwait 1\ntap Draw",
     .marker = &Player::soap,
     .markerCount = 100,
     .paidSql = "SELECT COUNT(*) AS paid FROM claims WHERE account = ?1 AND what = 'sign-in'",
     .offeredAgain = false},
    {.name = "CumulativeSignIn",
     .kind = "sign-in",
     .path = "activitysign",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::ActivitySignin(listedActivity(30)); },
     .marker = &Player::soap,
     .markerCount = 200,
     .paidSql = "SELECT IFNULL(SUM(signs), 0) AS paid FROM activity_signs WHERE account = ?1"},
    {.name = "FourteenDaySignIn",
     .kind = "welcome sign",
     .path = "sign",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivitySign(); },
     .marker = &Player::soap,
     .markerCount = 200,
     .paidSql = "SELECT IFNULL(SUM(signs), 0) AS paid FROM welcome_signs WHERE account = ?1"},
    {.name = "BarGlass",
     .kind = "bar glass",
     .path = "activitybar",
     .sentAs = "claim=",
     .player = "save 21 7",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityBarReward(1); },
     .due = [](Driver&) { Protocal::UploadActivityBar(1); },
     .marker = &Player::LihgtBoom,
     .markerCount = 1,
     .paidSql = "SELECT IFNULL(SUM(LENGTH(claimed)), 0) AS paid FROM bar_state WHERE account = ?1"},
    {.name = "BubbleStage",
     .kind = "bubble stage",
     .path = "activitypaopao",
     .sentAs = "claim=",
     .player = "save 21 7",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityPaopaoReward(1, 1); },
     .due = [](Driver&) { Protocal::UploadActivityPaopao(5); },
     .marker = &Player::Magic,
     .markerCount = 1,
     .paidSql = "SELECT IFNULL(SUM(LENGTH(claimed)), 0) AS paid FROM bubble_state WHERE account = ?1"},
    {.name = "TourDogPresent",
     .kind = "tourdog collect",
     .path = "activitytravel",
     .sentAs = "claim=",
     // Back at once: the server's clock is this process's, which a restarted game's does not move. One trip a day, so
     // that the dog is not sent off again from another folder.
     .patch = R"({"tourDog": {"minutes": 0, "tripsPerDay": 1, "rewards": [{"prop_data": "1007_1000", "weight": 1}]}})",
     .player = "save 13 7\npref tourdog 1",
     .ready = "until huodonguiprefab07(Clone)/Button01\nwait 1\ntap huodonguiprefab07(Clone)/Button01\nwait 1\n"
              "tap HDUI//Close\nwait 1\ntap HuoDongIcon/dovvik\n"
              "until huodonguiprefab07(Clone)/Button02\nwait 1",
     .claim = "tap huodonguiprefab07(Clone)/Button02",
     // The tap closes the centre; opening it again sends the claim again.
     .retry = "wait 1\ntap HuoDongIcon/dovvik\nwait 1",
     .paidSql = "SELECT COUNT(*) AS paid FROM tourdog_trips WHERE account = ?1 AND collected != 0",
     .offeredAgain = false},
    {.name = "FestivalPlate",
     .kind = "festival",
     .path = "activityheartbeat",
     .sentAs = "claim=",
     .patch = R"({"festivalRewards": {"32": ["1007_1000", "1007_1000", "1007_1000", "1007_1000", "1007_1000",
        "1007_1000", "1007_1000", "1007_1000", "1007_1000", "1007_1000"]}})",
     .player = "save 41 7\npref catetanchu 1",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityheartbeatReward(1), true; },
     // The festival counts from a visit home with the record saved, and pays a plate for three levels won since.
     .due =
         [](Driver& game) {
             game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
             for (const int level : {41, 44}) {
                 DataLoader::player.Unlocklevel = level;
                 PlayerUtils::playerSave(DataLoader::player);
                 PlayerUtils::playerSaveOnline(DataLoader::player);
                 game.wait(1);
                 if (level == 41) enterHome(game);
                 game.wait(3);
             }
         },
     .paidSql = "SELECT IFNULL(SUM(MIN(paid, 10)), 0) AS paid FROM festival_tracks WHERE account = ?1"},
    {.name = "Questionnaire",
     .kind = "questionnaire",
     .path = "question",
     .patch = R"({"questionnaire": {"reward": "1007_1000"}})",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityQuestionnairesurvey("2_0,3_1", "果园", "很好"); },
     .paidSql = "SELECT COUNT(*) AS paid FROM questionnaires WHERE account = ?1"},
    {.name = "CodeGiveaway",
     .kind = "code giveaway",
     .path = "codegift",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::GetCodeGift(11), true; },
     .again = claimedAgain,
     .markerCount = 1,
     .goodsInSave = [] { return int(prefs::has(Protocal::codeGiftKey(11))); },
     .paidSql = "SELECT COUNT(*) AS paid FROM gift_codes WHERE account = ?1",
     .shownAgain = true},
    {.name = "Achievement",
     .kind = "achievement",
     .path = "save",
     .sentAs = "achievename=",
     .player = "save 25 18",
     .ready = "tap ChengJiu\nwait 1",
     .claim = "tap 1//reward",
     .again = "tap ChengJiu\nwait 1\ntap 1//reward",
     .marker = &Player::Achievement,
     .markerCount = 1,
     .paidSql = "SELECT COUNT(*) AS paid FROM claims WHERE account = ?1 AND what = 'achievement 客厅'",
     .offeredAgain = false},
    {.name = "EnergyGift",
     .kind = "energy gift",
     .path = "readmessage",
     .patch = R"({"neighbourWelcome": {"gifts": ["1007_1000"]}})",
     .player = "save 21 14",
     .setUp = [](Player& player) { player.energy = 5; },
     .ready = "tap bottomIcon/Social\nwait 1\ntap Friend/Tabs/Blue2\nwait 1",
     .claim = "tap Button03#1",
     .retry = "tap lianwangtishi/Panel/OK\nwait 1\ntap Button03#1",
     .paidSql = "SELECT COUNT(*) AS paid FROM messages WHERE receiver = ?1 AND type = 2 AND answered != 0",
     .offeredAgain = false},
    {.name = "MonthCardGift",
     .kind = "month card",
     .path = "monthcard",
     .patch = R"({"monthCard": {"gift": "1007_1000"}})",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::UserMonthCardReward(Protocal::MonthCardClaim::Gift), true; },
     // Bought elsewhere.
     .due =
         [](Driver& game) {
             const Json order = askServer(game, "beforepay", {{"type", 21}});
             askServer(game, "standin/pay", {{"order", order["Order"].printed()}});
             Protocal::GetUserMonthCard();
         },
     .paidSql = "SELECT IFNULL(SUM(gift_taken), 0) AS paid FROM month_cards WHERE account = ?1"},
    {.name = "ComebackDay",
     .kind = "comeback day",
     .path = "actreturn",
     .sentAs = "claim=",
     .player = "save 21 14",
     .ready = "wait 1",
     .call =
         [] {
             const auto& comeback = ActivityStatics::_huiGuiActivity;
             if (!comeback || comeback->returnSignList.empty()) fail("no comeback is offered");
             return Protocal::UploadReturnSign(comeback->returnSignList.first().id, 1, [] {});
         },
     .marker = &Player::Magic,
     .markerCount = 1,
     .paidSql = "SELECT IFNULL(SUM(signdays), 0) AS paid FROM comebacks WHERE account = ?1"},
    {.name = "ComebackTask",
     .kind = "comeback task",
     .path = "actreturn",
     .sentAs = "datatype=4",
     .patch = R"({"comeback": {"missions": [{"id": 3, "type": 2, "info": "使用5个道具", "count": 5,
        "prop_data": "1007_1000"}]}})",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityReturnReward(3, [] {}); },
     // Done elsewhere.
     .due = [](Driver&) { Protocal::UploadReturnMission(3, 5); },
     .paidSql = "SELECT COUNT(*) AS paid FROM comeback_missions WHERE account = ?1 AND is_get != 0"},
    // The chest of three invitees, who are waiting for an account that came in through WeChat.
    {.name = "Invitation",
     .kind = "invitation",
     .path = "activityWeixinInvite",
     .sentAs = "datatype=2",
     .patch = R"({"invitation": {"levels": {"3": "1007_1000"}}})",
     .player = "save 31 20",
     .setUp = [](Player&) { DataBaseLoad::WeiXinCode = "wx-claims"; },
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityLaXinJiangLi(invitationId, 3, ""), true; },
     .due =
         [](Driver& game) { askServer(game, "activityWeixinInvite", {{"datatype", 0}, {"activityid", invitationId}}); },
     // The awaited chest is claimed again when the invitations are next shown.
     .again = claimedAgain,
     .paidSql = "SELECT COUNT(*) AS paid FROM claims WHERE account = ?1 AND what = 'invitation chest 3'"},
    {.name = "JigsawLevel",
     .kind = "jigsaw rewards",
     .path = "activitypintu",
     .sentAs = "datatype=2",
     .player = "save 45 40",
     .ready = "wait 1",
     .call = [] { return Protocal::GetActivityPintuReward(), true; },
     // The first level of the kitchen's jigsaw, passed elsewhere.
     .due =
         [](Driver& game) {
             askServer(game, "activitypintu", {{"datatype", 1}, {"passlevel", "1"}, {"activityid", 1501}});
         },
     .marker = &Player::soap,
     .markerCount = 200,
     .paidSql = "SELECT COUNT(*) AS paid FROM pintu_levels WHERE account = ?1 AND rewarded = 1"},
    {.name = "PaidOrder",
     .kind = "paid orders",
     .path = "load",
     .sentAs = "ticket=",
     .player = "save 21 14",
     .ready = "wait 1",
     .call = [] { return Protocal::GetPurchaseLost(), true; },
     // Paid for while the game was not looking.
     .due =
         [](Driver& game) {
             const Json order = askServer(game, "beforepay", {{"type", 1}});
             askServer(game, "standin/pay", {{"order", order["Order"].printed()}});
         },
     .marker = &Player::soap,
     .markerCount = 600,
     .paidSql = "SELECT COUNT(*) AS paid FROM orders WHERE account = ?1 AND state = 'delivered'"},
    {.name = "RoomHarvest",
     .kind = "harvest",
     .path = "fangjianchanchu",
     .sentAs = "claim=",
     // The first ripe at once: the server's clock is this process's, which a restarted game's does not move. The next,
     // of the second tier, is not ripe for a day.
     .patch = R"({"harvests": [{"reward": "1007_1000", "hours": 0}, {"reward": "1007_1000", "hours": 24},
        {"reward": "1007_1000", "hours": 0}, {"reward": "1007_1000", "hours": 0}, {"reward": "1007_1000", "hours": 0},
        {"reward": "1007_1000", "hours": 0}, {"reward": "1007_1000", "hours": 0}]})",
     .player = "save 25 18",
     .ready = "wait 1",
     .call = [] { return Protocal::UploadLingQuShouCai({.room = 1, .nextTier = 2}); },
     // The living room's harvest, planted as its region was claimed.
     .due =
         [](Driver& game) {
             askServer(game, "fangjianchanchu", {{"datatype", 3}, {"roomid", 1}, {"nextproptype", 1}});
             Protocal::GetShouCaiDate();
         },
     // The player collects again, under the kept name.
     .again = claimedAgain,
     .paidSql = "SELECT COUNT(*) AS paid FROM claim_answers WHERE account = ?1 AND what = 'harvest of room 1'"},
    {.name = "UpdateReward",
     .kind = "update reward",
     .path = "getgengxinreward",
     .patch = R"({"updateRewards": {"1.5.0": "1007_1000"}})",
     .player = "save 21 14",
     // Claimed here rather than by the launch; a game launched afresh claims it by itself.
     .setUp = [](Player&) { DataBaseLoad::is_CheckQiangGeng = true; },
     .ready = "wait 1",
     .call = [] { return Protocal::GetGengxinReward(), true; },
     .paidSql = "SELECT COUNT(*) AS paid FROM claims WHERE account = ?1 AND what = 'update'"},
    {.name = "WelcomeGift",
     .kind = "welcome gift",
     .path = "save",
     .sentAs = "mengxin=",
     .player = "save 18 7",
     .setUp =
         [](Player&) {
             prefs::setInt(NewbieWelfare::dayCountKey, 3);
             prefs::setInt(NewbieWelfare::countedHereKey, 1);
             prefs::setString(NewbieWelfare::lastDayKey, wallclock::now().toDateText());
         },
     .ready = "wait 1\ntap HuoDongIcon/mengxin\nwait 1",
     .claim = "tap MengXin//1/ButtonGetReward",
     .retry = "tap MengXin/Close\nwait 1\ntap HuoDongIcon/mengxin\nwait 1\ntap MengXin//1/ButtonGetReward",
     .again = "wait 1\ntap HuoDongIcon/mengxin\nwait 1\ntap MengXin//1/ButtonGetReward",
     .marker = &Player::soap,
     .markerCount = 300,
     .offeredAgain = false},
    // A rewarded advert: the ask goes first, and the server pays on the confirmation that the host's finish sends.
    {.name = "AdvertReward",
     .kind = "advert confirmation",
     .path = "WatchAd",
     .sentAs = "datatype=2",
     .player = "save 21 14\nhost start",
     // Closed before the host's own finish, which the claim then sends.
     .ready = "until Host//Close\ntap Host//Close\nwait 1",
     .call = [] { return host::answer("OnWatchAdFinish", "Success"), true; },
     .due = [](Driver&) { adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoA1, AdvertType::MapGift); },
     // The watched advert is gone; the confirmation goes again at the next launch.
     .retry = nextLaunch,
     .marker = &Player::soap,
     .markerCount = 60,
     .paidSql = "SELECT COUNT(*) AS paid FROM adverts WHERE account = ?1 AND watched_on IS NOT NULL",
     .offeredAgain = false},
};

/// How many of the goods the server's copy of the record holds, which an install that takes it takes with it; none for
/// goods that stay with the install.
std::optional<int> inServersCopy(int Player::* marker, const server::Row& copy) {
    if (marker == &Player::Achievement) return static_cast<int>(copy.number("acheivedata"));
    const List<std::string> fields = split(copy.text("userdata"), ',');
    for (const auto& [held, field] : {std::pair{&Player::soap, 0}, {&Player::star, 2}, {&Player::energy, 3}})
        if (marker == held) return fields.hasIndex(field) ? tryParseInt(fields[field]).value_or(0) : 0;
    return std::nullopt;
}

void PrintTo(const ClaimRow& row, std::ostream* out) {
    *out << row.name;
}

/// The body of a request as the server got it.
std::string bodyOf(const std::string& request) {
    const std::size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? "" : request.substr(end + 4);
}

/// What the front does to the requests of a game whose record uploads are to go astray.
enum class Spoil {
    Nothing,
    /// No word that it has taken a claim in reaches the server but its first record upload, and nothing after that
    /// upload does, as if the connection dropped then.
    TheMarks,
    /// Nothing reaches the server from its first record upload on, as if the game was killed just before it.
    FromTheRecord,
    /// None of its record uploads reaches the server; its other requests do.
    TheRecords,
    /// Its first record upload reaches the server only after the one that follows it.
    TheFirstRecordLate,
};

/// What befalls the record of the install that takes in what an answer lost with another install granted, before a
/// fresh reinstall of the account shows what the account holds.
struct RecordFault {
    const char* name;
    Spoil spoil = Spoil::Nothing;
    /// The install that claimed, launched again, takes the goods in, rather than a reinstall that takes the copy.
    bool claimedAgain = false;
    /// The disk of the install's save is full from the frame that takes the server's copy to the end of that run, and
    /// has room at its next launch.
    bool diskFills = false;
    /// Then another folder of the account comes home, with a record of its own at the copy's level, which it keeps
    /// over the copy, as equal levels favour the device's record.
    bool olderInstall = false;
    /// Then the copy is put back to level 1 on the server, as an account that had not won a level would have it, and
    /// the fresh reinstall at the end ties with it.
    bool copyAtLevelOne = false;
    /// The record of an install that took the goods in reaches the server, so that the fresh reinstall is given
    /// nothing of them again; else it may be given once what the server cannot know to be taken.
    bool recordReaches = true;
};

const RecordFault recordFaults[] = {
    {.name = "the mark lost", .spoil = Spoil::TheMarks},
    {.name = "a kill between the save of the goods and the record upload",
     .spoil = Spoil::FromTheRecord,
     .recordReaches = false},
    {.name = "every record upload lost", .spoil = Spoil::TheRecords, .recordReaches = false},
    {.name = "a full disk in the frame that takes the copy", .diskFills = true},
    {.name = "an older install at an equal level after the reinstall", .olderInstall = true},
    {.name = "a fresh save at level 1", .copyAtLevelOne = true},
    {.name = "an older upload arriving after a newer one", .spoil = Spoil::TheFirstRecordLate, .claimedAgain = true},
};

/// Whether a request, as the server got it, uploads the whole record.
bool isRecordUpload(const std::string& request) {
    if (!request.starts_with("POST /save ")) return false;
    return split(bodyOf(request), '&').contains("datatype=0");
}
/// Whether a request tells the server, apart from the record, that claims were taken in.
bool isMark(const std::string& request) {
    return request.starts_with("POST /takeclaims ");
}

/// Every claim of the table, against a stand-in behind a front that can stop answering as a stopped server would.
class ClaimTable : public testing::TestWithParam<ClaimRow> {
protected:
    ClaimTable() { wallclock::pin(DateTime::parse("2027-01-04T09:00")); }

    static const ClaimRow& row() { return GetParam(); }

    /// Launches a game on the data folder and brings it home, from the row's record when `fresh`, and then to the
    /// claim.
    Driver& start(bool fresh = true) {
        game.emplace(DriverOptions{.dataDir = folder, .server = front.url()});
        if (fresh) {
            game->run(row().player, row().name);
            if (row().setUp) {
                Player player = PlayerUtils::Load();
                row().setUp(player);
                PlayerUtils::playerSave(player);
            }
        }
        game->run("home\nwait 3", row().name);
        if (!fresh) return *game;
        if (row().due) {
            row().due(*game);
            game->wait(1);
        }
        game->run(row().ready, row().name);
        return *game;
    }

    /// What the player does after a restart.
    void again() {
        if (std::string_view(row().again) == claimedAgain)
            claim();
        else
            game->run(row().again, row().name);
    }

    /// Makes the claim; `times` taps or calls all come in one frame.
    void claim(int times = 1) {
        if (row().call) {
            for (int i = 0; i < times; ++i) row().call();
            game->wait(0.5f);
            return;
        }
        const std::string script = row().claim;
        const std::size_t last = script.rfind('\n') + 1;
        if (last > 0) game->run(script.substr(0, last), row().name);
        if (!script.substr(last).starts_with("tap ")) fail("{}: a claim ends in a tap", row().name);
        const Vec2 point = targets::pointToTap(*game->find(script.substr(last + 4)));
        for (int i = 0; i < times; ++i) {
            input::inject::pointerDown(point);
            input::inject::pointerUp(point);
        }
        game->finishInput();
        game->wait(0.5f);
    }

    static int goods() { return row().goodsInSave ? row().goodsInSave() : PlayerUtils::Load().*row().marker; }
    /// The goods of one claim.
    static int once() { return GetParam().markerCount; }
    /// The account of the game's login.
    static std::string account() { return prefs::getString("iClientId"); }
    /// As many as the goods in the save when the server keeps no book.
    int paid(const std::string& to = account()) const {
        if (!row().paidSql) return to == account() ? (goods() - prefs::getInt(beforeKey)) / once() : 0;
        return static_cast<int>(server::Database(database).first(row().paidSql, to)->number("paid"));
    }
    /// Where a game notes its goods before the claim, for itself and any game after it on the same folder.
    static constexpr const char* beforeKey = "ClaimTable.before";
    static int noteGoods() {
        prefs::setInt(beforeKey, goods());
        return goods();
    }
    static bool anyClaimOpen() {
        return !server::Database(dataFolder::path() / "prefs.db")
                    .query("SELECT key FROM prefs WHERE key LIKE 'OpenClaim.%'")
                    .empty();
    }

    /// Makes `dataFolder` a reinstall of the first folder's account, brings it home on the server's copy and gives what
    /// it has of the claim's goods beyond what a fresh install on that copy has.
    int reinstall(const std::filesystem::path& dataFolder) {
        files::write(dataFolder / "settings.json",
                     fmt::format(R"({{"deviceId": {}}})", Json::quote(trim(files::read(folder / "device-id")))));
        const auto copy = server::Database(database).first("SELECT * FROM profiles WHERE userdata != ''");
        game.emplace(DriverOptions{.dataDir = dataFolder, .server = front.url()});
        const int fresh = goods();
        game->run("home\nwait 3", row().name);
        if (game->isShown("tsfg")) game->run("tap dataFWQ\nwait 5", row().name);
        game->wait(2);
        // A reinstall's save is never begun, and counts as missing: any copy is taken.
        const bool taken = copy.has_value();
        const auto copied = taken && !row().goodsInSave ? inServersCopy(row().marker, *copy) : std::nullopt;
        return goods() - copied.value_or(fresh);
    }

    /// Each body of the claim's requests that reached the server.
    List<std::string> claimsSent() const {
        List<std::string> bodies;
        const std::string line = fmt::format("POST /{} ", row().path);
        for (const std::string& request : front.requests())
            if (request.starts_with(line) && bodyOf(request).find(row().sentAs) != std::string::npos)
                bodies.add(bodyOf(request));
        return bodies;
    }
    /// Sends a body again, by hand, straight to the server, under `token` if one is given.
    int replay(std::string body, const std::string& token = "") {
        if (!token.empty()) body = std::regex_replace(body, std::regex("(^|&)Token=[^&]*"), "$1Token=" + token);
        const http::Request sent = http::postBytes(fmt::format("{}/{}", real->url(), row().path), body, {},
                                                   {{"Content-Type", "application/x-www-form-urlencoded"}});
        pumpUntil([&] { return sent.isDone(); }, "the replay");
        return static_cast<int>(Json::parse(sent.reply().body)["Error"].integer().value_or(-1));
    }
    /// A second player's token and account.
    std::pair<std::string, std::string> otherPlayer() {
        const http::Request sent = http::post(real->url() + "/login", {{"username", "another"}});
        pumpUntil([&] { return sent.isDone(); }, "the other player's login");
        const Json reply = Json::parse(sent.reply().body);
        return {reply["Token"].printed(), reply["iClientId"].printed()};
    }

    /// A double tap, and the claim replayed by hand to the server, pay once.
    void expectRepeatRefused() {
        Driver& game = start();
        const int before = noteGoods();
        const int earlier = claimsSent().size();
        {
            const http::HeldReplies held(row().path);
            claim(2);
            EXPECT_EQ(claimsSent().size() - earlier, 1)
                << "one at a time: the second waits for the first, or is dropped";
        }
        game.wait(2);
        EXPECT_EQ(paid(), 1);
        ASSERT_GT(claimsSent().size(), earlier);
        replay(claimsSent()[earlier]);
        EXPECT_EQ(paid(), 1);
        game.wait(1);
        EXPECT_EQ(goods() - before, once());
    }

    std::string answerFront(const std::string& request) {
        const auto pass = [&](const std::string& sent) {
            return asFrom(front.url(), real->port(), relay(real->port(), sent));
        };
        const std::lock_guard lock(spoiling);
        const bool record = isRecordUpload(request);
        const int before = recordsSeen;
        if (record) ++recordsSeen;
        switch (spoil) {
        case Spoil::Nothing:
            return pass(request);
        case Spoil::TheMarks:
            return before > 0 || isMark(request) ? OddServer::hangUp : pass(request);
        case Spoil::FromTheRecord:
            return before > 0 || record ? OddServer::hangUp : pass(request);
        case Spoil::TheRecords:
            return record ? OddServer::hangUp : pass(request);
        case Spoil::TheFirstRecordLate: {
            if (!record || before > 1) return pass(request);
            if (before == 0) {
                lateRecord = request;
                return OddServer::hangUp;
            }
            const std::string reply = pass(request);
            pass(lateRecord);
            return reply;
        }
        }
        return pass(request);
    }
    /// For the games that run until the next call.
    void spoilRequests(Spoil how) {
        const std::lock_guard lock(spoiling);
        spoil = how;
        recordsSeen = 0;
        lateRecord.clear();
    }

    /// Moves the account to a place of its own, with a server of its own, as if the test began there.
    void beginIn(const std::string& place) {
        root = dataFolder::path() / place;
        database = root / "claims.db";
        folder = root / "player";
        secondFolder = root / "second";
        secondLogin = root / "second-login";
        std::filesystem::create_directories(root);
        real.reset();
        real.emplace(standInOptions(database, withTestPatch(row().patch)));
    }

    /// In a game of its own: the first folder claims, and its answer is lost with it, as the server pays.
    /// The server holds a copy of its record, as an account that has played at that level would.
    [[noreturn]] void loseTheAnswer() {
        Driver& game = start();
        PlayerUtils::playerSaveOnline(DataLoader::player);
        game.wait(1);
        noteGoods();
        claimAndEndAsTheServerPays(game);
    }
    /// Claims, and ends this game once the server has paid and before the game has its answer: nothing runs that
    /// could save the reply.
    [[noreturn]] void claimAndEndAsTheServerPays(Driver& game) {
        const http::HeldReplies held(row().path);
        claim();
        // Without a book the server's act cannot be seen; the request goes in lockstep.
        if (row().paidSql)
            game.waitUntil([&] { return paid() > 0; }, "the server to pay the claim", 5);
        else
            game.wait(1);
        game.wait(0.2f);
        endProcess(EXIT_SUCCESS);
    }

    /// The server's copy of the account's record, if it has one.
    std::optional<server::Row> serversCopy() const {
        return server::Database(database).first("SELECT * FROM profiles WHERE userdata != ''");
    }
    /// How many of the claim's goods the server's copy holds, if the copy carries such goods.
    std::optional<int> heldByCopy() const {
        if (row().goodsInSave) return std::nullopt;
        const auto copy = serversCopy();
        return copy ? inServersCopy(row().marker, *copy) : std::nullopt;
    }

    /// The answer to the first folder's claim is lost; `fault` befalls the install that takes its goods in; then a
    /// fresh reinstall must hold them once, and the server's copy with it. Goods that the copy does not carry stay in
    /// the folder that took them in: the fresh reinstall is given them at most once, and none once a record that took
    /// them in has reached the server, and the two together hold them at least once.
    void expectHeldOnce(const RecordFault& fault) {
        beginIn(fault.name);
        const auto inGame = [&](const char* what, const std::function<void()>& play) {
            if (runJobs(1, 1, [&](int) { play(); }) == 0) return true;
            ADD_FAILURE() << "with " << fault.name << ": " << what << " failed";
            return false;
        };
        if (!inGame("the claim", [&] { loseTheAnswer(); })) return;
        // As much as the account holds apart from the claim.
        const std::optional<int> before = heldByCopy();
        const std::filesystem::path baseFile = root / "held-apart";
        files::write(baseFile, toText(before.value_or(0)));
        // What the install that took the goods in holds of those that the copy does not carry.
        const std::filesystem::path tookInFile = root / "took-in";
        const bool inCopy = before.has_value();
        const auto expectHeld = [&](const char* who, int held, int apart) {
            if (held != apart + once())
                fail("with {}, {} holds {} of the goods beside the {} it held apart from the claim, where {} are due",
                     fault.name, who, held - apart, apart, once());
        };

        spoilRequests(fault.spoil);
        const bool taken = inGame("the install that takes the goods in", [&] {
            if (fault.claimedAgain) {
                start(false);
                try {
                    again();
                } catch (const Error& refused) {
                    if (std::string_view(refused.what()).find("the game logged an error") != std::string_view::npos)
                        throw;
                }
                game->wait(4);
                files::write(tookInFile, toText(goods() - prefs::getInt(beforeKey)));
                return;
            }
            if (fault.diskFills) {
                static bool full = false;
                fillDiskWhen([] { return full = full || Protocal::GetUserData; });
            }
            files::write(tookInFile, toText(reinstall(secondFolder)));
        });
        spoilRequests(Spoil::Nothing);
        if (!taken) return;
        if (fault.diskFills && !inGame("its next launch, with room", [&] {
                game.emplace(DriverOptions{.dataDir = secondFolder, .server = front.url()});
                const int fresh = goods();
                game->run("home\nwait 3", row().name);
                if (game->isShown("tsfg")) game->run("tap dataFWQ\nwait 5", row().name);
                game->wait(2);
                files::write(tookInFile, toText(goods() - fresh));
                if (inCopy) expectHeld("the install, launched again with room,", goods(), *before);
            }))
            return;

        if (fault.olderInstall && !inGame("the older install", [&] {
                const std::filesystem::path older = root / "older";
                files::write(
                    older / "settings.json",
                    fmt::format(R"({{"deviceId": {}}})", Json::quote(trim(files::read(folder / "device-id")))));
                const int level = tryParseInt(split(serversCopy()->text("userdata"), ',')[1]).value_or(1);
                game.emplace(DriverOptions{.dataDir = older, .server = front.url()});
                game->run(row().player, row().name);
                Player player = PlayerUtils::Load();
                player.Unlocklevel = level;
                PlayerUtils::playerSave(player);
                // Its own record replaces the copy's goods with its own.
                if (inCopy) files::write(baseFile, toText(goods()));
                game->run("home\nwait 3", row().name);
                if (game->isShown("tsfg")) fail("an install at the copy's level was asked which record to keep");
                game->wait(2);
            }))
            return;

        if (fault.copyAtLevelOne) {
            List<std::string> fields = split(serversCopy()->text("userdata"), ',');
            fields[1] = "1";
            server::Database(database).change("UPDATE profiles SET userdata = ? WHERE userdata != ''",
                                              join(fields, ","));
        }

        inGame("the fresh reinstall", [&] {
            const int gained = reinstall(root / "fresh");
            if (inCopy) {
                const int apart = parseInt(trim(files::read(baseFile)));
                expectHeld("the fresh reinstall", goods(), apart);
                expectHeld("the server's copy", heldByCopy().value_or(0), apart);
            } else if (const int tookIn = parseInt(trim(files::read(tookInFile)));
                       gained < 0 || gained > (fault.recordReaches ? 0 : once()) || tookIn + gained < once()) {
                fail(
                    "with {}, the fresh reinstall gained {} of the goods of {}, and the install that took them in "
                    "holds {}",
                    fault.name, gained, once(), tookIn);
            }
            if (row().paidSql && paid() != 1) fail("with {}, the claim was paid {} times", fault.name, paid());
        });
    }

    /// Starts the server again on the same database, holding the game's account to what it stores now.
    void fillAccount() {
        const auto stored = server::Database(database).first(
            "SELECT SUM(bytes) AS bytes FROM stored_bytes WHERE sender = 'account ' || ?", account());
        nlohmann::json patch = nlohmann::json::parse(*row().patch ? row().patch : "{}");
        patch["storedBytes"]["account"] = stored->number("bytes");
        real.reset();
        real.emplace(standInOptions(database, withTestPatch(patch.dump())));
    }

    /// Where an account's server and folders lie: the test's data folder, or a place of their own in it.
    std::filesystem::path root = dataFolder::path();
    std::filesystem::path database = root / "claims.db";
    /// The game's, on disk, so that a restart finds what it saved.
    std::filesystem::path folder = root / "player";
    /// Another data folder of the same player, as after a reinstall.
    std::filesystem::path secondFolder = root / "second";
    /// Where the second folder's game leaves its token and account for the test.
    std::filesystem::path secondLogin = root / "second-login";
    std::optional<server::Server> real{std::in_place, standInOptions(database, withTestPatch(GetParam().patch))};
    /// What the front does to the requests of the games that run now; only the test's own process sets it.
    std::mutex spoiling;
    Spoil spoil = Spoil::Nothing;
    int recordsSeen = 0;
    std::string lateRecord;
    OddServer front{[this](const std::string& request) { return answerFront(request); }};
    std::optional<Driver> game;
};

}  // namespace

TEST_P(ClaimTable, AReplyThatFindsItsSceneGoneIsGrantedOnceInTheSaveWithItsRecord) {
    Driver& game = start();
    const int before = noteGoods();
    {
        const http::HeldReplies held(row().path);
        claim();
        scenes::loadText("Elsewhere", "<scene><Camera name='Camera'/></scene>");
        game.wait(0.5f);
    }
    game.wait(1);
    EXPECT_EQ(goods() - before, once());
    EXPECT_EQ(paid(), 1);
    EXPECT_FALSE(anyClaimOpen());
}

TEST_P(ClaimTable, WithTheServerStoppedNothingIsGrantedAndTheNextClaimGoesOutOnceItIsBack) {
    const bool atNextLaunch = std::string_view(row().retry) == nextLaunch;
    const int failures = runJobs(atNextLaunch ? 2 : 1, 1, [&](int run) {
        Driver& game = start(run == 0);
        if (run == 0) {
            const int before = noteGoods();
            const std::string server = std::exchange(Protocal::URL, "http://127.0.0.1:1/");
            claim();
            game.wait(2);
            if (goods() != before || paid() != 0)
                fail("with no server, {} granted and {} paid", goods() - before, paid());
            Protocal::URL = server;
            if (atNextLaunch) return;
            if (*row().retry)
                game.run(row().retry, row().name);
            else
                claim();
        } else {
            again();
        }
        game.wait(2);
        const int before = prefs::getInt(beforeKey);
        if (goods() - before != once() || paid() != 1 || anyClaimOpen())
            fail("once the server was back, the claim was paid {} times and granted {} of {}{}", paid(),
                 goods() - before, once(), anyClaimOpen() ? ", and is still open" : "");
    });
    EXPECT_EQ(failures, 0);
}

TEST_P(ClaimTable, AClaimThatTheServerHasNoRoomForGrantsNothingAndSaysWhy) {
    Driver& game = start();
    const int before = noteGoods();
    fillAccount();
    const int earlier = claimsSent().size();
    claim();
    game.wait(2);
    ASSERT_GT(claimsSent().size(), earlier);
    EXPECT_THAT(shownNotice(), testing::HasSubstr("服务器存储空间已满，拒绝了这次领取。"));
    EXPECT_THAT(files::read(folder / "log.txt"), testing::HasSubstr("the server refused a claim"));
    EXPECT_EQ(goods(), before);
    EXPECT_EQ(paid(), 0);
}

TEST_P(ClaimTable, ARepeatIsRefusedWhetherTappedTwiceOrSentAgainByHand) {
    expectRepeatRefused();
}

TEST_P(ClaimTable, TheServerActsOnlyForTheTokensOwnPlayer) {
    Driver& game = start();
    noteGoods();
    const auto [token, other] = otherPlayer();
    const int earlier = claimsSent().size();
    claim();
    game.wait(2);
    ASSERT_GT(claimsSent().size(), earlier);
    ASSERT_EQ(paid(), 1);
    replay(claimsSent()[earlier], token);
    EXPECT_EQ(paid(), 1) << "nothing more for the player of the form's other fields";
    EXPECT_LE(paid(other), 1) << "and no more than one claim for the token's own";
}

TEST_P(ClaimTable, ARestartBetweenTheServersGrantAndTheSaveOfItsReplyGrantsOnce) {
    const int failures = runJobs(2, 1, [&](int run) {
        Driver& game = start(run == 0);
        if (run == 0) {
            noteGoods();
            claimAndEndAsTheServerPays(game);
        }
        again();
        game.wait(4);
        const int before = prefs::getInt(beforeKey);
        if (goods() - before != once() || paid() != 1)
            fail("the claim was paid {} times and granted {} of {}", paid(), goods() - before, once());
    });
    EXPECT_EQ(failures, 0);
}

TEST_P(ClaimTable, ASecondFolderOfTheAccountGetsNothingOfAClaimTheFirstHasMade) {
    const int failures = runJobs(2, 1, [&](int run) {
        if (run == 0) {
            Driver& game = start();
            noteGoods();
            claim();
            game.wait(2);
            if (paid() != 1) fail("the first folder's claim was paid {} times", paid());
            return;
        }
        files::write(secondFolder / "settings.json",
                     fmt::format(R"({{"deviceId": {}}})", Json::quote(trim(files::read(folder / "device-id")))));
        game.emplace(DriverOptions{.dataDir = secondFolder, .server = front.url()});
        // A fresh folder takes the server's copy by itself, unless it is asked which to keep.
        game->run("home\nwait 3", row().name);
        if (game->isShown("tsfg")) game->run("tap dataFWQ\nwait 5", row().name);
        files::write(secondLogin, Protocal::token() + "\n" + account());
        const int before = goods();
        std::string refused;
        try {
            game->run(row().ready, row().name);
            claim();
        } catch (const Error& failure) {
            refused = failure.what();
            if (refused.find("the game logged an error") != std::string::npos) throw;
        }
        if (row().offeredAgain && !refused.empty()) fail("the second folder could not claim: {}", refused);
        if (!row().offeredAgain && refused.empty()) fail("the second folder was offered the claim again");
        game->wait(2);
        if ((!row().shownAgain && goods() != before) || (row().paidSql && paid() != 1))
            fail("the second folder was granted {} more of {}, and the claim paid {} times", goods() - before, once(),
                 row().paidSql ? paid() : 1);
    });
    ASSERT_EQ(failures, 0);

    // A's claim, sent by hand under B's session, pays nothing more either.
    if (!row().paidSql) return;
    const List<std::string> login = split(files::read(secondLogin), '\n');
    ASSERT_FALSE(claimsSent().empty());
    replay(claimsSent()[0], login[0]);
    EXPECT_EQ(paid(login[1]), 1);
}

TEST_P(ClaimTable, AReinstallGetsWhatALostAnswerLeftOpenOnceAndTheOldFolderNothingTwice) {
    const std::filesystem::path thirdFolder = dataFolder::path() / "third";
    const int failures = runJobs(4, 1, [&](int run) {
        switch (run) {
        case 0:
            // The first folder is not launched again until the end.
            loseTheAnswer();
        case 1:
        case 2: {
            const int gained = reinstall(run == 1 ? secondFolder : thirdFolder);
            const int expected = run == 1 ? once() : 0;
            if (gained != expected || (row().paidSql && paid() != 1))
                fail("the {} reinstall gained {} of the goods where {} were due, and the claim was paid {} times",
                     run == 1 ? "first" : "second", gained, expected, row().paidSql ? paid() : 1);
            return;
        }
        default: {
            start(false);
            // What a reinstall took in may leave nothing to ask for again here: the server's sign-ins, say, which every
            // load brings.
            try {
                again();
            } catch (const Error& refused) {
                if (std::string_view(refused.what()).find("the game logged an error") != std::string_view::npos) throw;
            }
            game->wait(4);
            const int gained = goods() - prefs::getInt(beforeKey);
            if (gained < 0 || gained > once() || (row().paidSql && paid() != 1))
                fail("the first folder, launched again, holds {} of the goods of {}, and the claim was paid {} times",
                     gained, once(), row().paidSql ? paid() : 1);
        }
        }
    });
    EXPECT_EQ(failures, 0);
}

TEST_P(ClaimTable, WhateverBefallsTheRecordThatTookInALostAnswerTheAccountHoldsItsGoodsOnce) {
    for (const RecordFault& fault : recordFaults) expectHeldOnce(fault);
}

const auto rowName = [](const testing::TestParamInfo<ClaimRow>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(EveryClaim, ClaimTable, testing::ValuesIn(rows), rowName);

// Every kind of claim is played through by a row of the table, and every row's claim is of a kind.
TEST(ClaimKinds, EachHasARowOfTheClaimTable) {
    std::set<std::string> ofRows;
    for (const ClaimRow& row : rows) {
        const Protocal::ClaimKind* kind = Protocal::claimKindOf(row.kind);
        EXPECT_TRUE(kind && kind->prefix() == row.kind) << row.name << " plays claims of no kind \"" << row.kind << '"';
        ofRows.insert(row.kind);
    }
    for (const Protocal::ClaimKind* kind : Protocal::claimKinds())
        EXPECT_TRUE(ofRows.contains(kind->prefix())) << "no row plays the claims of \"" << kind->prefix() << '"';
}
