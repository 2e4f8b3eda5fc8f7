/*
 * Plays the activity centre inside a running game. A test fills shared static state such as
 * DataBaseLoad::ActivityList, opens the centre, and looks at the tabs, pages and dots built from
 * it. Tabs of listed activities are found by object name, which is the activity's type as text and
 * not its id. Choosing a tab, closing and server replies take time, so waits stand between such an
 * action and the checks that depend on it.
 */
#include <gmock/gmock.h>
#include "core/DataLoader.h"

#include "CentreFixture.h"
#include "engine/http/Http.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/centre/RedDots.h"
#include "events/lottery/LotteryPanel.h"
#include "events/records/ActivityRecords.h"
#include "home/hud/ActivityIcons.h"
#include "net/activity/ActivityList.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Questionnaire.h"
#include "net/protocal/SignIns.h"
#include "platform/DataBaseLoad.h"
#include "server/Database.h"
#include "social/invite/InvitationPanel.h"
#include "support/ExpectedErrors.h"

namespace {

using Centre = CentreFixture;

// Names come in strip order, so the result serves for checks of order as well as of count.
std::vector<std::string> tabNames(const ActivityCentre& centre) {
    std::vector<std::string> names;
    for (const Ref<Object>& tab : centre.strip().tabs()) names.push_back(tab->name);
    return names;
}

TEST_F(Centre, TheButtonOpensTheListedTabsInOrderAndTheDotGoesForTheDayOnceSeen) {
    EXPECT_TRUE(game->isShown("bottomIcon/Activity/hongdiantishi"));
    game->run("tap LibaoIcon/jiantou\nwait 0.5\nexpect LibaoIcon/duiHuanCardBtn");
    openCentre();
    // The data file's entries come by id; other features' entries may stand among them.
    const std::vector<std::string> names = tabNames(centre());
    // A name that is missing gives names.size(). The three comparisons below form a chain that
    // ends under that size, so together they also prove that "11", "4" and "5" are all there.
    const auto place = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(place("11"), place("4"));
    EXPECT_LT(place("4"), place("5"));
    EXPECT_LT(place("5"), std::ssize(names));
    EXPECT_TRUE(chosen(names.at(0)));
    EXPECT_FALSE(chosen("5"));
    EXPECT_TRUE(centre().showsPageOf(std::stoi(names.at(0))));
    EXPECT_FALSE(centre().showsPageOf(5));
    // An implication: the prefab's page is asked for only when "11" happens to be the first tab.
    EXPECT_TRUE(names.at(0) != "11" || game->isShown("huodongui/huodonguiprefab10(Clone)"));
    EXPECT_FALSE(ActivityCentre::actbtn);

    // Other features' tabs have dots of their own: they are seen already. The build itself marked QQ and WeChat.
    for (const ActivityObj& act : DataBaseLoad::ActivityList) {
        // A type without a key gives null here and has nothing to mark as seen.
        const char* key = RedDots::keyOf(act.ActivityType);
        if (key && act.ActivityType != 4 && act.ActivityType != 5) RedDots::markSeen(key);
    }
    // The new account's fourteen-day sign-in has a dot until today's day is signed.
    Protocal::GetActivitySign();
    // The reply gets time to arrive before the signing time is set by hand, so that it does not
    // land on top of it.
    game->wait(0.5f);
    Protocal::fsignin.LastSigntime = wallclock::now();
    game->run("tap HDUI/Bcak/Close\nwait 0.3");
    EXPECT_TRUE(home().centre().HDUI->active());  // shrunk to nothing, not yet hidden
    // The page goes at once, while the centre around it is still shrinking; HDUI itself is hidden
    // only by the later check, about 0.6 seconds after the tap.
    EXPECT_FALSE(centre().showsPageOf(std::stoi(names.at(0))));
    game->run("wait 0.3\nexpect not HDUI\nexpect not bottomIcon/Activity/hongdiantishi");
    enterHome(*game);
    // 86400 seconds is one whole day, so what was marked as seen now belongs to yesterday and the
    // button's dot returns.
    game->run("wait 1\nexpect not bottomIcon/Activity/hongdiantishi\nclock +86400");
    enterHome(*game);
    game->run("wait 1\nexpect bottomIcon/Activity/hongdiantishi");
}

TEST_F(Centre, AnActivitysTitleDescriptionAndHelpShowTheirMarkupAsLetters) {
    // The help has a closing tag without an opening one and an opening one without its end, so
    // unbalanced markup is covered as well as the balanced pairs.
    const std::string title = "<color=#ff0000>果汁吧</color>", help = "说明</color><color=#00ff00>绿",
                      description = "<size=200>调酒</size>";
    DataBaseLoad::ActivityList = {
        ActivityObj{.ActivityType = 1, .Title = title, .Content = help, .Description = description, .id = 1}};
    centre().HuoDongOpen(&DataBaseLoad::ActivityList[0], 0);
    game->wait(1);
    // A tab carries its caption twice, in the look for chosen and the look for not chosen, and
    // both must escape it.
    for (const char* look : {"Blue", "Yellow"})
        EXPECT_EQ(tab("1")->at(look)->child(0)->require<Text>()->text, escapeMarkup(title)) << look;
    game->tap("Content/1/Blue");
    game->wait(1);
    EXPECT_EQ(centre().huodongui->at<Text>("huodonguiprefab01(Clone)/Zhu")->text, escapeMarkup(description));
    centre().huodonghelpopen(help);
    EXPECT_EQ(centre().huodonghelpText->text, escapeMarkup(help));
}

// Three kinds of tab are compared: type 1 has a key and so a daily record, type 4 has its dot put
// out by the build, and type 11 has no key.
TEST_F(Centre, ATabShowsItsDotUntilOpenedTodayAndQQAndWeChatNeverDo) {
    DataBaseLoad::ActivityList = {ActivityObj{.ActivityType = 1, .Title = "果汁吧", .id = 1},
                                  ActivityObj{.ActivityType = 4, .Title = "QQ群", .id = 2},
                                  ActivityObj{.ActivityType = 11, .Title = "礼包码", .id = 3}};
    TabStrip::dot(centre().huodongbtnprefab)->setActive(true);  // a type without a key keeps the template's dot
    centre().HuoDongOpen(&DataBaseLoad::ActivityList[1], 0);    // chooses no tab
    game->wait(1);
    EXPECT_TRUE(TabStrip::dot(tab("1"))->active());
    EXPECT_FALSE(TabStrip::dot(tab("4"))->active());
    EXPECT_TRUE(TabStrip::dot(tab("11"))->active());
    // The dot goes with the tap itself; no wait stands before the check.
    game->tap("Content/1/Blue");
    EXPECT_FALSE(TabStrip::dot(tab("1"))->active());
    EXPECT_TRUE(ActivityIcons::seenToday(DataBaseLoad::JIUBAHONGDIANTIME));
    // The strip is built again, so the dot that stays off must come from the day's record and not
    // from the old tab object.
    centre().HuoDongOpen(nullptr, 0);
    game->wait(0.5f);
    EXPECT_FALSE(TabStrip::dot(tab("1"))->active());
}

TEST_F(Centre, TheBuildSkipsWhatHasNoTabAndSizesTheStripToItsTabs) {
    // The arguments are id, type, title, which is not the order of the struct's fields. Both
    // numbers are int, so swapping them would compile.
    const auto entry = [](int id, int type, const char* title) {
        return ActivityObj{.ActivityType = type, .Title = title, .id = id};
    };
    // Ten entries, five tabs: types 17, 18 and 19 have none, the second entry of type 15 adds
    // none, and the sign-in with id 10 is finished. What is left is 10, 4, 15, 3 and 12, in the
    // order of the list.
    DataBaseLoad::ActivityList = {entry(1, 10, "签到"),     entry(2, 4, "QQ群"),     entry(3, 17, "x"),
                                  entry(4, 18, "邀请"),     entry(5, 19, "转盘"),    entry(6, 15, "主题屋"),
                                  entry(7, 15, "主题屋二"), entry(8, 3, "四个字的"), entry(9, 12, "五个字标题"),
                                  entry(10, 10, "已签完")};
    // Id 10 has claimed 7 of 7 days and id 1 only 6 of 7, so only the latter still needs a tab.
    // The records are added in the opposite order to the entries, so matching them by position
    // would go wrong.
    for (const auto& [id, claimed] : {std::pair(10, 7), std::pair(1, 6)}) {
        SignInActivity signIn;
        signIn.ActivityId = id;
        signIn.days = 7;
        signIn.SigningDay = claimed;
        Protocal::signinList.add(signIn);
    }
    DataLoader::isquestion = 1;  // The questionnaire, answered, has no tab.
    centre().HuoDongOpen(nullptr, 0);
    game->wait(0.5f);
    EXPECT_EQ(tabNames(centre()), (std::vector<std::string>{"10", "4", "15", "3", "12"}));
    // Gives the font sizes of the yellow caption and the blue shadow. The five-character title of
    // type 12 gets the smaller long sizes; the four characters of type 3 stay above them.
    const auto sizes = [&](const char* name) {
        const Ref<Object> shown = tab(name);
        return std::pair(shown->at<Text>("Yellow/Caption")->fontSize, shown->at<Text>("Blue/Shadow")->fontSize);
    };
    EXPECT_EQ(sizes("12"), std::pair(TabStrip::longYellowSize, TabStrip::longBlueSize));
    EXPECT_GT(sizes("3").first, TabStrip::longYellowSize);
    EXPECT_GT(sizes("3").second, TabStrip::longBlueSize);
    // Each tab takes 262 units, so five tabs give 1310.
    EXPECT_FLOAT_EQ(centre().TitleContent->size().x, 5 * 262.0f);

    // The shortcuts skip nothing, and choose no tab.
    centre().QQ35();
    game->wait(0.5f);
    // All ten entries have a tab here, those that the ordinary opening left out among them.
    EXPECT_EQ(tabNames(centre()).size(), 10U);
    for (const Ref<Object>& shown : centre().strip().tabs()) EXPECT_FALSE(shown->at("Yellow")->active());

    // The width is held between two limits. No tabs would give 0 and get minWidth; a hundred at
    // 262 each would give 26200 and get maxWidth. It is set within the call, so no wait is needed.
    DataBaseLoad::ActivityList.clear();
    centre().HuoDongOpen(nullptr, 0);
    EXPECT_FLOAT_EQ(centre().TitleContent->size().x, TabStrip::minWidth);
    DataBaseLoad::ActivityList.resize(100, entry(1, 4, "QQ群"));
    centre().HuoDongOpen(nullptr, 0);
    EXPECT_FLOAT_EQ(centre().TitleContent->size().x, TabStrip::maxWidth);
}

TEST_F(Centre, AFailedOrLateListOpensNothingLater) {
    // The request fails: the centre waits no more, and a later list opens nothing.
    http::setOffline(true);
    // Raised by hand, this flag stands for a player waiting for the list to open the centre. The
    // failed request must lower it, or the next list to arrive would open the centre unasked.
    ActivityCentre::actbtn = true;
    Protocal::GetActivity();
    game->wait(0.5f);
    http::setOffline(false);
    EXPECT_FALSE(ActivityCentre::actbtn);
    Protocal::GetActivity();
    game->run("wait 1\nexpect not HDUI");

    // The reply comes when the player has gone into a level: the list is kept, and nothing opens.
    const int listed = DataBaseLoad::ActivityList.size();
    {
        // Replies are held until this object goes at the closing brace. The tap's request is
        // therefore still unanswered when the level starts.
        const http::HeldReplies held("load");
        game->run("tap bottomIcon/Activity\nwait 0.5\nlevel 3");
        // Emptied while the reply is held, so that the old size can come back only from that
        // reply.
        DataBaseLoad::ActivityList.clear();
    }
    game->run("wait 1");
    EXPECT_FALSE(ActivityCentre::actbtn);
    EXPECT_EQ(DataBaseLoad::ActivityList.size(), listed);
    enterHome(*game);
    game->run("wait 2\nexpect not HDUI");
}

TEST_F(Centre, AClosedCentreReopenedAtOnceStaysAndTheStoreIgnoresTapsJustAfterAClose) {
    openCentre();
    centre().HuoDongClose();
    // Reopened before the close has finished shrinking. A hide left over from that close must not
    // take down the new opening, and the second of waiting gives it time to try.
    centre().HuoDongOpen(nullptr, 0);
    game->wait(1);
    EXPECT_TRUE(centre().isOpen());
    EXPECT_TRUE(game->isShown("Canvas_UI/Pause_UI"));

    // The first tap on the store comes 0.2 seconds after the close and must be dropped, not
    // delayed: a second later the store is still not there. The next tap works.
    game->run("wait 1\ntap HDUI/Bcak/Close\nwait 0.2\ntap bottomIcon/Store\nwait 1\nexpect not store_plane");
    game->run("tap bottomIcon/Store\nwait 1\nexpect store_plane");
}

TEST_F(Centre, TheHelpGrowsWithItsTextWithinTheScreenAndScrollsOnlyWhatOutgrowsIt) {
    openCentre();
    const Ref<Text> text = centre().huodonghelpText;
    // The box is the frame that grows; the window is the text's parent, the part through which the
    // text is seen.
    const Ref<Object> box = centre().huodonghelp->at("MailBack"), window = text->object().parent();
    const Ref<ScrollView> scroll = text->object().getInParents<ScrollView>();
    // The height of one line as laid out, used below to check that a scrolling window shows whole
    // lines only.
    const float line = text->fontSize * TextStyle::naturalLineHeight * text->lineSpacing;
    struct Case {
        int lines;
        bool scrolls;
    };
    // One line keeps the least box; twelve grow it; thirty outgrow a screen of 1920.
    for (const Case each : {Case{1, false}, Case{12, false}, Case{30, true}}) {
        std::string help;
        for (int k = 0; k < each.lines; ++k) help += "很长的说明\n";
        centre().huodonghelpopen(help);
        game->wait(0.5f);
        EXPECT_EQ(scroll->enabled(), each.scrolls) << each.lines;
        // The help replaces the centre while it is up, and its Quit brings the centre back, which
        // each round of the loop relies on.
        EXPECT_FALSE(centre().HDUI->active());
        EXPECT_GE(box->size().y, 900) << each.lines;
        EXPECT_LE(box->size().y, screen::size().y - 400) << each.lines;
        const float shown = window->rect().size().y;
        // std::remainder measures the distance to the nearest multiple of the line height, so a
        // window slightly under or over a whole number of lines passes alike. Without scrolling,
        // the window must instead hold the full text, with half a unit of leeway.
        if (each.scrolls)
            EXPECT_NEAR(std::remainder(shown, line), 0, 0.5f) << "the window cuts a line: " << shown;
        else
            EXPECT_GE(shown + 0.5f, text->preferredHeight()) << each.lines;
        game->run("tap huodonghelp/MailBack/Quit\nwait 0.5\nexpect HDUI\nexpect not huodonghelp");
    }
}

TEST_F(Centre, PanelsOutsideTheCentreShowTheSameHelpAndComeBackToThemselves) {
    std::string tall;
    for (int line = 0; line < 30; ++line) tall += "很长的说明\n";
    // Each row pairs a panel with the call that opens the help from it. The lambdas refer to the
    // text above, which outlives them.
    const struct {
        const char* name;
        Object& panel;
        std::function<void()> open;
    } panels[] = {
        {"lottery", inScene<LotteryPanel>().object(), [&] { inScene<LotteryPanel>().ChouJiangHelpOpen(tall); }},
        {"invitations", inScene<InvitationPanel>().object(), [&] { inScene<InvitationPanel>().LaXinHelpOpen(tall); }},
    };
    const Ref<ScrollView> scroll = centre().huodonghelpText->object().getInParents<ScrollView>();
    for (const auto& [name, panel, open] : panels) {
        // The panel must be up first, otherwise its hiding and its return could not be told from
        // never having been shown.
        panel.setActive(true);
        open();
        game->wait(0.5f);
        EXPECT_TRUE(centre().huodonghelp->active()) << name;
        EXPECT_FALSE(panel.active()) << name;
        EXPECT_TRUE(scroll->enabled()) << name;
        EXPECT_GT(centre().huodonghelpText->object().size().y, 557) << name;
        game->run("tap huodonghelp/MailBack/Quit\nwait 0.5\nexpect not huodonghelp");
        EXPECT_TRUE(panel.active()) << name;
        // Quit goes back to whoever opened the help; the centre must not appear in its place.
        EXPECT_FALSE(centre().HDUI->active()) << name;
        panel.setActive(false);
    }
}

TEST_F(Centre, TheSignInShortcutChoosesTheLastLocalTabUnlessTheStripIsBuiltAgain) {
    // The questionnaire's tab follows the local ones, and is never the one chosen.
    Protocal::Questionendtime = Protocal::dt.addHours(24);
    // Not yet answered, and with an end time a day ahead, the questionnaire adds one tab to those
    // of the list.
    DataLoader::isquestion = 0;
    // A tab counts as chosen when its yellow look is active.
    const auto noneChosen = [&] {
        for (const Ref<Object>& tab : centre().strip().tabs())
            if (tab->at("Yellow")->active()) return false;
        return true;
    };
    centre().FiveOpenSignIn();
    game->wait(0.5f);
    // There are no local activities yet, so the shortcut finds nothing to choose.
    ASSERT_EQ(centre().strip().tabs().size(), DataBaseLoad::ActivityList.size() + 1);  // the questionnaire's
    EXPECT_TRUE(noneChosen());

    for (const char* name : {"新手", "七日\n奖励"}) {
        auto local = std::make_shared<Activity>();
        local->name = name;
        DataLoader::AllActivity.add(local);
    }
    centre().FiveOpenSignIn();
    EXPECT_TRUE(centre().HDUI->active());
    // The two local tabs stand at 0 and 1 and the questionnaire at 2, so index 1 is the last local
    // one. It is chosen only some time after the build, hence the check on each side of the wait.
    const Ref<Object> last = centre().strip().tabs()[1];
    EXPECT_FALSE(last->at("Yellow")->active());
    game->wait(0.5f);
    EXPECT_TRUE(last->at("Yellow")->active());
    EXPECT_FALSE(centre().strip().tabs()[0]->at("Yellow")->active());
    EXPECT_FALSE(centre().strip().tabs()[2]->at("Yellow")->active());

    centre().FiveOpenSignIn();
    // This second build comes before the first one's delayed choice is due, and that choice must
    // then be dropped and not applied to the new strip.
    centre().Question29();
    game->wait(0.5f);
    EXPECT_TRUE(noneChosen());
}

}  // namespace
