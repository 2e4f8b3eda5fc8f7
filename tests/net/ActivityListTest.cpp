/*
 * Feeds replies to Protocal::OnActivity and checks the static state they leave in DataBaseLoad,
 * DataLoader and Protocal. entry and answer build a reply whose date serves as the current time
 * for its entries, so the real clock plays no part. That state outlives a reply, and the tests use
 * this to check what a later reply replaces and what it keeps. The last test registers an activity
 * type of its own and checks that dispatch goes by the type number.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "engine/http/Json.h"
#include "events/records/ActivityRecords.h"
#include "net/activity/ActivityKind.h"
#include "net/activity/ActivityList.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "support/ExpectedErrors.h"

namespace {

/// An entry listed and playable from 2027-01-01 to 2027-01-31.
std::string entry(int id, int type, const std::string& changes = "") {
    // The changes come last so that a repeated key overrides the default. Entry 6 below carries
    // end_time twice and is left out because the later value counts. Doubled braces are literal
    // ones to fmt.
    return fmt::format(R"({{"id": {}, "activty_type": {}, "titile": "t{}", "content": "c", "description": "",
                          "start_time": "2027-01-01", "end_time": "2027-01-31 23:59:59",
                          "effective_start_time": "2027-01-01", "effective_end_time": "2027-01-31"{}}})",
                       id, type, id, changes.empty() ? "" : ", " + changes);
}

void answer(const std::string& entries, const std::string& date = "2027-01-04 09:00:00") {
    // The entries are pasted in as they are, separated by the caller's commas, which lets a test
    // put values between them that are not objects.
    Protocal::OnActivity(Json::parse(fmt::format(R"({{"Error": 0, "Date": "{}", "Data": [{}]}})", date, entries)));
}

std::vector<int> listedIds() {
    std::vector<int> ids;
    for (const ActivityObj& act : DataBaseLoad::ActivityList) ids.push_back(act.id);
    return ids;
}

TEST(ActivityList, ListsByWindowWithSignInsAheadAndTheCardsApart) {
    // The time is 09:00:00 on 4 January. Entry 6 ended one second before and is dropped, while 7
    // starts and 8 ends at that very second and both are listed.
    answer(entry(1, 4) + "," + entry(2, 10) + "," + entry(3, 13) + "," + entry(4, 10) + "," + entry(5, 14) + "," +
           entry(6, 11, R"("end_time": "2027-01-04 08:59:59")") + "," +
           entry(7, 1, R"("start_time": "2027-01-04 09:00:00", "effective_start_time": "2027-01-05")") + "," +
           entry(8, 5, R"("end_time": "2027-01-04 09:00:00", "effective_end_time": "2027-01-04 09:00:00")"));
    // Each sign-in, type 10, goes to the front as it is read, so 4 comes before 2. The others keep
    // their order, and the cards 3 and 5 are not in the list.
    EXPECT_EQ(listedIds(), (std::vector<int>{4, 2, 1, 7, 8}));
    EXPECT_EQ(Protocal::dt, DateTime(2027, 1, 4, 9));
    EXPECT_TRUE(Protocal::is_ActivityInfoGet);
    EXPECT_TRUE(DataBaseLoad::ActivityList[2].is_begin);
    EXPECT_FALSE(DataBaseLoad::ActivityList[3].is_begin);  // listed, not yet playable
    EXPECT_TRUE(DataBaseLoad::ActivityList[4].is_begin);   // both ends included
    EXPECT_EQ(DataBaseLoad::ActivityList[2].Title, "t1");
    ASSERT_TRUE(DataBaseLoad::ActWeekCard && DataBaseLoad::ActMonthCard);
    EXPECT_EQ(DataBaseLoad::ActMonthCard->id, 5);
    // A date without a time is read as midnight at the start of that day.
    EXPECT_EQ(DataBaseLoad::ActMonthCard->Effective_end_time, DateTime(2027, 1, 31));
    EXPECT_TRUE(DataLoader::isWeekCard && DataLoader::isMonthCard);

    // The cards outlive a reply without them; their flags do not.
    answer(entry(9, 9, R"("skinid": 999, "end_time": "2027-01-02")"));
    EXPECT_TRUE(listedIds().empty());
    EXPECT_FALSE(DataLoader::isWeekCard || DataLoader::isMonthCard);
    EXPECT_EQ(DataBaseLoad::ActWeekCard->id, 3);
    // A points entry names the points activity, listed or not.
    EXPECT_EQ(Protocal::JifenType, 999);
    EXPECT_EQ(Protocal::Jifenactivityid, 9);
}

TEST(ActivityList, AnUnreadableReplyKeepsTheListAndStillCountsAsAnswered) {
    // Gives the list and the week card something to lose, so that a reply which wrongly cleared
    // them would show.
    answer(entry(1, 4) + "," + entry(2, 13));
    const struct {
        const char* reply;
        const char* warning;
    } cases[] = {
        {R"({"Error": 0, "Date": "soon", "Data": []})", "\"Date\""},
        {R"({"Error": 0, "Date": "2027-01-04 09:00:00", "Data": {"id": 1}})", "\"Data\""},
        {R"({"Error": 0, "Date": "2027-01-04 09:00:00"})", "\"Data\""},
        {R"({"Error": 3})", nullptr},
        {R"({"Error": 6})", nullptr},
    };
    for (const auto& [reply, warning] : cases) {
        // Both flags are set back for each reply, so that none passes on what the one before it
        // left.
        Protocal::is_ActivityInfoGet = false;
        DataBaseLoad::Islogin = true;
        ExpectedErrors log;
        Protocal::OnActivity(Json::parse(reply));
        EXPECT_EQ(listedIds(), std::vector<int>{1}) << reply;
        EXPECT_TRUE(DataLoader::isWeekCard) << reply;
        EXPECT_TRUE(Protocal::is_ActivityInfoGet) << reply;
        if (warning) {
            EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(warning))) << reply;
        }
    }
    // Checked after the loop, so it shows what the last reply left, the one with error 6.
    EXPECT_FALSE(DataBaseLoad::Islogin);
}

TEST(ActivityList, ABrokenEntryIsLeftOutWithAWarningAndTheRestListed) {
    ExpectedErrors log;
    // Of the six items, the number, the text, the entry whose start cannot be read and the one
    // with an empty effective end are dropped. Entries 1 and 4 remain.
    answer(entry(1, 4) + R"(, 7, "text", )" + entry(2, 5, R"("start_time": "soon")") + "," +
           entry(3, 11, R"("effective_end_time": "")") + "," + entry(4, 16));
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(Protocal::is_ActivityInfoGet);
    // AllOf asks for the field and its bad value in the same warning, not in two separate ones.
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::AllOf(testing::HasSubstr("\"start_time\""), testing::HasSubstr("soon"))));
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("\"effective_end_time\"")));
    // Two warnings are due, one for the 7 and one for the text.
    EXPECT_EQ(std::count_if(log.warnings.begin(), log.warnings.end(),
                            [](const std::string& line) { return line.find("not an object") != std::string::npos; }),
              2);
}

struct Dispatched {
    int id;
    bool page;
};
// Stands before testKind, whose handler appends to it.
std::vector<Dispatched> dispatched;
// Constructing the object is what registers type 99, and it stays registered because it lives as
// long as the program.
const ActivityKind testKind{
    99, [](const ActivityObj& act, bool tanjiemian) { dispatched.push_back({act.id, tanjiemian}); }};

TEST(ActivityKinds, OnlyARegisteredTypeDoesAnything) {
    const ActivityObj act{.ActivityType = 99, .id = 5};
    Protocal::SetActivityplayerInfo(99, act, true);
    // The activity still says type 99 here, so this also shows that the argument decides and not
    // the record's own field. A type without a handler is passed over.
    for (const int type : {-1, 0, 3, 8, 12, 17, 20, 98}) Protocal::SetActivityplayerInfo(type, act, true);
    ASSERT_EQ(dispatched.size(), 1U);
    EXPECT_EQ(dispatched[0].id, 5);
    EXPECT_TRUE(dispatched[0].page);
    // The lookup returns the registered object itself and not a copy of it.
    EXPECT_EQ(ActivityKind::find(99), &testKind);
    EXPECT_EQ(ActivityKind::find(98), nullptr);
}

}  // namespace
