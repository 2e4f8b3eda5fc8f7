/*
 * Checks how replies about the theme rooms' jigsaw offers become records, goods and warnings. One
 * fixture loads the data without a scene and hands JSON straight to the reply handlers; the other
 * sends real requests to a server whose fixed body each case can choose. The offers live in static
 * lists of ThemeRoomData that outlast a case, so the request fixture empties them first.
 * ExpectedErrors gathers the warnings and has to exist before the call that raises them.
 */
#include <gmock/gmock.h>

#include "../support/ExpectedErrors.h"
#include "../support/OddServer.h"
#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "home/CameraMovement.h"
#include "net/protocal/Pintu.h"
#include "net/protocal/Protocal.h"
#include "social/themerooms/SkinOffer.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace {

class ThemeRoomReplies : public testing::Test {
protected:
    ThemeRoomReplies() { DataLoader::loadWithoutScene(); }
};

TEST_F(ThemeRoomReplies, AnOfferThatCannotBeReadWholeIsLeftOutAndTheRestKeptInOrder) {
    const ExpectedErrors expected;
    // Six entries go in and two come out, 1501 and 1505. Each of the others has one thing wrong,
    // so four warnings must match four faults, and a bad entry must not take its neighbours with
    // it.
    Protocal::OnGetActivityPintu(Json::parse(R"({"Error": 0,
        "Data": [
            {"activity_id": 1501, "skinid": 16, "passlevel": "1__3", "rewardget": "1", "is_skinget": 0, "chance": 2,
             "endtime": "2027-01-14 00:00:00"},
            "not an offer",
            {"activity_id": 1502, "skinid": 99, "endtime": "2027-01-14 00:00:00"},
            {"activity_id": 1503, "skinid": 17, "endtime": "soon"},
            {"activity_id": 1504, "skinid": 17, "endtime": "2027-01-14 00:00:00"},
            {"activity_id": 1505, "skinid": 17, "is_skinget": 1, "endtime": "2027-01-20 12:00:00"}],
        "RewardData": [
            {"activity_id": 1501, "sort": 3, "name": "3", "prop_data": "1017_30"},
            {"activity_id": 1504, "sort": 40, "name": "1", "prop_data": "1001_5"},
            {"activity_id": 1501, "sort": 1, "name": "1", "prop_data": "1001_200"},
            {"activity_id": 1505, "sort": 10, "name": "2", "prop_data": "1008_5"},
            {"activity_id": 1501, "sort": 2, "name": "2", "prop_data": "1002_1"}]})"));

    const auto& offers = ThemeRoomData::_wuinfo;
    ASSERT_EQ(offers.size(), 2);
    const ActivityZhuTiWuInfo& kitchen = *offers[0];
    // The reward rows of 1501 arrive as 3, 1, 2 with rows of other offers in between; they are
    // picked out by activity_id and put in the order of sort.
    EXPECT_EQ(kitchen.Level, (List<std::string>{"1", "2", "3"}));
    EXPECT_EQ(kitchen.Reward, (List<std::string>{"1001_200", "1002_1", "1017_30"}));
    EXPECT_EQ(kitchen.Star, (List<std::string>{"1", "2", "3"}));
    // Splitting "1__3" at the underscores gives an empty piece in the middle, which is dropped.
    EXPECT_EQ(kitchen.FinishLevel, (List<std::string>{"1", "3"}));
    EXPECT_EQ(kitchen.Chance, 2);
    EXPECT_FALSE(kitchen.GetSkin);
    EXPECT_EQ(offers[1]->ActivityID, 1505);
    EXPECT_TRUE(offers[1]->GetSkin);
    EXPECT_EQ(offers[1]->Endtime, DateTime(2027, 1, 20, 12));
    // The object that is none, the skin without a row, the end that is no date and the level outside the set.
    EXPECT_EQ(expected.warnings.size(), 4u);
}

TEST_F(ThemeRoomReplies, ARewardAddsUpEqualGoodsAndGrantsWhatCanBeRead) {
    Player& player = DataLoader::player;
    const int coins = player.soap, six = player.Six;
    const ExpectedErrors expected;
    Protocal::OnGetActivityPintuReward(
        Json::parse(R"({"Error": 0, "prop_data": "1003_2,1003_1,1001_10,1002,1003_4,1001_x"})"));
    // The goods 1003 come three times, 2 + 1 + 4 = 7. The entries "1002", with no count, and
    // "1001_x", with one that is no number, are skipped with a warning each, while 1001_10 still
    // pays.
    EXPECT_EQ(player.Six, six + 7);
    EXPECT_EQ(player.soap, coins + 10);
    EXPECT_EQ(expected.warnings.size(), 2u);
    EXPECT_FALSE(CameraMovement::PintuCanReward) << "with no pop-up to close, nothing would ever clear it";

    CameraMovement::PintuCanReward = true;
    Protocal::OnGetActivityPintuReward(Json());
    EXPECT_FALSE(CameraMovement::PintuCanReward) << "a lost reply frees the pieces too";
}

TEST_F(ThemeRoomReplies, TheDaysPlaysGoToEveryOfferAndTheJigsaw) {
    for (int id : {1, 2}) {
        auto offer = std::make_shared<ActivityZhuTiWuInfo>();
        offer->ActivityID = id;
        ThemeRoomData::_wuinfo.add(offer);
    }
    // The shown offer is one of the list's own objects, shared by pointer, so setting the list's
    // chances reaches it as well.
    ThemeRoomData::ZhuTiWuing = ThemeRoomData::_wuinfo[1];
    ThemeRoomData::setChance(4);
    for (const auto& offer : ThemeRoomData::_wuinfo) EXPECT_EQ(offer->Chance, 4);
    EXPECT_EQ(ThemeRoomData::_Pintu.chance, 4);
}

