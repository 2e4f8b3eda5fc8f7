/*
 * Follows the comeback offer from the server's reply to the panel's sign-in days and tasks. Apart
 * from the parsing test, the tests start a DailyRun, get the panel on screen with openPanel and
 * read the shared record through comeback(). Sign-in claims go out as actreturn requests, and a
 * claim that was left open is settled by the next fetch of the record. Task counts are raised
 * through ComebackPanel and must outlast a restart.
 */
#include "DailyRun.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/protocal/Comeback.h"

namespace {

// A reference, so the tests see the record that replies and taps change. It is empty when no
// comeback is under way, so check it before reading through it.
std::optional<HuiGuiActivity>& comeback() {
    return ActivityStatics::_huiGuiActivity;
}

/// Through the gift column's icon, unfolding the column first if need be, unless the day's pop-up has opened it.
void openPanel(Driver& game) {
    if (game.isShown("Comeback/backObj")) return;
    if (!game.isShown("LibaoIcon/return")) game.run("tap LibaoIcon/jiantou\nwait 0.5");
    game.run("tap LibaoIcon/return\nwait 1");
}

TEST(ComebackReplies, AreStoredWholeInTheOrderOfTheirDays) {
    // The sign-in rewards arrive with sorts 3, 1, 2 and must be stored as ids 5, 6, 7.
    const Json reply = Json::parse(R"({"Error": 0, "Data": [{"endtime": "2027-01-11 09:00:00", "signtime": "",
        "date": 3, "signdays": 1}], "Signreward": [{"id": 7, "sort": 3}, {"id": 5, "sort": 1}, {"id": 6, "sort": 2}],
        "Mission": [{"id": 1, "type": 4, "count": 1000, "jindu": 10}]})");
    HuiGuiActivity record;
    bool offered = false;
    ASSERT_TRUE(Protocal::readComeback(reply, record, offered));
    EXPECT_TRUE(offered);
    EXPECT_EQ(record.SignTime, DateTime());
    EXPECT_EQ(record.returnSignList[0].id, 5);
    EXPECT_EQ(record.returnSignList[2].id, 7);
    EXPECT_EQ(record.returnMissionsList[0].jindu, 10);

    HuiGuiActivity unread;
    // An end time that can't be read fails the whole reply, while an empty Data list is a good
    // reply that offers nothing.
    EXPECT_FALSE(Protocal::readComeback(Json::parse(R"({"Data": [{"endtime": "soon"}]})"), unread, offered));
    ASSERT_TRUE(Protocal::readComeback(Json::parse(R"({"Data": []})"), unread, offered));
    EXPECT_FALSE(offered);
}

TEST(Comeback, ADayPaysOnceAndTheNextOnTheNextDay) {
    DailyRun run;
    ASSERT_TRUE(comeback());
    const int coins = run.player.soap;
    openPanel(run.game);
    run.game.run("expect 1//doing\nexpect 2//done");
    {
        // The second tap meets a claim still waiting for its answer, and the day must be paid 300
        // once.
        const http::HeldReplies held("actreturn");
        run.game.run("tap 1//doing\nwait 0.1\ntap 1//doing\nwait 0.5");
    }
    run.game.run("wait 1\nexpect 1//done/Text = 完成\nexpect not 2//doing");
    EXPECT_EQ(run.player.soap, coins + 300);
    EXPECT_EQ(comeback()->SignIndex, 1);

    // The server's date decides, once the day's sign-in has taken it, and whatever the device's clock says.
    ASSERT_FALSE(home().gettime);
    const DateTime today = wallclock::now().date();
    // First the server is a day ahead and the device is not, which opens day 2; then the device
    // alone is 86400 seconds, one day, ahead, which doesn't.
    for (const auto& [serverDate, deviceAhead, claimable] :
         {std::tuple{today.addDays(1), 0, true}, {today, 86400, false}}) {
        home().dt = serverDate;
        // Going to the tasks and back draws the days again with the date just set.
        run.game.run(fmt::format("clock +{}\ntap renwu/Blue\nwait 0.3\ntap denglu/Blue\nwait 0.3", deviceAhead));
        EXPECT_EQ(run.game.isShown("2//doing"), claimable) << serverDate.toText();
    }

    // Coming home anew replaces the date set by hand, which had closed day 2 again.
    run.game.run("house\nwait 2");
    run.dismissPopUps();
    openPanel(run.game);
    run.game.run("expect 2//doing");
}

