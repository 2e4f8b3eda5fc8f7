#include "drive/Command.h"
#include "drive/Home.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "platform/DataBaseLoad.h"
#include "platform/desktop/StandInHost.h"
#include "platform/host/EventObj.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "platform/launch/SystemNotice.h"

namespace {

void goThroughLaunch(Driver& game, const Arguments&) {
    const auto hasLeft = [] { return scenes::current() == "Load" || scenes::current() == "MapScene"; };
    const auto noticeShows = [&] { return game.isShown("systemnotice"); };
    const auto canStart = [&] { return game.isShown("StartButton"); };

    // Any of the three may come first, so all are awaited together; waiting for the button alone
    // would time out when the game starts by itself.
    game.waitUntil([&] { return noticeShows() || canStart() || hasLeft(); }, "the login choice", 60);
    // The notice is closed before the button is looked for, as both may be up at once. The half
    // second gives the panel time to settle before the tap.
    if (noticeShows()) {
        game.wait(0.5f);
        game.tap("systemnotice//Close");
    }
    // A saved WeChat login starts the game by itself.
    if (canStart()) {
        game.wait(0.5f);
        game.tap("StartButton");
    }
    // The scene's name changes before the map is ready, hence the second wait.
    game.waitUntil([] { return scenes::current() == "MapScene"; }, "the home scene");
    waitForHome(game);
}

void scriptHost(Driver& game, const Arguments& words) {
    StandInHost& standIn = StandInHost::current();
    const std::string& verb = words.word(0);
    if (verb == "start") {
        eventObj();
        VelloqSDkCtrl::Init();
        VelloqSDkCtrl::InitCSJAd();
    } else if (verb == "remove" && words.word(1) == "all") {
        // Tested before the removal of one method, so "all" can't be used as a method's name here.
        standIn.methods.clear();
    } else if (verb == "remove") {
        // Removing nothing is an error, so that a misspelt name doesn't pass unnoticed.
        if (standIn.methods.erase(words.word(1)) == 0) fail("the host has no such method");
    } else if (verb == "choose" && words.size() == 2) {
        // Without a button the scripted choice is dropped; with one, it replaces any earlier
        // choice for that method.
        standIn.scriptedChoices.erase(words.word(1));
    } else if (verb == "choose") {
        standIn.scriptedChoices[words.word(1)] = words.word(2);
    } else if (verb == "answer") {
        // The text may be left out and is then empty. The step lets the game run on after the
        // answer.
        host::answer(words.word(1), words.size() > 2 ? words.word(2) : "");
        game.step();
    } else if (verb == "calls") {
        // The bracket makes the whole name count: "calls pay" prints "pay(5)" but not "payAll(5)".
        for (const std::string& call : standIn.calls)
            if (words.size() == 1 || call.starts_with(words.word(1) + "(")) game.print(call);
    } else {
        fail("the host does not know \"{}\"", verb);
    }
}

/// As if the version server had published this one notice; "\n" in the text breaks a line.
void publishNotice(Driver& game, const Arguments& words) {
    // The data object may not exist yet, so it is tested before its flag. A notice is delivered
    // only once loading is done.
    game.waitUntil([] { return DataBaseLoad::Data && DataBaseLoad::Data->LoadingDone; }, "the end of loading", 60);
    // The first word is the title and all the others are the text.
    SystemNotice::deliver({{words.word(0), replace(words.rest(1), "\\n", "\n")}});
    game.step();
}

const DriverCommand homeCommand("home", "goes through launch and login to the home scene", goThroughLaunch);

const DriverCommand noticeCommand("notice TITLE TEXT", "at the launch, opens the notice panel with that notice",
                                  publishNotice);

const DriverCommand hostCommand(
    "host start|remove METHOD|remove all|choose METHOD [BUTTON]|answer CALLBACK [TEXT]|calls [METHOD]",
    "readies payments and adverts without the launch; drops methods; answers a method's panel unseen, or no longer; "
    "calls the game back; prints the latest calls",
    scriptHost);

}  // namespace