/// Against a server that answers every request with `body`.
class ThemeRoomRequests : public ThemeRoomReplies {
protected:
    // The members below are initialised before this body runs, so the server already has its
    // address here. Offers left by an earlier case would otherwise count as shown or be matched by
    // skin.
    ThemeRoomRequests() {
        Protocal::URL = odd.url() + "/";
        ThemeRoomData::_wuinfo.clear();
        ThemeRoomData::ZhuTiWuing = nullptr;
    }
    // Pumps a fixed number of times and does not wait for a reply, since one case expects that no
    // request is sent at all.
    void settle() {
        for (int i = 0; i < 20; ++i) http::pump();
    }
    std::shared_ptr<ActivityZhuTiWuInfo> showKitchenOffer() {
        auto offer = std::make_shared<ActivityZhuTiWuInfo>();
        offer->ActivityID = 1501;
        offer->SkinID = "16";
        ThemeRoomData::_wuinfo = {offer};
        ThemeRoomData::ZhuTiWuing = offer;
        return offer;
    }
    static int jigsawRequests(const std::vector<std::string>& requests) {
        return static_cast<int>(std::ranges::count_if(
            requests, [](const std::string& request) { return request.find("/activitypintu") != std::string::npos; }));
    }

    std::string body = R"({"Error": 0, "Chance": 3})";
    // The answer reads body through this at each request, so a case may change it between two
    // requests. It is declared after body, which therefore exists before the server can answer.
    OddServer odd{[this](const std::string&) { return OddServer::ok(body); }};
};

TEST_F(ThemeRoomRequests, WithoutAShownOfferNothingIsSentAndEachSenderSaysSo) {
    const ExpectedErrors expected;
    int refused = 0;
    // Of the five senders this one takes a callback for refusal, so it must both warn and call
    // back; the others only warn.
    Protocal::GoinActivityPintu(jigsawLevel(1), MapInfo{}, [&] { ++refused; });
    Protocal::RecoverActivityPintu();
    Protocal::UploadActivityPintu("1", false);
    Protocal::PintuGetSkinID();
    Protocal::JinbiActivityPintu();
    settle();
    EXPECT_EQ(jigsawRequests(odd.requests()), 0);
    EXPECT_EQ(expected.warnings.size(), 5u);
    EXPECT_EQ(refused, 1) << "the go-in's caller learns it is refused";
    EXPECT_FALSE(Protocal::isEnteringPintu());
    EXPECT_FALSE(Protocal::isClaimingSkin());
}

TEST_F(ThemeRoomRequests, AnExchangeWithoutAReadableSkinIdGrantsTheOffersOwnSkin) {
    Player& player = DataLoader::player;
    for (const char* skinId : {R"("SkinId": "x")", R"("SkinId": null)", R"("Other": 1)"}) {
        SCOPED_TRACE(skinId);
        // Taken away on each round, or the grant of the round before would satisfy the check. The
        // offer is new each time for the same reason.
        player.RoomSkinGet.remove(16);
        const auto offer = showKitchenOffer();
        body = std::string(R"({"Error": 0, )") + skinId + "}";
        const ExpectedErrors expected;
        Protocal::PintuGetSkinID();
        settle();
        EXPECT_FALSE(Protocal::isClaimingSkin());
        EXPECT_TRUE(player.RoomSkinGet.contains(16));
        EXPECT_TRUE(offer->GetSkin);
        EXPECT_EQ(expected.warnings.size(), 1u);
    }
}

TEST_F(ThemeRoomRequests, ASkinPaidOutsideTheHomeSceneIsGrantedSavedAndPassedForItsOffer) {
    Player& player = DataLoader::player;
    player.RoomSkinGet.remove(16);
    const auto offer = showKitchenOffer();
    offer->Level = {"1", "2", "3"};
    offer->FinishLevel = {"2"};
    // With no offer shown, the purchase has to find its offer in the list by the skin's id, 16.
    ThemeRoomData::ZhuTiWuing = nullptr;
    SkinOffer::CheckBuyZhuTiWu(16);
    settle();
    EXPECT_TRUE(player.RoomSkinGet.contains(16));
    EXPECT_TRUE(PlayerUtils::Load().RoomSkinGet.contains(16));
    EXPECT_TRUE(offer->GetSkin);
    // Levels already passed keep their place and the missing ones are added behind them: 2, then 1
    // and 3. The request names them in the offer's own order, 1_2_3.
    EXPECT_EQ(offer->FinishLevel, (List<std::string>{"2", "1", "3"}));
    const std::vector<std::string> sent = odd.requests();
    ASSERT_EQ(jigsawRequests(sent), 2) << "the pass, with no shown offer, and once it is taken the levels' rewards";
    const auto pass = std::ranges::find_if(
        sent, [](const std::string& request) { return request.find("passlevel") != std::string::npos; });
    ASSERT_NE(pass, sent.end());
    EXPECT_THAT(*pass, testing::HasSubstr("activityid=1501"));
    EXPECT_THAT(*pass, testing::HasSubstr("passlevel=1_2_3"));
}

}  // namespace
