#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "drive/Driver.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "net/protocal/LateGrants.h"
#include "server/Server.h"
#include "support/StandIn.h"

namespace {

/// A kept answer of a claim that another install made, as the server hands it over, and what it must add to the save.
struct KeptAnswer {
    const char* what;
    const char* answer;
    int Player::* goods;
    int granted;
};

void PrintTo(const KeptAnswer& kept, std::ostream* out) {
    *out << kept.what;
}

/// Each holds all that it grants: the install that takes it in has neither the activity's lists of goods nor the
/// advert that was watched, and its goods differ from the data file's, which an install could have asked for.
const KeptAnswer keptAnswers[] = {
    {"bar glass 7 2", R"({"Error": 0, "Reward": "2", "Prop": "1004_7"})", &Player::LihgtBoom, 7},
    {"bubble stage 8 3", R"({"Error": 0, "Reward": "3", "Prop": "1002_5"})", &Player::Magic, 5},
    {"tourdog collect 9", R"({"Error": 0, "Prop": "1007_11"})", &Player::SplitBoom, 11},
    {"festival 32", R"({"Error": 0, "Data": "1007_3,1007_4"})", &Player::SplitBoom, 7},
    {"jigsaw rewards", R"({"Error": 0, "prop_data": "1006_2,1006_3"})", &Player::CRBoom, 5},
    {"comeback day 2", R"({"Error": 0, "Prop": "1005_6"})", &Player::SingleBoom, 6},
    {"comeback task 14", R"({"Error": 0, "Prop": "1005_2"})", &Player::SingleBoom, 2},
    // Doubled already by the server, after the advert that the other install watched.
    {"harvest 1",
     R"({"Error": 0, "Reward": "1007_8", "Doubled": 1, "Data": [{"room_id": 1, "type": 1,
        "endtime": "2000-01-01 00:00:00", "prop_data": "1007_4"}]})",
     &Player::SplitBoom, 8},
    {"invitation 9 3 ", R"({"Error": 0, "Type": "3", "Id": "", "prop_data": "1005_4"})", &Player::SingleBoom, 4},
    {"invitation 9 1 key", R"({"Error": 0, "Type": "1", "Id": "key", "prop_data": "1003_2"})", &Player::Six, 2},
    {"month card gift", R"({"Error": 0, "Datatype": "2", "PropData": "1004_9"})", &Player::LihgtBoom, 9},
    // The count is coins, whatever the id says.
    {"month card coins", R"({"Error": 0, "Datatype": "1", "PropData": "1007_30"})", &Player::soap, 30},
    {"advert confirmation", R"({"Error": 0, "Chance": 2, "Adtype": 1, "RewardId": 23})", &Player::soap, 60},
    {"welcome gift 1", R"({"Error": 0, "Token": "old", "Welfare": "1001_300", "WelfareId": 1})", &Player::soap, 300},
    // Whatever cannot be read grants nothing.
    {"welcome gift 2", R"({"Error": 0, "Token": "old", "Welfare": "1001_300"})", &Player::soap, 0},
    {"bar glass 7 9", R"({"Error": 0, "Reward": "x", "Prop": "1004_7"})", &Player::LihgtBoom, 0},
    {"bubble stage 8 9", R"({"Error": 0, "Prop": "1002_5"})", &Player::Magic, 0},
    {"invitation 9 2 ", R"({"Error": 0, "Type": "", "prop_data": "1005_4"})", &Player::SingleBoom, 0},
    {"month card gift", R"({"Error": 0, "PropData": "1004_9"})", &Player::LihgtBoom, 0},
    {"advert confirmation", R"({"Error": 0, "Chance": 2, "RewardId": 23})", &Player::soap, 0},
    {"advert confirmation", R"({"Error": 0, "Chance": 2, "Adtype": 14, "RewardId": 23})", &Player::soap, 0},
    {"harvest 1", R"({"Error": 0, "Data": []})", &Player::SplitBoom, 0},
    // Nor does a count below one take anything away.
    {"month card coins", R"({"Error": 0, "Datatype": "1", "PropData": "1001_-30"})", &Player::soap, 0},
    {"welcome gift 3", R"({"Error": 0, "Token": "old", "Welfare": "1001_-300", "WelfareId": 3})", &Player::soap, 0},
};

class KeptAnswerGrant : public testing::TestWithParam<KeptAnswer> {
protected:
    server::Server server{standInOptions(dataFolder::path() / "kept.db", "{}")};
};

TEST_P(KeptAnswerGrant, GrantsWhatTheAnswerHoldsIntoTheSave) {
    Driver game({.server = server.url()});
    game.run("save 21 14\nhome\nwait 2");
    const int before = PlayerUtils::Load().*GetParam().goods;
    const Protocal::LateGrant grant = Protocal::lateGrantOf(GetParam().what);
    ASSERT_NE(grant, nullptr);
    grant(GetParam().what, Json::parse(GetParam().answer));
    EXPECT_EQ(PlayerUtils::Load().*GetParam().goods - before, GetParam().granted) << "in the frame of the grant";
    game.wait(3);
    EXPECT_EQ(PlayerUtils::Load().*GetParam().goods - before, GetParam().granted) << "and nothing more after it";
}

INSTANTIATE_TEST_SUITE_P(OfEachActivity, KeptAnswerGrant, testing::ValuesIn(keptAnswers));

}  // namespace
