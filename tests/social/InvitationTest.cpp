/*
 * Drives the invitation window of a running game: its row of invitees, each with a reward to
 * claim, and its chests, which open when due and otherwise preview what they hold. The tests
 * compare the player's coins, the saved player and the shared activity record with what the window
 * shows. `open` must come first, as it waits for the record that the window is built on. The later
 * tests part a claim from its answer, by closing the window or losing the connection, and check
 * that the coins are granted once or not at all.
 */
#include "core/player/PlayerUtils.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Invitations.h"
#include "net/protocal/Protocal.h"
#include "social/SocialFixture.h"

namespace {

using testing::ElementsAre;

class Invitation : public Social {
protected:
    // The patch is JSON laid over the server's data; the default changes nothing.
    explicit Invitation(const std::string& dataPatch = "{}") : Social(31, "wx-player", dataPatch) {}

    void open() {
        game.waitUntil([] { return Protocal::_laXinActivity.has_value(); }, "the invitations");
        game.wait(0.5f);
        // Past two icons the column folds.
        if (!game.isShown("HuoDongIcon/laxin")) game.run("tap HuoDongIcon/jiantou\nwait 0.5");
        game.run("tap HuoDongIcon/laxin\nwait 1");
    }
    Vec2 backSize(const std::string& chest) { return game.find("Previews/" + chest + "/back")->size(); }
};

TEST_F(Invitation, TheWindowListsTheInviteesClaimsEachOnceAndOpensAChestThatIsDue) {
    open();
    const Ref<Object> people = game.find("laXinPanel/People/Viewport/Content");
    EXPECT_EQ(people->childCount(), 4);
    EXPECT_EQ(people->size().x, 920);
    // Four invitees share a width of 920, 230 each, so the content stands one invitee to the left.
    EXPECT_EQ(people->anchoredPosition().x, -230);

    const int coins = player.soap;
    game.run("tap doing#2\nwait 1");  // the first is scrolled out, so that the last three show
    EXPECT_EQ(player.soap, coins + 200);
    EXPECT_TRUE(game.isShown("LaXin/Pause_UI"));
    // With its button gone, the same invitee cannot be claimed again.
    EXPECT_FALSE(people->child(1)->at("doing")->active());
    game.run("tap getProp//Take\nwait 2");
    EXPECT_FALSE(game.isShown("LaXin/Pause_UI"));
    EXPECT_EQ(Protocal::_laXinActivity->friendList[1].state, LaXinFriendData::Claimed);

    game.run("tap jiangli/3/close\nwait 1\ntap getProp//Take\nwait 2");
    EXPECT_TRUE(game.isShown("jiangli/3/open"));
    EXPECT_THAT(Protocal::_laXinActivity->stateList, ElementsAre(3));
}

TEST_F(Invitation, AChestNotYetDuePreviewsItsRewardForAMoment) {
    open();
    game.run("tap jiangli/10/close\nwait 0.2");
    EXPECT_EQ(backSize("10"), Vec2(320, 162));  // four goods
    EXPECT_EQ(game.text("Previews/10/group/4/num"), "x3");
    game.run("tap jiangli/5/close\nwait 0.2");
    // Only one preview stands at a time: tapping another chest takes the first away.
    EXPECT_FALSE(game.isShown("Previews/10"));
    // A preview is 80 wide for each good, so 160 is room for two, as 320 above is for four.
    EXPECT_EQ(backSize("5"), Vec2(160, 162));
    EXPECT_EQ(game.text("Previews/5/group/1/num"), "1.5小时");
    EXPECT_TRUE(game.isShown("Previews/5/group/1/Infinite"));
    // With the 0.2 seconds above, this is 1.5 seconds after the tap, by when the preview has gone.
    game.wait(1.3f);
    EXPECT_FALSE(game.isShown("Previews/5"));
}

TEST_F(Invitation, TheBackKeyLeavesTheHelpForTheWindowAndThenTheWindow) {
    open();
    game.run("tap laXinPanel/wenhao\nwait 1");
    ASSERT_TRUE(game.isShown("huodonghelp"));
    game.run("back\nwait 1");
    EXPECT_FALSE(game.isShown("huodonghelp"));
    EXPECT_TRUE(game.isShown("LaXin"));
    game.run("back\nwait 1");
    EXPECT_FALSE(game.isShown("LaXin"));
}

class InvitationWithAnEmptyChest : public Invitation {
protected:
    InvitationWithAnEmptyChest() : Invitation(R"({"invitation": {"levels": {"10": null}}})") {}
};

TEST_F(InvitationWithAnEmptyChest, PreviewsOneEmptySlot) {
    open();
    game.run("tap jiangli/10/close\nwait 0.2");
    // A chest without goods still gets the width of one slot and not zero.
    EXPECT_EQ(backSize("10"), Vec2(80, 162));
    EXPECT_EQ(game.find("Previews/10/back/back1")->anchoredPosition(), Vec2(-80, 0));
    EXPECT_EQ(game.find("Previews/10/group")->size(), Vec2(180, 162));
}

TEST_F(Invitation, AClaimThatFindsTheWindowClosedIsGrantedAndSaved) {
    open();
    const int coins = player.soap;
    {
        // Holds back the answer to the claim until the end of this block, by when the window is
        // closed; only then does the reply arrive.
        const http::HeldReplies held("activityWeixinInvite");
        game.run("tap doing#2\nwait 0.2\ntap LaXin/Close\nwait 1");
    }
    game.wait(1);
    EXPECT_EQ(player.soap, coins + 200);
    // Loaded anew from storage, so the grant was saved and not only added in memory.
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 200);
}

