/*
 * Checks the festival, where every three levels won earn a plate, up to ten, and reached plates
 * are claimed for goods. saveAtLevel() stores the player's level, state() has the server count
 * plates from it, and claim() collects them. Counting starts from the level at the first question
 * after a record is saved, so the tests ask once before they save higher levels.
 */
#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

class Festival : public ServerFixture {
protected:
    Json state() { return post("load", {{"Token", token}, {"datatype", 14}, {"ActivityId", 32}})["Data"][0]; }
    Json claim(int level, int activity = 32) {
        return post("activityheartbeat",
                    {{"Token", token}, {"datatype", 2}, {"level", level}, {"activityid", activity}});
    }
    // A failed ASSERT in here leaves only this helper; the test that called it goes on.
    void saveAtLevel(int level) {
        ASSERT_EQ(
            errorOf(post("save", {{"Token", token}, {"datatype", 0}, {"Info", "100," + std::to_string(level) + ",3"}})),
            0);
    }
    static std::int64_t numberOf(const Json& reply, const char* key) { return reply[key].integer().value_or(-99); }

    std::string token = login();
};

TEST_F(Festival, APlateForEveryThreeLevelsWonSinceTheFirstQuestion) {
    EXPECT_EQ(numberOf(state(), "level"), 0) << "no record saved yet: no count";
    saveAtLevel(41);
    EXPECT_EQ(numberOf(state(), "level"), 0);
    EXPECT_EQ(numberOf(state(), "step"), 3);
    // Counting began at 41, so 43 is two levels won, one short of a plate.
    saveAtLevel(43);
    EXPECT_EQ(numberOf(state(), "step"), 1);
    saveAtLevel(44);
    const Json reached = state();
    EXPECT_EQ(numberOf(reached, "level"), 1);
    EXPECT_EQ(numberOf(reached, "is_reward"), 0);
    // 159 levels won would make 53 plates, but the track ends at ten.
    saveAtLevel(200);
    EXPECT_EQ(numberOf(state(), "level"), 10);
    EXPECT_EQ(numberOf(state(), "step"), 0);
}

TEST_F(Festival, TheTrackBeginsOnceThePlayerHasUnlockedTheLevelThatOpensIt) {
    // The data file's festival opens at level 40: the levels won before it earn no plates.
    saveAtLevel(6);
    state();
    // Counted from 6, this would be 33 levels and eleven plates.
    saveAtLevel(39);
    EXPECT_EQ(numberOf(state(), "level"), 0);
    saveAtLevel(40);
    EXPECT_EQ(numberOf(state(), "step"), 3);
    saveAtLevel(43);
    EXPECT_EQ(numberOf(state(), "level"), 1);
    EXPECT_EQ(claim(10)["Data"].text(), "1001_200") << "the first plate only";
}

TEST_F(Festival, TheReachedPlatesArePaidOnceAndTogether) {
    restart(
        R"({"festivalRewards": {"32": ["1001_100", "1001_50,1008_2", "1005_1", "1001_1", "1001_1", "1001_1", "1001_1",
                                          "1001_1", "1001_1", "1001_1"]}})");
    saveAtLevel(41);
    state();
    // Six levels past 41 make two plates. One claim pays both and adds up equal goods: 100 and 50
    // of 1001 become 150.
    saveAtLevel(47);
    EXPECT_EQ(claim(3)["Data"].text(), "1001_150,1008_2") << "no further than the server's count";
    EXPECT_EQ(errorOf(claim(2)), 2) << "a repeat";
    saveAtLevel(50);
    EXPECT_EQ(claim(3)["Data"].text(), "1005_1");
    EXPECT_EQ(numberOf(state(), "is_reward"), 3);
    EXPECT_EQ(errorOf(claim(3, 33)), 3) << "the lottery is no festival";

    const Json plates = post("load", {{"Token", token}, {"datatype", 10}, {"activityid", 32}})["Data"];
    ASSERT_EQ(plates.items().size(), 10u);
    EXPECT_EQ(plates[1]["sort"].integer(), 2);
    EXPECT_EQ(plates[1]["prop_data"].text(), "1001_50,1008_2");
}

}  // namespace
