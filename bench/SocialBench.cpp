// The social panel's lists as a hostile server fills them: thousands of entries, and names far longer than the game
// lets a player choose.

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Scenario.h"
#include "Stage.h"
#include "drive/Home.h"
#include "support/ForgingServer.h"
#include "support/StandIn.h"

namespace {

double statusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    fail("the kernel does not tell the {} of this process", field);
}

/// The time from the tap until the list has been drawn, how far the process's peak rose above what it held before, and
/// how many rows the list made.
void measure(Stage& stage, const std::string& name, const std::string& tap, const std::string& content,
             Scenario::Figures& figures) {
    malloc_trim(0);
    // Writing 5 starts the peak again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusKilobytes("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    stage.game.run("tap " + tap);
    const Ref<Object> rows = stage.game.find(content);
    stage.game.waitUntil([&] { return rows->activeInTree() && rows->childCount() > 0; }, "the list's rows");
    stage.game.step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    figures[name + "_ms"] = took.count();
    figures[name + "_peak_mb"] = (statusKilobytes("VmHWM:") - before) / 1024;
    figures[name + "_rows"] = rows->childCount();
}

/// The stand-in's database, which goes with the scenario.
struct Database {
    ~Database() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("orchard-bench-{}.db", getpid());
};

/// A player of level 21 at home, with the social panel open on its first tab.
void openSocialPanel(Stage& stage) {
    storePlayerAt(21, 5);
    enterHome(stage.game);
    stage.game.wait(1);
    stage.dismissWelcome();
    // Every frame is drawn, as in a window.
    stage.drawEvery = 1;
    stage.game.run("tap bottomIcon/Social\nwait 1");
}

Scenario::Figures openLists(int friends, int messages, int nameLength, const std::string& figure) {
    const Database database;
    const server::Server real(standInOptions(database.path, withTestPatch("")));
    const std::string name = forged::longName(nameLength);
    const ForgingServer hostile(real.port(), {{"getfriends", forged::friendList(std::vector(friends, name))},
                                              {"getmessage", forged::messages(std::vector(messages, name))}});
    Stage stage(Stage::usual, hostile.url());
    openSocialPanel(stage);
    Scenario::Figures figures;
    measure(stage, figure + "_messages", "Friend/Tabs/Blue2", "FriendMessageContent/List/Viewport/Content", figures);
    measure(stage, figure + "_friends", "Friend/Tabs/Blue1", "FriendListContent/List/Viewport/Content", figures);
    return figures;
}

/// A mailbox of `mails` mails whose titles, senders and texts are `textLength` characters long, as a data file could
/// send every new account.
Scenario::Figures openMailbox(int mails, int textLength) {
    const Database database;
    const std::string text = forged::longName(textLength);
    nlohmann::json list = nlohmann::json::array();
    for (int k = 0; k < mails; ++k)
        list.push_back({{"title", text}, {"sendername", text}, {"content", text}, {"param", k % 2 ? "1001_10" : ""}});
    const server::Server real(standInOptions(database.path, withTestPatch(nlohmann::json{{"mails", list}}.dump())));
    Stage stage(Stage::usual, real.url());
    openSocialPanel(stage);
    Scenario::Figures figures;
    measure(stage, "mail_list", "Friend/Tabs/Blue3", "SystemMailContent/content", figures);
    return figures;
}

/// One mail whose title, sender and text are a megabyte each: the mailbox tab, and the mail opened from it.
Scenario::Figures openHugeMail() {
    const Database database;
    const std::string text = forged::longName(1 << 20);
    const nlohmann::json mail{{"title", text}, {"sendername", text}, {"content", text}, {"param", "1001_10"}};
    const server::Server real(standInOptions(database.path, withTestPatch(nlohmann::json{{"mails", {mail}}}.dump())));
    Stage stage(Stage::usual, real.url());
    openSocialPanel(stage);
    Scenario::Figures figures;
    measure(stage, "huge_mail_list", "Friend/Tabs/Blue3", "SystemMailContent/content", figures);
    // Its row has entered and stands still.
    stage.game.wait(1);
    const Ref<Object> row = stage.game.find("SystemMailContent/content")->child(0);
    measure(stage, "huge_mail_open", "SystemMailContent/content/" + row->name, "mailcontent/MailBack/propgroup",
            figures);
    figures.erase("huge_mail_list_rows");
    figures.erase("huge_mail_open_rows");
    return figures;
}

/// A server gone bad, with as long names as fit 3,000 entries into the largest reply that the game reads.
const Scenario lists("social_lists", [] { return openLists(3000, 3000, 4000, "social_lists"); });
/// A mailbox as long as the friend list above, with texts of a thousand characters.
const Scenario mailbox("mail_list", [] { return openMailbox(3000, 1000); });
/// What 40 players with names of 100,000 characters make of the lists of one they befriend and ask for energy.
const Scenario names("social_names", [] { return openLists(40, 80, 100000, "social_names"); });
const Scenario hugeMail("huge_mail", openHugeMail);

}  // namespace
