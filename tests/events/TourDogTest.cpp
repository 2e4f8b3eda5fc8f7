/*
 * Sends the dog off, brings it back and collects its reward, with the driven game talking to a
 * local server. Several tests hold back the replies to "activitytravel" to fit a second tap, a
 * change of tab or a departure from home between a request and its answer. The rule they check is
 * that a trip is sent once and a reward is paid once, even if the page that asked is gone when the
 * reply comes.
 */
#include <gmock/gmock.h>

#include "LostAnswer.h"

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/TabStrip.h"
#include "events/shared/BusyRequest.h"
#include "events/tourdog/TourDogPage.h"
#include "home/CameraMovement.h"
#include "net/protocal/TourDog.h"
#include "server/Database.h"
#include "server/Server.h"
#include "support/StandIn.h"

namespace {

/// At home at level 13, where the guide opens the dog's tab, against a server whose dog brings `reward`.
class TourDogAtHome : public testing::Test {
protected:
    // The reward is the only one on the server's list, so no draw can bring another. The default
    // "1001_77" is prop 1001 with a count of 77, which the tests see as 77 more `soap`.
    explicit TourDogAtHome(const std::string& reward = "1001_77")
        : server(std::in_place,
                 standInOptions(dataFolder::path() / "dog.db",
                                R"({"activities": {"cash": []}, "tourDog": {"rewards": [{"prop_data": ")" + reward +
                                    R"(", "weight": 1}]}})")),
          game({.server = server->url()}) {
        game.run("save 13 7\npref tourdog 1\nhome\nuntil huodonguiprefab07(Clone)/Button01\nwait 1");
    }

    std::int64_t trips() {
        return server::Database(dataFolder::path() / "dog.db")
            .first("SELECT COUNT(*) AS n FROM tourdog_trips")
            ->number("n");
    }
    /// Back home after the trip, on the dog's tab.
    void comeBackLater() {
        // Call this only after the dog has been sent off with Button01: the script ends by waiting
        // for Button02, which collects from a returned dog and appears once the clock has jumped
        // past the trip's end.
        game.run(
            "tap HDUI//Close\nwait 1\nclock +1800\nwait 1\ntap HuoDongIcon/dovvik\nuntil "
            "huodonguiprefab07(Clone)/Button02\nwait 1");
    }

    std::optional<server::Server> server;
    Driver game;
    Player& player = DataLoader::player;
};

TEST_F(TourDogAtHome, TheGuideShowsTheDogAndTwoTapsSendOneTrip) {
    EXPECT_EQ(prefs::getInt("tourdog"), 2);
    {
        // While replies are held, the first tap's request stays unanswered, so the second tap
        // meets a trip still pending. The block must end before the script waits for Button03,
        // which needs the reply.
        const http::HeldReplies held("activitytravel");
        game.tap("huodonguiprefab07(Clone)/Button01");
        game.tap("huodonguiprefab07(Clone)/Button01");
    }
    game.run("until huodonguiprefab07(Clone)/Button03\nexpect Button03/Text = 9:30回归\nwait 1.5");
    EXPECT_EQ(trips(), 1);
    // The centre is closed and opened again to show that the dog is still away on a newly opened
    // page, not just on the one that sent it.
    game.run("tap HDUI//Close\nwait 1\ntap HuoDongIcon/dovvik\nwait 1.5");
    game.run("expect Button03\nexpect not huodonguiprefab07(Clone)/Dog");
}

TEST_F(TourDogAtHome, TheCentreOpenedOnTheDogShowsItsTabChosenAndWholeFarAlongTheStrip) {
    ActivityCentre& centre = home().centre();
    const Ref<Object> tab = centre.tabNamed("6");
    ASSERT_TRUE(tab);
    EXPECT_GT(centre.strip().tabs().indexOf(tab), 4) << "the strip's first tabs would show anyway";
    EXPECT_TRUE(tab->at("Yellow")->active());
    const auto onScreen = [](const Ref<Object>& object) {
        const Rect local = object->rect();
        // Tab and window each have their own local coordinates, so the corners are compared in
        // world space. Two opposite corners inside the window mean that the whole upright
        // rectangle is inside.
        return Rect{Vec2(object->toWorld(Vec3(local.min, 0))), Vec2(object->toWorld(Vec3(local.max, 0)))};
    };
    const Rect window = onScreen(game.find("HDUI/Bcak/ScrollView")), shown = onScreen(tab->at("Yellow"));
    EXPECT_TRUE(window.contains(shown.min) && window.contains(shown.max));
}