TEST(Comeback, EachTabIsDrawnAtTheTopOfItsListWithoutSliding) {
    DailyRun run;
    openPanel(run.game);
    const Ref<Object> content = home().comeback().backObj->at("Mask/content");
    // Drags the list away first, so that being at the top is the work of the tab change.
    run.game.run("wait 1\ndrag 540 600 540 1100 0.3\nwait 0.05");
    for (const char* tab : {"renwu/Blue", "denglu/Blue"}) {
        run.game.run(fmt::format("tap {}\nwait 0.05", tab));
        const Vec3 drawn = content->localPosition();
        run.game.run("wait 1");
        EXPECT_EQ(content->localPosition(), drawn) << tab;
    }
}

TEST(Comeback, TheCountdownGoesOnWhileThePanelIsOpen) {
    DailyRun run;
    openPanel(run.game);
    const auto shown = [&] { return run.game.text("backObj/time/Text"); };
    const auto left = [] {
        // Worked out afresh at each call, so the expected text moves with the clock.
        const TimeSpan span = comeback()->endTime - wallclock::now();
        return fmt::format("{:02}天{:02}时{:02}分", span.days(), span.hours(), span.minutes());
    };
    EXPECT_EQ(shown(), left());
    const std::string first = shown();
    // Two minutes pass with a tab change in the middle, so the countdown has to survive the list
    // being drawn again.
    run.game.run("wait 61\ntap renwu/Blue\nwait 60");
    EXPECT_EQ(shown(), left());
    EXPECT_NE(shown(), first);
}

TEST(Comeback, ADayWhoseAnswerWasLostIsPaidOnceByTheNextFetch) {
    DailyRun run;
    const int coins = run.player.soap;
    const char* key = "OpenClaim.comeback day 1";
    std::string name;
    {
        const http::HeldReplies held("actreturn");
        openPanel(run.game);
        run.game.run("tap 1//doing\nwait 0.5");
        // Kept while the claim is open, to be put back below after the answer has removed it.
        name = prefs::getString(key);
    }
    run.game.run("wait 1");
    ASSERT_EQ(run.player.soap, coins + 300);
    // As if the game had been killed before it saved the answer: the server has the claim, the save has not.
    run.player.soap = coins;
    prefs::setString(key, name);
    // The first fetch pays the open claim; the second must find nothing left to pay.
    for (int fetch = 0; fetch < 2; ++fetch) {
        Protocal::GetActivityReturn();
        run.game.wait(1);
    }
    EXPECT_EQ(run.player.soap, coins + 300);
    EXPECT_FALSE(prefs::has(key));
    EXPECT_EQ(comeback()->SignIndex, 1);
}

TEST(Comeback, CountsTheFirstOpenTaskOfAKindUpToItsTargetAlsoAfterARestart) {
    {
        DailyRun run;
        ComebackPanel::ChangeReturnMissionState(1, 1);
        ComebackPanel::ChangeReturnMissionState(4, 288);
        // 288 + 5000 is cut to the target of 1000, and the next call finds the task full.
        ComebackPanel::ChangeReturnMissionState(4, 5000);
        ComebackPanel::ChangeReturnMissionState(4, 5000);
        run.game.wait(1);
        EXPECT_EQ(comeback()->returnMissionsList[4].jindu, 1000);
    }
    // Uses the same folder as the run above, which has ended, so the counts come from what was
    // saved.
    DailyRun again;
    openPanel(again.game);
    again.game.run("tap renwu/Blue\nwait 1");
    const HuiGuiMission& wins = comeback()->returnMissionsList[0];
    EXPECT_EQ(wins.jindu, 1);
    EXPECT_EQ(comeback()->returnMissionsList[1].jindu, 0);
    const Ref<Object> rows = home().comeback().backObj->at("Mask/content");
    // Rows don't follow the list's order: the task that can be collected stands first, and the one
    // at 1 of 3 comes second.
    EXPECT_EQ(rows->child(0)->at<Text>("Button/doing/Text")->text, "领取");
    EXPECT_EQ(rows->child(1)->at<Text>("Button/doing/Text")->text, "1/3");
}

}  // namespace