TEST_F(Invitation, AClaimWhoseAnswerWasLostIsGrantedAtTheNextHomeStartOnce) {
    open();
    expectLostAnswerGrantedOnce("activityWeixinInvite", "tap doing#2", 200);
}

TEST_F(Invitation, AClaimThatOnlyAnotherDeviceGotThroughGrantsNothingHere) {
    open();
    const int coins = player.soap;
    // Sends the claim to where nothing answers, so the server does not learn of it and it stays
    // noted in the preferences. The real address is put back before the other device's claim
    // below.
    const std::string server = std::exchange(Protocal::URL, "http://127.0.0.1:1/");
    game.run("tap doing#2\nwait 1");
    Protocal::URL = server;
    // A noted claim is three fields parted by tabs: the activity's id, the type and the invitee's
    // id, in the order in which they are posted below.
    const List<std::string> awaited = split(prefs::getString("LAXINCLAIMS"), '\t');
    ASSERT_EQ(awaited.size(), 3);
    // The same player claims it on another of their devices, which this one never hears of.
    const Json elsewhere = post("activityWeixinInvite", {{"Token", Protocal::token()},
                                                         {"datatype", 2},
                                                         {"activityid", awaited[0]},
                                                         {"type", awaited[1]},
                                                         {"id", awaited[2]}});
    ASSERT_EQ(elsewhere["Error"].integer(), 0);
    // The next home start sends the awaited claim again, and the server calls it claimed.
    enterHome(game);
    game.wait(3);
    EXPECT_EQ(player.soap, coins);
    EXPECT_EQ(PlayerUtils::Load().soap, coins);
    // The refused claim is struck off too, so it is not sent again at every start.
    EXPECT_EQ(prefs::getString("LAXINCLAIMS"), "");
}

TEST(InvitationRecords, AReplyWithoutItsListsLeavesTheRecordAndBadEntriesAreLeftOut) {
    // A reply counts only if all three lists are there: here `Data` is an object, and in the next
    // one `ExtraData` is absent.
    EXPECT_FALSE(LaXinActivity::read(Json::parse(R"({"Levels": [], "Data": {}, "ExtraData": []})"), 18));
    EXPECT_FALSE(LaXinActivity::read(Json::parse(R"({"Levels": [], "Data": []})"), 18));
    const auto record = LaXinActivity::read(
        Json::parse(R"({"Levels": [{"sort": 1, "prop_data": "1001_1"}, 7, {"sort": 1, "prop_data": "1001_2"}],
                        "Data": [{"user_icon": 2, "state": 1, "unionid": "k"}, "x"], "ExtraData": [{"type": 3}]})"),
        18);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->activityid, 18);
    // Both levels have sort 1, and the later one wins; the stray 7 between them is skipped.
    EXPECT_EQ(record->rewardOf(1), "1001_2");
    // A level that is not listed has an empty reward.
    EXPECT_EQ(record->rewardOf(5), "");
    EXPECT_EQ(record->friendList.size(), 1);
    EXPECT_THAT(record->stateList, ElementsAre(3));
}

}  // namespace