TEST_F(TourDogAtHome, ACollectedRewardIsGrantedOnItsReplyWhenHomeIsLeftAtOnce) {
    game.run("tap huodonguiprefab07(Clone)/Button01\nwait 1");
    comeBackLater();
    const int coins = player.soap;
    {
        const http::HeldReplies held("activitytravel");
        game.tap("huodonguiprefab07(Clone)/Button02");
        // Home is left while the reply is still held, so the grant cannot depend on the page that
        // asked for it.
        game.run("wait 0.2\nlevel 1");
    }
    game.run("wait 1");
    EXPECT_EQ(player.soap, coins + 77);
    // Loading the player afresh shows that the reward reached the save and not only the player in
    // memory.
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 77);
    EXPECT_FALSE(Protocal::tourDogCollect().busy());
}

TEST_F(TourDogAtHome, TwoTapsOnTheReturnedDogCollectOnce) {
    game.run("tap huodonguiprefab07(Clone)/Button01\nwait 1");
    comeBackLater();
    const int coins = player.soap;
    {
        const http::HeldReplies held("activitytravel");
        // The first tap closes the centre: the second comes in the same frame.
        Button& button = *game.find("huodonguiprefab07(Clone)/Button02")->require<Button>();
        // Both calls use the reference found before the first one, with no lookup or frame between
        // them; a search after the centre has closed could miss the button.
        button.onClick.invoke();
        button.onClick.invoke();
        EXPECT_TRUE(Protocal::tourDogCollect().busy()) << "the collection waits on its reply";
    }
    // A second collection would bring the pop-up back after Take, or add another 77 to the
    // balance.
    game.run("wait 1\nuntil getProp\ntap getProp//Take\nwait 1.5\nexpect not getProp");
    EXPECT_EQ(player.soap, coins + 77);
    EXPECT_FALSE(Protocal::tourDogCollect().busy());
}

TEST_F(TourDogAtHome, ACollectionAnsweredAfterTheCentreHasShutRebuildsThePageBehindIt) {
    game.run("tap huodonguiprefab07(Clone)/Button01\nwait 1");
    comeBackLater();
    {
        const http::HeldReplies held("activitytravel");
        // The wait lets the centre finish closing before the end of the block lets the answer
        // through.
        game.run("tap huodonguiprefab07(Clone)/Button02\nwait 2\nexpect not HDUI");
    }
    game.run("wait 1\nuntil getProp\ntap getProp//Take\nwait 1.5\ntap HuoDongIcon/dovvik\nwait 1.5");
    // Button01 and the dog together are the page's state before a trip, so the collected one no
    // longer shows as waiting.
    game.run("expect huodonguiprefab07(Clone)/Button01\nexpect huodonguiprefab07(Clone)/Dog");
}

TEST_F(TourDogAtHome, ARewardWhoseAnswerWasLostIsPaidOnceByTheNextStateQuery) {
    game.run("tap huodonguiprefab07(Clone)/Button01\nwait 1");
    comeBackLater();
    const int coins = player.soap;
    LostAnswer collection("tourdog collect 31");
    collection.send("activitytravel", [&] { game.run("tap huodonguiprefab07(Clone)/Button02\nwait 0.2"); });
    game.run("wait 1\nuntil getProp\ntap getProp//Take\nwait 1.5");
    ASSERT_EQ(player.soap, coins + 77);
    EXPECT_FALSE(collection.open());
    collection.forget(player.soap, coins);
    // The first query may settle the lost reward; the second shows that it is not paid again, as
    // the balance must stay 77 above the start.
    for (int query = 0; query < 2; ++query) {
        TourDogPage::askAll();
        game.wait(1);
    }
    EXPECT_EQ(player.soap, coins + 77);
    EXPECT_FALSE(collection.open());
}

TEST_F(TourDogAtHome, AStateReplyForATabLeftMeanwhileBuildsNoPage) {
    {
        const http::HeldReplies held("activitytravel");
        // The dog's tab lies past the edge of the strip; the guide reaches it the same way.
        TabStrip::button(home().centre().tabNamed("6"))->require<Button>()->onClick.invoke();
        // The order matters: the dog's tab asks for its state first, and its reply is still held
        // when this tab takes its place. Once released, that reply must leave the page of tab 4
        // standing.
        TabStrip::button(home().centre().tabNamed("4"))->require<Button>()->onClick.invoke();
        game.wait(0.3f);
    }
    game.run("wait 1\nexpect huodongui/huodonguiprefab05(Clone)\nexpect not huodonguiprefab07(Clone)");
}

class EmptyTrip : public TourDogAtHome {
protected:
    EmptyTrip() : TourDogAtHome("") {}
};

TEST_F(EmptyTrip, ShowsTheNoRewardPopUpAndPaysNothing) {
    game.run("tap huodonguiprefab07(Clone)/Button01\nwait 1");
    comeBackLater();
    const int coins = player.soap;
    // The pop-up is delayed: it must be absent 0.2 after the tap and present by 0.6.
    game.run("tap huodonguiprefab07(Clone)/Button02\nwait 0.2\nexpect not norewardui\nwait 0.4\nexpect norewardui");
    game.run("expect not getProp\ntap norewardui//OK\nwait 0.5\nexpect not norewardui");
    EXPECT_EQ(player.soap, coins);
}

}  // namespace
