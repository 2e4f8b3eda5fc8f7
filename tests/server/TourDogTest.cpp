#include <gmock/gmock.h>

#include "ServerFixture.h"

namespace {

class TourDog : public ServerFixture {
protected:
    Json travel(int datatype, const http::Form& more = {}) {
        http::Form form = {{"Token", token}, {"datatype", datatype}};
        for (const auto& field : more.fields()) form.add(field.name, field.value);
        return post("activitytravel", form);
    }
    Json collect() { return travel(3, {{"activityid", 31}}); }
    static std::int64_t numberOf(const Json& reply, const char* key) { return reply[key].integer().value_or(-99); }

    std::string token = login();
};

TEST_F(TourDog, TwoTripsADayEachPaidOnceWhenTheDogIsBack) {
    Json state = travel(1);
    EXPECT_EQ(numberOf(state, "Status"), 0);
    EXPECT_EQ(numberOf(state, "Chance"), 2);

    const Json sent = travel(2);
    ASSERT_EQ(errorOf(sent), 0);
    EXPECT_EQ(sent["BackTime"].printed(), "2027-01-04 09:30:00");
    EXPECT_EQ(errorOf(travel(2)), 3) << "the dog is away";
    EXPECT_EQ(errorOf(collect()), 3) << "not back yet";
    state = travel(1);
    EXPECT_EQ(numberOf(state, "Status"), 1);
    EXPECT_EQ(numberOf(state, "Chance"), 1);

    wallclock::jump(1800);
    EXPECT_EQ(numberOf(travel(1), "Status"), 2);
    EXPECT_EQ(errorOf(travel(2)), 3) << "its reward waits";
    const Json paid = collect();
    ASSERT_EQ(errorOf(paid), 0);
    EXPECT_TRUE(paid["Prop"].text().has_value());
    EXPECT_EQ(errorOf(collect()), 3) << "paid once";
    EXPECT_EQ(numberOf(travel(1), "Status"), 0);

    ASSERT_EQ(errorOf(travel(2)), 0);
    wallclock::jump(1800);
    ASSERT_EQ(errorOf(collect()), 0);
    const Json tired = travel(2);
    EXPECT_EQ(errorOf(tired), 99);
    EXPECT_EQ(numberOf(tired, "Weixin"), 0) << "an advert may still buy a trip";
}

TEST_F(TourDog, AWatchedAdvertBuysOneMoreTripADay) {
    for (int trip = 0; trip < 2; ++trip) {
        ASSERT_EQ(errorOf(travel(2)), 0);
        wallclock::jump(1800);
        ASSERT_EQ(errorOf(collect()), 0);
    }
    EXPECT_EQ(errorOf(travel(4)), 99) << "no advert watched";
    ASSERT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 1}, {"adtype", 4}})), 0);
    ASSERT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", 4}})), 0);
    EXPECT_EQ(numberOf(travel(4), "Chance"), 1);
    EXPECT_EQ(errorOf(travel(4)), 99) << "one a day";
    ASSERT_EQ(errorOf(travel(2)), 0);
    wallclock::jump(1800);
    ASSERT_EQ(errorOf(collect()), 0);
    const Json tired = travel(2);
    EXPECT_EQ(errorOf(tired), 99);
    EXPECT_EQ(numberOf(tired, "Weixin"), 1);
}

TEST_F(TourDog, RewardsFollowTheirWeightsAndEachPlayerHasADogOfItsOwn) {
    restart(R"({"tourDog": {"rewards": [{"prop_data": "", "weight": 1}]}})");
    ASSERT_EQ(errorOf(travel(2)), 0);
    token = login("bob");
    EXPECT_EQ(numberOf(travel(1), "Status"), 0);
    EXPECT_EQ(errorOf(collect()), 3);
    token = login("alice");
    wallclock::jump(1800);
    EXPECT_EQ(collect()["Prop"].text(), "");
    EXPECT_EQ(errorOf(travel(3, {{"activityid", 33}})), 3) << "another activity's id";
}

}  // namespace
