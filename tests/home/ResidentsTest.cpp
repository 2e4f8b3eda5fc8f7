/*
 * Lets the home's figures live through simulated seconds and checks where they stand, which
 * animation they play and what they say. `SetUp` enters the home, switches off the figures under
 * `NpcTra` and brings one back, which the tests then steer through `heroine`; a test that needs a
 * second figure calls `bringIn` again. Time passes only as a test steps `game`, so each reads
 * positions and states at moments it chooses. The last two tests go over the data tables instead:
 * one makes a figure from each row of the cast, the other wraps each spoken line as the bubble
 * would.
 */
#include <set>

#include "engine/anim/Figure.h"
#include "engine/input/Collider.h"
#include "home/HomeFixture.h"
#include "home/figures/Residents.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/NpcTalkingCtrl.h"
#include "story/dialogue/TaskDuihuaCtrl.h"

namespace {

/// The heroine, alone in the middle of the room that the view is on.
class ResidentsTest : public HomeFixture {
protected:
    void SetUp() override {
        enter();
        // Switched off, not removed: `bringIn` finds a figure by its code among these same
        // children.
        for (const Ref<Object>& figure : home().cast().NpcTra->children()) figure->setActive(false);
        heroine = bringIn("QWA")->get<RuleCtrl>();
    }

    static Ref<Object> bringIn(const char* code) {
        const Ref<Object> figure = home().cast().NpcTra->at(code);
        figure->setActive(true);
        figure->get<NpcTalkingCtrl>()->standAt(0, 1);
        return figure;
    }

    Vec2 place() const { return heroine->object().localPosition(); }

    Ref<RuleCtrl> heroine;
};

}  // namespace

TEST_F(ResidentsTest, TheyStrollAndTalkWithinTheirRoom) {
    const Ref<Object> pet = bringIn("QDV");
    // A `RoomSize` entry is a range along x, not a width and a height: its x is the left end and
    // its y the right.
    const Vec2 ends = home().cast().RoomSize[0];
    std::set<float> heroineAt, petAt;
    bool spoke = false;
    for (int second = 0; second < 400; ++second) {
        game.wait(1);
        heroineAt.insert(place().x);
        petAt.insert(pet->localPosition().x);
        // Latched, as a bubble may be gone again by the next second's sample; one shown without
        // text does not count.
        spoke |= game.isShown("QWA/Back") && !game.text("QWA/Back").empty();
        ASSERT_EQ(place().y, home().cast().RoomMidPos[0].y);
    }
    EXPECT_TRUE(spoke);
    for (const std::set<float>& places : {heroineAt, petAt}) {
        EXPECT_GT(places.size(), 3u);
        EXPECT_GE(*places.begin(), ends.x);
        EXPECT_LE(*places.rbegin(), ends.y);
    }
}

TEST_F(ResidentsTest, InANarrowRoomSheStaysPut) {
    const Vec2 before = place();
    // The range is 200 wide, half the 400 that the room test below asks of every real room, and it
    // is set before `stroll` so that the stroll meets it.
    home().cast().RoomSize[0] = {before.x - 100, before.x + 100};
    heroine->stroll();
    game.wait(30);
    EXPECT_EQ(place(), before);
}

TEST_F(ResidentsTest, ATapStopsHerWalkForAGesture) {
    heroine->MoveToPos(place() + Vec2(300, 0));
    game.wait(1);
    game.tap("NpcTra/QWA");
    const Vec2 stopped = place();
    game.wait(1.3f);
    EXPECT_EQ(place(), stopped);
    // Any of teshu1 to teshu3 will do.
    EXPECT_TRUE(heroine->skeletonAnimation->animation.starts_with("teshu"));
}

