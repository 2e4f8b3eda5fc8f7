/*
 * Plays the social panel, the redeem dialog and the phone binding through scripted taps against a
 * server, then compares the texts on screen with the player record and the save. Most cases open a
 * tab with openTab, note the goods, run a script and check the difference. Late answers come from
 * http::HeldReplies, which keeps replies back for the length of a scope, and lost ones from taking
 * the server away. Guards and counters such as RedeemCode::cdkclick and Protocal::sendnum are
 * static, so several cases check that they are free again after a failure.
 */
#include <algorithm>
#include <set>

#include "core/player/PlayerUtils.h"
#include "engine/http/Http.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "events/records/ActivityRecords.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Friends.h"
#include "net/protocal/PhoneAccount.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "social/SocialFixture.h"
#include "social/account/RedeemCode.h"
#include "social/friends/FriendList.h"
#include "social/friends/MessageBox.h"
#include "social/friends/PlayerNames.h"
#include "support/FullDisk.h"

namespace {

using testing::ElementsAre;

TEST_F(Social, TheFriendListShowsLastLoginsAndSuggestionsAndTheOneKeyAddFillsIt) {
    openTab(1);
    EXPECT_THAT(rowTexts("FriendListContent", "lastlogiontime"),
                ElementsAre("上次登录时间：刚刚  ", "上次登录时间：3天前", "你的好友已经超过30天没有登陆了"));
    EXPECT_EQ(game.text("Friend/FirendNum"), "3/50");
    EXPECT_EQ(rowTexts("FriendListContent", "Hint").size(), 10u);
    game.run("tap WantHeart/AKeyToAdd\nwait 1");
    EXPECT_EQ(game.text("Friend/FirendNum"), "13/50");
    EXPECT_FALSE(FriendList::ClickAkeytoadd);
}

// Leaving the tab and coming back draws the suggestions anew. Thirty draws make a false alarm very
// unlikely: were the ten picked evenly from the twelve, one suggestion would be left out of a draw
// with a chance of 1 in 6, and out of all thirty with (1/6)^30.
TEST_F(Social, EachListDrawsTenOfTheTwelveSuggestionsAndAnyOfThemCanBeDrawn) {
    openTab(1);
    std::set<std::string> seen;
    for (int draw = 0; draw < 30; ++draw) {
        game.run("tap Friend/Tabs/Blue2\nwait 0.5\ntap Friend/Tabs/Blue1\nwait 0.5");
        std::vector<std::string> names;
        // Friends share this list but have no Hint, so only suggestions that are on screen are
        // gathered.
        for (const Ref<Object>& row : game.find("Friend/FriendListContent/List/Viewport/Content")->children())
            if (row->activeInTree() && row->find("Hint")) names.push_back(row->name);
        ASSERT_EQ(names.size(), 10u);
        ASSERT_EQ(std::set(names.begin(), names.end()).size(), 10u);
        seen.insert(names.begin(), names.end());
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(Social, ThePanelOpensWithTheCountsOfItsMessageAndMailTabs) {
    openTab(0);
    EXPECT_EQ(game.text("bottomIcon/Social/HongDianTishi/Text"), "9");
    EXPECT_EQ(game.text("Tabs/Dots/MessageTab/Message/Text (1)"), "4");
    EXPECT_EQ(game.text("Tabs/Dots/MailTab/Mail/Text (1)"), "5");
}

TEST_F(Social, OneKeyCollectGrantsEachGiftItsOwnGoodsAndStopsAtAFullBar) {
    // One below the limit, the first gift fills the bar. The second, which holds the coins, must
    // then stay uncollected, and that is why an unchanged coin count shows that the collecting
    // stopped.
    player.energy = player.energy_limit - 1;
    const int coins = player.soap;
    openTab(2);
    EXPECT_EQ(game.text("bottomIcon/Social/HongDianTishi/Text"), "9");  // four messages and five unread mails
    game.run("tap Friend/Akeytoget\nwait 1");
    EXPECT_EQ(player.energy, player.energy_limit);
    EXPECT_EQ(player.soap, coins);  // the first gift is energy alone
    EXPECT_TRUE(game.isShown("tiShiKuang"));
    EXPECT_EQ(PlayerUtils::Load().energy, player.energy_limit);
}

TEST_F(Social, AGiftConfirmedAfterTheHomeIsLeftIsGrantedAndSavedThere) {
    player.energy = 5;
    const int coins = player.soap;
    openTab(2);
    int energy = 0;
    {
        const http::HeldReplies held("readmessage");
        game.run("tap Friend/Akeytoget\nwait 0.5\nlevel 1");
        // Read after the level has begun, so that energy spent on the start is not mixed up with
        // the gifts.
        energy = player.energy;
    }
    game.wait(1);
    EXPECT_EQ(player.energy, energy + 2);
    EXPECT_EQ(player.soap, coins + 50);
    EXPECT_EQ(PlayerUtils::Load().energy, player.energy);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 50);
}

// The expected gain is counted in coins, so the tap must go to the second gift; the first holds
// energy alone and would show a gain of 0 even when granted.
TEST_F(Social, AGiftWhoseAnswerWasLostIsGrantedAtTheNextHomeStartOnce) {
    player.energy = 5;
    openTab(2);
    expectLostAnswerGrantedOnce("readmessage", "tap Button03#2", 50);  // the second gift holds 50 coins
}

TEST_F(Social, SentEnergyGiftsCountInTheComebacksGiftTask) {
    openTab(1);
    // The record arrives some time after the start. Without this wait value() would throw on the
    // empty optional.
    game.waitUntil([] { return ActivityStatics::_huiGuiActivity.has_value(); }, "the comeback's record");
    const auto given = [] {
        for (const HuiGuiMission& task : ActivityStatics::_huiGuiActivity.value().returnMissionsList)
            if (task.type == 5) return task.jindu;
        // A record without a task of type 5 yields -1, which fails the check for 0 below instead
        // of passing as no progress.
        return -1;
    };
    ASSERT_EQ(given(), 0);
    game.run("tap WantHeart/Btn02\nwait 2");
    EXPECT_GT(given(), 0);
}

TEST_F(Social, LostSendsCountDownAndFreeTheirGuards) {
    openTab(1);
    // The server goes after the list has loaded, so the buttons are there to tap while the sends
    // get no answer. The counters must come down on such a loss too.
    server.reset();
    game.run("tap WantHeart/Btn02\nwait 1");
    EXPECT_EQ(Protocal::sendnum, 0);
    game.run("tap WantHeart/AKeyToAdd\nwait 1");
    EXPECT_FALSE(FriendList::ClickAkeytoadd);
    game.run("wait 1\ntap WantHeart/Btn\nwait 1");
    EXPECT_EQ(Protocal::wantnum, 0);
}

TEST_F(Social, ARedeemFreesItsGuardWhateverComesAndTellsALostOneApart) {
    const auto redeem = [&](const std::string& code) {
        game.run("tap inputcdk/input\ntype " + code + "\ntap inputcdk/Confirm\nwait 1");
    };
    const auto tip = [&] { return game.text("inputcdk/tip"); };
    DataBaseLoad::_baninfo.is_cdkey = 1;
    game.run("tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/Confirm\nwait 0.2");
    EXPECT_EQ(tip(), "您输入为空");
    redeem("nope");
    EXPECT_EQ(tip(), "该礼包码无效");
    const int coins = player.soap;
    // The leading space is no part of the code, and the repeat in capitals below counts as the
    // same one, so neither makes a code new.
    redeem(" guoxiang");
    EXPECT_EQ(player.soap, coins + 500);
    EXPECT_FALSE(game.isShown("inputcdk"));
    game.run("tap getProp//Take\nwait 2\ntap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5");
    redeem("GUOXIANG");
    EXPECT_EQ(tip(), "该礼包已领取");
    server.reset();
    redeem("XIAOYUAN");
    EXPECT_FALSE(RedeemCode::cdkclick);
    EXPECT_TRUE(game.isShown("lianwangtishi"));
    EXPECT_FALSE(game.isShown("connectObj"));
}

// Lives outside the fixture because the check handed to fillDiskWhen captures nothing and reads it
// afresh whenever it is asked. It starts false, so the game opens its save on a disk with room.
bool diskIsFull = false;

/// The disk of the save can fill, from before the game opens it.
struct FillingDisk {
    FillingDisk() {
        fillDiskWhen([] { return diskIsFull; });
    }
    // Lowers the flag and takes the check away, or the cases that follow in this process could
    // meet a full disk.
    ~FillingDisk() {
        diskIsFull = false;
        fillDiskWhen({});
    }
};

// The order of the bases matters: they are built from left to right and destroyed in reverse, so
// the disk check is in place before Social is built and outlives it. Swapped, the game could open
// its save before the check exists.
class SocialOnAFillingDisk : private FillingDisk, public Social {};

TEST_F(SocialOnAFillingDisk, ATappedClaimACodeOrAPurchaseThatTheFullDiskStopsSaysSoAgainAndNotThatTheNetworkIsDown) {
    diskIsFull = true;
    ++player.star;
    PlayerUtils::playerSave(player);
    game.wait(1);
    // Taking a notice also clears it, so each later check sees only what came since the last one.
    ASSERT_EQ(prefs::takeNotice(), prefs::fullDiskNotice);

    // A claim that the game sends by itself leaves it to the banner that is up already.
    Protocal::GetGengxinReward();
    game.wait(1);
    EXPECT_EQ(prefs::takeNotice(), "");

    const int coins = player.soap;
    openTab(3);
    game.run(
        "until SystemMailContent/content//Button/Button\nwait 1\ntap SystemMailContent/content//Button/Button#1\n"
        "until mailcontent/MailBack/btngroup/Get\nwait 1\ntap MailBack/btngroup/Get\nwait 1");
    EXPECT_EQ(prefs::takeNotice(), prefs::fullDiskNotice);
    EXPECT_EQ(player.soap, coins);
    game.run("back\nwait 1\nback\nwait 1");

    DataBaseLoad::_baninfo.is_cdkey = 1;
    game.run("tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/input\ntype guoxiang");
    game.run("tap inputcdk/Confirm\nwait 1");
    EXPECT_EQ(prefs::takeNotice(), prefs::fullDiskNotice);
    EXPECT_FALSE(game.isShown("lianwangtishi"));
    EXPECT_FALSE(RedeemCode::cdkclick);

    game.run("tap inputcdk/Close\nwait 1\ntap bottomIcon/Store\nwait 1\ntap store.harvest/GouMai\nwait 1");
    EXPECT_EQ(prefs::takeNotice(), prefs::fullDiskNotice);
    // The purchase ends before the host's Pay button shows, so no payment is begun for goods that
    // could not be saved.
    EXPECT_FALSE(game.isShown("Host//Pay"));
}

TEST_F(Social, ACodeWhoseAnswerWasLostIsGrantedAtTheNextHomeStartOnce) {
    DataBaseLoad::_baninfo.is_cdkey = 1;
    game.run("tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/input\ntype guoxiang");
    expectLostAnswerGrantedOnce("checkcdk", "tap inputcdk/Confirm", 500);
}

TEST_F(Social, ALostRepeatOfACodeRedeemedHereGrantsNothingMore) {
    DataBaseLoad::_baninfo.is_cdkey = 1;
    const std::string openDialog = "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5";
    game.run(openDialog +
             "\ntap inputcdk/input\ntype guoxiang\ntap inputcdk/Confirm\nwait 1\ntap getProp//Take\nwait 2");
    game.run(openDialog + "\ntap inputcdk/input\ntype Guoxiang");
    // The server refuses the repeat as redeemed, and says what the code gave, but that answer never comes.
    expectLostAnswerGrantedOnce("checkcdk", "tap inputcdk/Confirm", 0);
}

TEST_F(Social, ACodeWhoseAnswerWasLostStaysAwaitedThroughAnAnswerThatSaysNothingOfIt) {
    DataBaseLoad::_baninfo.is_cdkey = 1;
    const int before = player.soap;
    {
        const http::HeldReplies held("checkcdk");
        game.run(
            "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/input\ntype guoxiang"
            "\ntap inputcdk/Confirm\nwait 0.5");
        // Shut down while the reply is held, the request ends without an answer although the
        // server has redeemed the code, which leaves its result awaited.
        http::shutDown();
    }
    {
        // The next home start asks again, but under a session that the server does not know.
        const http::HeldReplies held("login");
        // While the login is held, no good token can replace this one, so the question about the
        // code goes out under an unknown session. The reply says nothing of the code; taking it as
        // final would lose the 500 coins.
        Protocal::setToken("unknown");
        enterHome(game);
        game.wait(3);
        EXPECT_EQ(player.soap, before);
    }
    game.wait(1);
    enterHome(game);
    game.wait(3);
    EXPECT_EQ(player.soap, before + 500);
}

TEST_F(Social, ABindingTakesTheTextedCodeAndOpensTheExchangeCards) {
    game.run("tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (7)\nwait 0.5");
    EXPECT_TRUE(game.isShown("Canvas_UI/Pause_UI"));  // the settings have closed under it
    // A number one digit short or one too long is refused before any code is asked for, and the field is cleared.
    for (const char* number : {"1380013800", "138001380001"}) {
        game.run(std::string("tap PhoneRow/phone\ntype ") + number + "\ntap bindingphone/Back/Button\nwait 0.2");
        EXPECT_EQ(game.text("levelTishi/Text"), "请输入正确的手机号") << number;
        EXPECT_EQ(game.find("PhoneRow/phone")->require<InputField>()->text, "") << number;
        EXPECT_EQ(Protocal::Phone, "") << number;
        EXPECT_EQ(game.text("bindingphone/Back/Button/Text"), "获取验证码") << number;
    }
    game.run("tap PhoneRow/phone\ntype 13800138000\ntap bindingphone/Back/Button\nwait 0.5");
    EXPECT_EQ(game.text("bindingphone/Back/Button/Text"), "59秒");
    game.run("tap Host//OK\ntap Back/authCode\ntype 111111\ntap bindingphone//Confirm\nwait 1");
    EXPECT_EQ(game.text("levelTishi/Text"), "验证码错误");
    // A wrong code keeps the number pending, so another code can be tried without typing the
    // number again. The right one moves it to UserPhone and clears Protocal::Phone.
    EXPECT_EQ(Protocal::Phone, "13800138000");
    game.run("tap Back/authCode\ntype 246810\ntap bindingphone//Confirm\nwait 1");
    EXPECT_EQ(DataBaseLoad::UserPhone, "13800138000");
    EXPECT_EQ(Protocal::Phone, "");
    EXPECT_TRUE(game.isShown("DuiHuanCard"));
}

// The countdown stands near 59 when the binding is closed, and 60 seconds pass before it is opened
// again. Did it tick only while the binding is on screen, the button would still show seconds.
TEST_F(Social, TheWaitForAnotherCodeRunsOnWhileTheBindingIsClosed) {
    const std::string openBinding = "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (7)\nwait 0.5";
    game.run(openBinding + "\ntap PhoneRow/phone\ntype 13800138000\ntap bindingphone/Back/Button\nwait 0.5");
    game.run("tap Host//OK\ntap bindingphone//Close\nwait 60\n" + openBinding);
    EXPECT_EQ(game.text("bindingphone/Back/Button/Text"), "获取验证码");
}

TEST_F(Social, AfterAFailedSearchTheCardStillAddsThePlayerItShows) {
    const auto search = [&](const std::string& text) {
        game.run(
            "tap FindPlayer/Back/Close\nwait 0.5\ntap AddFriendContent/BtnIDAdd\nwait 1\ntap "
            "BackGround/input/input\ntype " +
            text + "\ntap BackGround/add\nwait 1");
    };
    game.run("tap bottomIcon/Social\nwait 1\ntap AddFriendContent/BtnIDAdd\nwait 1");
    search("1000000005");
    EXPECT_EQ(game.text("Player/name"), "小满");
    search("abc");
    EXPECT_TRUE(game.isShown("BackGround/NoFind"));
    // The failed search has left the earlier player's card up, so its button must still act for
    // that player and not for the text typed last.
    game.run("tap Player/add\nwait 0.2");
    EXPECT_EQ(game.text("FindPlayer/Send/Image/Text"), "发送成功");
    game.wait(1);
    EXPECT_EQ(Protocal::friendnum, 4);
    EXPECT_EQ(Protocal::GetString("b_name", Protocal::friendslist.last()), "小满");
}

TEST_F(Social, AnotherPlayersRequestAndGiftReachThisPlayerAndTheGiftIsCollectedOnce) {
    const Json other = post("login", {{"username", "other"}});
    const std::string token = other["Token"].printed(), otherId = other["iClientId"].printed();
    const auto send = [&](int type) {
        return post("messageadd", {{"Token", token}, {"datatype", type}, {"senderid", DataBaseLoad::iClientId}});
    };
    EXPECT_EQ(send(1)["Error"].integer(), 0);
    openTab(2);
    EXPECT_THAT(rowTexts("FriendMessageContent", "FirendName"),
                testing::Contains("玩家<color=#0263FFFF>" + otherId + "</color>的好友申请"));
    game.run("tap Friend/Akeytoagree\nwait 1");
    // Sent once the request has been agreed to. A second gift straight after the first is refused
    // with error 2, so a single gift from this player waits in the list.
    EXPECT_EQ(send(2)["Error"].integer(), 0);
    EXPECT_EQ(send(2)["Error"].integer(), 2);

    player.energy = 10;
    game.run("tap Friend/Tabs/Blue1\nwait 1\ntap Friend/Tabs/Blue2\nwait 1");
    const int energy = player.energy;
    game.run("tap Friend/Akeytoget\nwait 1");
    EXPECT_EQ(player.energy, energy + 3);  // the neighbours' two gifts and the other player's
    game.run("tap getProp//Take\nwait 2\ntap Friend/Tabs/Blue1\nwait 1\ntap Friend/Tabs/Blue2\nwait 1");
    EXPECT_THAT(rowTexts("FriendMessageContent", "FirendName"),
                testing::Not(testing::Contains(testing::HasSubstr(">" + otherId + "<"))));
    EXPECT_EQ(player.energy, energy + 3);
}

TEST_F(Social, OfflineTheBackKeyLeavesARequestsDetailAsQuitDoes) {
    openTab(2);
    const std::vector<std::string> names = rowTexts("FriendMessageContent", "FirendName");
    const auto request =
        std::ranges::find_if(names, [](const std::string& name) { return name.ends_with("的好友申请"); });
    ASSERT_NE(request, names.end());
    server.reset();
    // The script counts from 1 and the iterator from 0: a request in the third row has offset 2
    // and is tapped as #3.
    game.run("tap Button02#" + std::to_string(request - names.begin() + 1) + "\nwait 1");
    ASSERT_TRUE(game.isShown("MessagContent"));
    game.run("tap MessagContent/MassageBack/btngroup02/Agree\nwait 1");
    EXPECT_TRUE(game.isShown("lianwangtishi"));
    EXPECT_TRUE(game.isShown("MessagContent/MassageBack/btngroup02/Agree"));
    // The wait lets the network notice go before the key is pressed. The first press closes the
    // detail alone, the second the panel.
    game.run("wait 3\nback\nwait 1");
    EXPECT_FALSE(game.isShown("MessagContent"));
    EXPECT_TRUE(game.isShown("Friend/FriendMessageContent"));
    game.run("back\nwait 1");
    EXPECT_FALSE(game.isShown("Friend/FriendMessageContent"));
}

TEST_F(Social, AnAnswerThatComesOnceThePanelIsShutBringsNeitherItNorTheDetailBack) {
    openTab(2);
    {
        const http::HeldReplies held("readmessage");
        game.run("tap Button02#1\nwait 1\ntap MessagContent/MassageBack/btngroup02/Agree\nwait 0.5");
        game.run("back\nwait 1\nexpect Friend/FriendMessageContent\nback\nwait 1\nexpect not Friend");
    }
    // By now the held reply has come. It must neither open what was closed nor leave a cover
    // standing with nothing on it.
    game.run(
        "wait 1\nexpect not Friend\nexpect not MessagContent\nexpect not Canvas_UI/Pause_UI\nexpect no bare cover");
}

TEST_F(Social, TheRefillsAskFriendsOpensTheFriendList) {
    player.energy = 1;
    game.run("tap title/Energy\nwait 1");
    ASSERT_TRUE(game.isShown("Refill/Panel/type02/AskFriends"));
    game.run("tap Refill/Panel/type02/AskFriends\nwait 2");
    EXPECT_FALSE(game.isShown("Refill"));
    EXPECT_TRUE(game.isShown("Friend/FriendListContent"));
    EXPECT_EQ(game.text("Friend/FirendNum"), "3/50");
}

TEST(SocialTexts, ANicknameCannotOpenOrCloseAColourTag) {
    // The name is shown cut to 12 characters with an ellipsis, 13 glyphs in all. Its own tags have
    // to be drawn as letters; read as tags, the first would end the colour before a single letter
    // of the name.
    const std::string row = MessageBox::senderText(shownPlayerName("</color>x<color=#f00>"), "的好友申请");
    const TextLayout layout = layOutText(row, {});
    std::u32string blue;
    for (const PlacedGlyph& glyph : layout.glyphs)
        if (glyph.tagged) blue += glyph.code;
    EXPECT_EQ(blue, U"</color>x<co…");
    // Two glyphs before the name, 13 for the name and 5 for the text after it: 20.
    EXPECT_EQ(layout.glyphs.size(), 2 + 13 + 5);
}

}  // namespace
