// What a running game acts on: levels, saved strings and server replies.

#include "board/level/DesignRules.h"
#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "core/DataLoader.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Replies.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "net/protocal/VersionServer.h"
#include "store/Catalogue.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/IAPManager.h"
#include "store/purchase/Purchase.h"

namespace {

using fuzzedReplies::game;

/// A scene costs a hundred times as much as parsing does, so only some inputs get one.
bool deservesScene(const std::string& input) {
    // Hashing the text, rather than counting calls, makes the choice depend on the input alone:
    // within a run, the same input either gets its scene each time or never does.
    return std::hash<std::string>()(input) % 16 == 0;
}

// A level is its texts, apart by form feeds, each under its name. The level's own comes first.

List<std::string> levelSeeds() {
    // Texts are grouped by folder, so a level and its companions share one seed. Within it they
    // keep the order in which files::under returned them, and playLevel takes the first one's name
    // as the level to read.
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
        // When two texts have the same name the first one stays, since emplace leaves an existing
        // entry alone.
        texts.emplace(text.head, text.body);
    }
    const std::string name = HeadedInput(input).head;
    // The list of faults is dropped on purpose: a level that breaks the design rules is an
    // ordinary input here, and reading and checking it is the whole exercise.
    DesignRules::faultsOf(LevelFile::read(Bundle(texts), name));
    if (!deservesScene(input)) return;

    // The script below names a fixed level, so whatever name the input chose is copied to this one
    // first.
    texts["fuzzed"] = texts[name];
    LevelSource::use(Bundle(texts));
    // The first call builds the driver. Doing that before the seed is set keeps anything the
    // building draws from shifting the numbers that the script gets.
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
        // The timed booster and the receipt go into the player before it is saved, so that their
        // text formats are in the seeds for mutations to work on.
        boosterStock::grantTimed(DataLoader::player, BoosterKind::Six, 2, 30);
        DataLoader::player.IosReceipt.add("receipt\t1001_600\t600\torder");
        PlayerUtils::playerSave(DataLoader::player);
        SceneConfigurationUtils::SceneConfigurationSave(DataLoader::MySceneData);
        // PrefsFile reads the file itself, so the values must be committed before the loop below
        // looks for their keys.
        prefs::commit();
        List<std::string> lines;
        // Only the key comes from the file; its text comes from the open store, and the bare
        // dereference relies on the store having that key.
        for (const auto& [key, value] : PrefsFile(file).read()) lines.add(key + '=' + *prefs::asText(key));
        seeds.add(join(lines, "\n"));
    }
    prefs::close();
    return seeds;
}

void loadSave(const std::string& input) {
    game();
    // Most inputs never run a scene, so the tables are loaded here if nothing has done it yet.
    // They then serve the later inputs too.
    if (DataLoader::MyData.empty()) GameTables::loadPackagedTables();
    prefs::removeAll();
    for (const std::string& line : split(input, '\n')) {
        // The first equals sign splits the line, so a value may hold more of them. A line without
        // one becomes both key and value: "coins" gives find npos, npos + 1 wraps to 0, and both
        // substrings are "coins".
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        // A line does not say which type its value had. Text that parses as a number, such as
        // "600", is stored as an int even if the save held it as a string.
        if (const std::optional<int> number = tryParseInt(value))
            prefs::setInt(key, *number);
        else
            prefs::setString(key, value);
    }
    DataLoader::MySceneData = SceneConfigurationUtils::SceneConfigurationLoad();
    DataLoader::reloadPlayer();
    // The result is dropped; writing the player out again shows whether odd values that loaded can
    // also be saved.
    DataLoader::player.ToSaveString();
    if (deservesScene(input)) game().run("house\nwait 1");
}

// A reply is the name of a request, then the body that it gets.

const FuzzedRequests requests = {
    {"channel", Protocal::GetVersionByChannel},
    {"address", [] { Protocal::GetLoginVersionServel(ServerType::Production); }},
    {"relogin", Protocal::LoginGetURL},
    {"notice", Protocal::GetSystemNotice},
    {"login", Protocal::LoginToGS},
    {"date", [] { Protocal::LoadServerdatetime(); }},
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

/// Few replies of the stand-in carry goods unless something has been bought.
const char* const repliesWithGoods[] = {
    R"(orders
{"Error":0,"Data":[{"subject":"store.newbie","prop_data":"1001_800,1008_5,1011_30,1018_30"}]})",
    R"(receipt
{"Error":0,"PropData":"1002_1,1021_1","Receipt":"receipt","Transactionid":"1","Price":"6","PropId":"store.monthcard1"})",
    R"(update
{"Error":0,"Data":"1001_500"})",
};

// Recording yields one seed for each request, in the order of their names, and the replies with
// goods follow. A request such as "orders" therefore has two seeds.
List<std::string> replySeeds() {
    List<std::string> seeds = fuzzedReplies::recorded(requests);
    for (const char* reply : repliesWithGoods) seeds.add(reply);
    return seeds;
}

void takeReply(const std::string& input) {
    fuzzedReplies::take(requests, input);
}

// Nothing else here refers to these objects; FuzzTarget::named finds them by their first argument.
const FuzzTarget levels("levels", levelSeeds, playLevel);
const FuzzTarget saves("saves", saveSeeds, loadSave);
const FuzzTarget replies("replies", replySeeds, takeReply);

}  // namespace