TEST_F(ResidentsTest, InATaskSheFinishesHerEntranceAndThenHoldsHerMood) {
    home().setEnabled(false);
    home().Is_Task = true;
    game.wait(2);
    heroine->SetNpcState(HouseFigure::enter);
    // Asked for during the entrance, the mood is dropped, not queued: once the entrance is over
    // she is in huxi, and only the second request below takes hold.
    heroine->SetNpcState(HouseFigure::teshu1);
    EXPECT_EQ(heroine->state, HouseFigure::enter);
    game.wait(1.2f);
    EXPECT_EQ(heroine->state, HouseFigure::huxi);
    heroine->SetNpcState(HouseFigure::teshu1);
    game.wait(20);
    EXPECT_EQ(heroine->skeletonAnimation->animation, "teshu1");
}

TEST_F(ResidentsTest, EveryRoomLetsItsFiguresWalkAndEveryFigureHasItsPartsAndLines) {
    HouseCast& cast = home().cast();
    ASSERT_EQ(cast.RoomSize.size(), 14);
    ASSERT_EQ(cast.RoomMidPos.size(), 14);
    for (int room = 0; room < cast.RoomSize.size(); ++room)
        EXPECT_GE(cast.RoomSize[room].y - cast.RoomSize[room].x, 400) << "room " << room + 1 << " is too narrow";
    // The pet moves between the first three rooms, onto one of two spots in each.
    for (int room = 0; room < 3; ++room) EXPECT_GE(cast.RoomPos->child(room)->childCount(), 2) << room + 1;

    // The order counts: a state's index here is the number by which the skeleton's animation is
    // looked up and timed.
    static constexpr const char* states[] = {"chijing", "duihua1", "enter",  "exit",   "huxi",   "jiesuan", "jusang",
                                             "shengli", "shengqi", "teshu1", "teshu2", "teshu3", "walk"};
    // Row 0 of the cast is the narrator.
    ASSERT_GT(DataLoader::MyJueseInfo.size(), 2);
    for (int row = 1; row < DataLoader::MyJueseInfo.size(); ++row) {
        const std::string& code = DataLoader::MyJueseInfo[row].s_name;
        SCOPED_TRACE(code);
        const Ref<Object> figure = instantiate(loadTemplate("EffectPref/Map/NPC/Scene/" + code), cast.NpcTra);
        const bool isPet = bool(figure->get<PetCtrl>());
        const Ref<Resident> resident = figure->get<Resident>();
        ASSERT_TRUE(resident);
        ASSERT_EQ(resident->skeletonAnimation->animationCount(), std::ssize(states));
        for (int state = 0; state < std::ssize(states); ++state) {
            EXPECT_EQ(resident->skeletonAnimation->animationName(state), states[state]);
            EXPECT_GT(resident->GetAnimationTime(state), 0) << states[state];
        }
        EXPECT_TRUE(isPet ? bool(figure->get<CircleCollider>()) : bool(figure->get<CapsuleCollider>()));
        EXPECT_TRUE(figure->at("Back")->child(0)->at<Text>("Text"));
        if (isPet) continue;
        // Lines are matched by the `Name` that the figure's template carries, not by the row's
        // code.
        const auto lines = std::ranges::count(DataLoader::MyClassicallinesData, resident->Name, &Classicallines::Name);
        EXPECT_GT(lines, 0) << "someone who never speaks";
    }
}

TEST_F(ResidentsTest, NoSpokenLineLeavesAWordOrTwoAloneInItsBubble) {
    ASSERT_FALSE(DataLoader::MyClassicallinesData.empty());
    for (const Classicallines& row : DataLoader::MyClassicallinesData) {
        const std::string wrapped = TaskDuihuaCtrl::SplitDuibaiAsChar(row.Info, RuleCtrl::bubbleLineLength);
        const std::size_t lastBreak = wrapped.rfind("\r\n");
        if (lastBreak == std::string::npos) continue;
        const std::string_view last = std::string_view(wrapped).substr(lastBreak + 2);
        // Counts characters, not bytes, by passing over UTF-8 continuation bytes (10xxxxxx): a
        // last line of two three-byte characters is six bytes but counts as 2, and fails.
        const auto characters = std::ranges::count_if(last, [](char c) { return (c & 0xc0) != 0x80; });
        EXPECT_GE(characters, 3) << row.Name << ": " << row.Info;
    }
}
