/*
 * Plays the harvests of rooms through HTTP requests against the fixture's server and checks the
 * answers. The helper puts each request together from a datatype, a room and a tier: 1 lists, 3
 * starts one room, 4 starts several, 2 collects and 6 collects early. A collection also starts the
 * next harvest in the same room, so the tests chain their steps and their order matters. Time
 * moves only when a test moves the wall clock.
 */
#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

class Harvests : public ServerFixture {
protected:
    // Room and tier are strings so that a test can also send lists such as "1,2,3" or values that
    // are no numbers; listing needs neither, hence the empty defaults.
    Json harvest(int datatype, const std::string& room = "", const std::string& tier = "") {
        return post("fangjianchanchu",
                    {{"Token", token}, {"datatype", datatype}, {"roomid", room}, {"nextproptype", tier}});
    }
    const std::string token = login();
};

TEST_F(Harvests, GrowRipenAndAreCollectedOnceEach) {
    // With no harvest at all, even the list is answered with 8.
    EXPECT_EQ(errorOf(harvest(1)), 8);
    // The refused tiers must leave nothing behind, or the start that follows would find room 1
    // taken and answer 2.
    for (const char* tier : {"0", "8", "x"}) EXPECT_EQ(errorOf(harvest(3, "1", tier)), 3) << tier;
    const Json started = harvest(3, "1", "1");
    EXPECT_EQ(errorOf(started), 0);
    EXPECT_EQ(started["Data"][0]["endtime"].text(), "2027-01-04 11:00:00");
    EXPECT_EQ(started["Data"][0]["prop_data"].text(), "1001_40");
    // A room holds one harvest at a time, so a start over a growing one is refused whatever its
    // tier.
    EXPECT_EQ(errorOf(harvest(3, "1", "2")), 2);

    EXPECT_EQ(errorOf(harvest(5, "1")), 3);
    EXPECT_EQ(errorOf(harvest(2, "1", "7")), 10000);
    wallclock::jump(2 * 3600);
    // Datatype 5 only asks whether the harvest is ripe. It takes nothing, as the collection after
    // it still pays in full.
    EXPECT_EQ(errorOf(harvest(5, "1")), 0);
    const Json collected = harvest(2, "1", "7");
    EXPECT_EQ(collected["Reward"].text(), "1001_40");
    // The collection pays for tier 1 and at once starts tier 7 in the room, so the entry already
    // shows the new type and the new end.
    EXPECT_EQ(collected["Data"][0]["type"].integer(), 7);
    EXPECT_EQ(collected["Data"][0]["endtime"].text(), "2027-01-04 23:00:00");
    // This meets the tier 7 harvest that has just begun, so it is refused as unripe and the first
    // reward isn't paid twice.
    EXPECT_EQ(errorOf(harvest(2, "1", "7")), 10000);
    EXPECT_EQ(errorOf(harvest(2, "2", "1")), 8);
}

TEST_F(Harvests, ACollectionSentAgainUnderItsNameGetsTheSameRewardOnce) {
    harvest(3, "1", "1");
    wallclock::jump(2 * 3600);
    const auto collect = [&](int datatype, const std::string& claim) {
        return post(
            "fangjianchanchu",
            {{"Token", token}, {"datatype", datatype}, {"roomid", "1"}, {"nextproptype", "7"}, {"claim", claim}});
    };
    EXPECT_EQ(collect(2, "a")["Reward"].text(), "1001_40");
    // The repeat is answered from the claim's name before anything else is asked: datatype 6
    // succeeds too, though no advert was watched, and the reward is still that of tier 1 while
    // tier 7 grows.
    for (int datatype : {2, 6}) {
        const Json again = collect(datatype, "a");
        EXPECT_EQ(errorOf(again), 0) << datatype;
        EXPECT_EQ(again["Reward"].text(), "1001_40") << datatype;
        EXPECT_EQ(again["Data"][0]["type"].integer(), 7) << datatype;
    }
    // A new name means a new collection, which finds tier 7 unripe. An empty claim counts as no
    // name and so can't fetch an earlier answer.
    EXPECT_EQ(errorOf(collect(2, "b")), 10000);
    EXPECT_EQ(errorOf(collect(2, "")), 10000);
    // Claim names belong to an account: Bob's "a" doesn't find the other player's, and he has no
    // harvest of his own.
    EXPECT_EQ(errorOf(post(
                  "fangjianchanchu",
                  {{"Token", login("bob")}, {"datatype", 2}, {"roomid", "1"}, {"nextproptype", "7"}, {"claim", "a"}})),
              8);
}

