// What a running game acts on: levels, saved strings and server replies.
#include <mutex>

#include "board/level/DesignRules.h"
#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "core/DataLoader.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "fuzz/FuzzTarget.h"
#include "net/Settings.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "net/protocal/VersionServer.h"
#include "server/Server.h"
#include "soak/Relay.h"
#include "store/Catalogue.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/IAPManager.h"
#include "store/purchase/Purchase.h"
#include "support/OddServer.h"

namespace {

/// Offline, so that no input can make it send anything anywhere. It is never destroyed: statics go in any order.
Driver& game() {
    Settings::offline = true;
    static Driver* const driver = new Driver({.failOnErrors = false});
    return *driver;
}

/// A scene costs a hundred times as much as parsing does, so only some inputs get one.
bool deservesScene(const std::string& input) {
    return std::hash<std::string>()(input) % 16 == 0;
}

// A level is its texts, apart by form feeds, each under its name. The level's own comes first.

List<std::string> levelSeeds() {
    std::map<std::filesystem::path, List<std::string>> textsByFolder;
    for (const std::filesystem::path& file : files::under(content::sourceDir() / "levels", ".txt"))
        textsByFolder[file.parent_path()].add(file.stem().string() + '\n' + files::read(file));
    List<std::string> seeds;
    for (const auto& [folder, texts] : textsByFolder) seeds.add(join(texts, "\f"));
    return seeds;
}

void playLevel(const std::string& input) {
    Bundle::Texts texts;
    for (const std::string& piece : split(input, '\f')) {
        const HeadedInput text(piece);
        texts.emplace(text.head, text.body);
    }
    const std::string name = HeadedInput(input).head;
    DesignRules::faultsOf(LevelFile::read(Bundle(texts), name));
    if (!deservesScene(input)) return;

    texts["fuzzed"] = texts[name];
    LevelSource::use(Bundle(texts));
    game();
    rng::seed(1);
    game().run("intro fuzzed\nwait 4\nswap 4 4 4 5\nswap 3 3 4 3\nwait 1");
}

// A save is lines of KEY=VALUE.

List<std::string> saveSeeds() {
    const std::filesystem::path file = dataFolder::path() / "prefs.db";
    prefs::open(file);
    List<std::string> seeds;
    for (const char* script : {"house", "house 30 20", "house 105 104"}) {
        game().run(script);
        boosterStock::grantTimed(DataLoader::player, BoosterKind::Six, 2, 30);
        DataLoader::player.IosReceipt.add("receipt\t1001_600\t600\torder");
        PlayerUtils::playerSave(DataLoader::player);
        SceneConfigurationUtils::SceneConfigurationSave(DataLoader::MySceneData);
        prefs::commit();
        List<std::string> lines;
        for (const auto& [key, value] : PrefsFile(file).read()) lines.add(key + '=' + *prefs::asText(key));
        seeds.add(join(lines, "\n"));
    }
    prefs::close();
    return seeds;
}

void loadSave(const std::string& input) {
    game();
    if (DataLoader::MyData.empty()) GameTables::loadPackagedTables();
    prefs::removeAll();
    for (const std::string& line : split(input, '\n')) {
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (const std::optional<int> number = tryParseInt(value))
            prefs::setInt(key, *number);
        else
            prefs::setString(key, value);
    }
    DataLoader::MySceneData = SceneConfigurationUtils::SceneConfigurationLoad();
    DataLoader::reloadPlayer();
    DataLoader::player.ToSaveString();
    if (deservesScene(input)) game().run("house\nwait 1");
}

// A reply is the name of a request, then the body that it gets.

const std::map<std::string, void (*)()> requests = {
    {"channel", Protocal::GetVersionByChannel},
    {"address", [] { Protocal::GetLoginVersionServel(ServerType::Production); }},
    {"relogin", Protocal::LoginGetURL},
    {"notice", Protocal::GetSystemNotice},
    {"login", Protocal::LoginToGS},
    {"date", Protocal::LoadServerdatetime},
    {"profile", Protocal::LoadProfile},
    {"upload", [] { Protocal::UploadPlayerData(DataLoader::player); }},
    {"goods", Protocal::GetStoreGoods},
    {"limited", Protocal::GetShopTimeLimit},
    {"newbie", Protocal::GetShopNewMember},
    {"continue", Protocal::GetShopGamePlayOn},
    {"card", Protocal::GetShopMonthCard},
    {"held card", Protocal::GetUserMonthCard},
    {"order", [] { Protocal::BuyPropBegin(1); }},
    {"orders", Protocal::GetPurchaseToGS},
    {"receipt", [] { Protocal::IosPayCheck("receipt", "1001_600", 600, Protocal::ReceiptCheck::Resent); }},
    {"energy", [] { Protocal::GetJiInfiniteTime(30, wallclock::now()); }},
    {"update", Protocal::GetGengxinReward},
};

/// Lets only that request out. Those that follow from its reply, which may name any address, fail unsent.
void send(const std::string& request, const std::string& serverUrl) {
    Settings::versionHost = serverUrl;
    Protocal::URL = serverUrl + '/';
    Protocal::QDSX = false;
    while (!http::isIdle()) http::pump();
    http::setOffline(false);
    requests.at(request)();
    http::pump();
    http::setOffline(true);
}

/// Few replies of the stand-in carry goods unless something has been bought.
const char* const repliesWithGoods[] = {
    R"(orders
{"Error":0,"Data":[{"subject":"store.newbie","prop_data":"1001_800,1008_5,1011_30,1018_30"}]})",
    R"(receipt
{"Error":0,"PropData":"1002_1,1021_1","Receipt":"receipt","Transactionid":"1","Price":"6","PropId":"store.monthcard1"})",
    R"(update
{"Error":0,"Data":"1001_500"})",
};

List<std::string> replySeeds() {
    const server::Server real({.dataFile = content::sourceDir() / "server/server.json",
                               .files = content::packagedDir(),
                               .clock = wallclock::unixMilliseconds});
    std::mutex mutex;
    std::string last;
    const OddServer recorder([&](const std::string& request) {
        const std::lock_guard lock(mutex);
        return last = relay(real.port(), request);
    });
    game().run("house 30 20");
    for (const char* request : {"login", "upload"}) send(request, recorder.url());

    List<std::string> seeds;
    for (const char* reply : repliesWithGoods) seeds.add(reply);
    for (const auto& [name, request] : requests) {
        send(name, recorder.url());
        const std::lock_guard lock(mutex);
        seeds.add(name + '\n' + last.substr(last.find("\r\n\r\n") + 4));
    }
    return seeds;
}

void takeReply(const std::string& input) {
    const HeadedInput reply(input);
    if (!requests.contains(reply.head)) fail("there is no such request");
    static int taken = 0;
    // Now and then afresh, or what the replies have opened and granted would pile up.
    if (taken++ % 200 == 0) {
        prefs::removeAll();
        game().run("house 30 20");
    }
    const OddServer server([&](const std::string&) { return OddServer::ok(reply.body); });
    Protocal::setToken("token");
    Protocal::settleProfile();
    send(reply.head, server.url());
    game().step(3);
}

const FuzzTarget levels("levels", levelSeeds, playLevel);
const FuzzTarget saves("saves", saveSeeds, loadSave);
const FuzzTarget replies("replies", replySeeds, takeReply);

}  // namespace