TEST_F(Harvests, ComeEarlyOnlyOnceForEachWatchedAdvert) {
    // The clock stays still throughout this test, so tier 7 can be collected only by way of an
    // advert.
    harvest(3, "1", "7");
    EXPECT_EQ(errorOf(harvest(6, "1", "1")), 3);
    // Datatype 1 alone earns nothing; the early collection is allowed only after datatype 2 has
    // followed for the same adtype.
    post("WatchAd", {{"Token", token}, {"datatype", 1}, {"adtype", 12}});
    EXPECT_EQ(errorOf(harvest(6, "1", "1")), 3);
    post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", 12}});
    EXPECT_EQ(harvest(6, "1", "1")["Reward"].text(), "1001_500");
    // The collection has started tier 1, which is unripe too, and the one advert is spent.
    EXPECT_EQ(errorOf(harvest(6, "1", "1")), 3);
}

TEST_F(Harvests, ACollectionIsDoubledOnlyOnceForEachWatchedDoublingAdvertAndItsAnswerSaysSo) {
    const auto collect = [&](const std::string& claim) {
        return post("fangjianchanchu", {{"Token", token},
                                        {"datatype", 2},
                                        {"roomid", "1"},
                                        {"nextproptype", "1"},
                                        {"double", "1"},
                                        {"claim", claim}});
    };
    const auto ripen = [&] {
        harvest(3, "1", "1");
        wallclock::jump(2 * 3600);
    };
    // One start is enough for the whole test, as each collection starts tier 1 again; later steps
    // only move the clock.
    ripen();
    const Json plain = collect("a");
    // Asking for double without an advert is no error: the plain reward is paid and Doubled is 0.
    EXPECT_EQ(plain["Reward"].text(), "1001_40") << "no advert watched";
    EXPECT_EQ(plain["Doubled"].integer(), 0);

    wallclock::jump(2 * 3600);
    post("WatchAd", {{"Token", token}, {"datatype", 1}, {"adtype", 11}});
    post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", 11}});
    const Json twice = collect("b");
    // The tier 1 reward of 1001_40 with its count doubled, 2 * 40 = 80.
    EXPECT_EQ(twice["Reward"].text(), "1001_80");
    EXPECT_EQ(twice["Doubled"].integer(), 1);
    const Json again = collect("b");
    EXPECT_EQ(again["Reward"].text(), "1001_80") << "a repeat under its name, as before";
    EXPECT_EQ(again["Doubled"].integer(), 1);
    wallclock::jump(2 * 3600);
    EXPECT_EQ(collect("c")["Reward"].text(), "1001_40") << "the advert is used up";
}

TEST_F(Harvests, OfEarlierClaimsNeedPairsOfNumbers) {
    harvest(3, "2", "4");
    // In turn: two rooms with one tier, a tier that is no number, a tier above 7, and nothing at
    // all.
    for (const auto& [rooms, tiers] : {std::pair{"1,3", "1"}, {"1,3", "1,x"}, {"1,3", "1,9"}, {"", ""}})
        EXPECT_EQ(errorOf(harvest(4, rooms, tiers)), 3) << rooms << " " << tiers;
    // Room 2 already grows tier 4 and keeps it, although tier 1 is asked for here; rooms 1 and 3
    // are started beside it.
    const Json started = harvest(4, "1,2,3", "1,1,6");
    ASSERT_EQ(started["Data"].items().size(), 3);
    EXPECT_EQ(started["Data"][1]["type"].integer(), 4);
    EXPECT_EQ(started["Data"][2]["prop_data"].text(), "1002_1");
    EXPECT_EQ(errorOf(post("fangjianchanchu", {{"Token", login("bob")}, {"datatype", 1}})), 8);
}

TEST_F(Harvests, GrowOnlyInTheRoomsThereAre) {
    EXPECT_EQ(errorOf(harvest(3, "6", "1")), 3);
    std::string rooms = "4", tiers = "2";
    // Sends 20001 pairs. Each multiple of 3 is replaced by 4, so room 3 is never named, while room
    // 4 comes first with tier 2 and then thousands of times with tier 1. Of the other numbers only
    // 1, 2 and 5 are rooms; unlike a single start, this request passes over the unknown ones
    // without an error.
    for (int room = 0; room < 20000; ++room) {
        rooms += "," + std::to_string(room % 3 ? room : 4);
        tiers += ",1";
    }
    const Json started = harvest(4, rooms, tiers);
    ASSERT_EQ(errorOf(started), 0);
    std::vector<int> listed;
    for (const Json& entry : started["Data"].items()) listed.push_back(static_cast<int>(*entry["room_id"].integer()));
    EXPECT_THAT(listed, testing::ElementsAre(1, 2, 4, 5));
    EXPECT_EQ(started["Data"][2]["type"].integer(), 2) << "room 4 as it was named first";

    // As an earlier version may have left them.
    server::Database(databaseFile).query("INSERT INTO harvests VALUES (1, 7000, 1, 0, '1001_40')");
    // The row for room 7000 is neither listed nor collectable, so the count stays at the four real
    // rooms.
    EXPECT_EQ(harvest(1)["Data"].items().size(), 4);
    EXPECT_EQ(errorOf(harvest(2, "7000", "1")), 3);
}

}  // namespace
