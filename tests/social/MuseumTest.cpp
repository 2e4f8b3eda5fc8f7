/*
 * Checks the museum characters' data without a home scene: the text save, the draw of daily
 * missions, and the counting and paying of those missions. The groups share one path, in which a
 * text is put in the prefs, LurraInfoUtils turns it into a list, MissionCtrl or MuseumMissions
 * changes that list, and the result is saved again. The prefs and DataLoader's lists are shared
 * state that outlives a fixture object, so the fixtures set them afresh before a test uses them.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/player/DataController.h"
#include "engine/storage/Prefs.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MissionCtrl.h"
#include "social/museum/MuseumMissions.h"
#include "support/ExpectedErrors.h"

namespace {

std::string savedText() {
    return prefs::getString(LurraInfoUtils::CHARACTER_DATA);
}

LurraList loadFrom(const std::string& text) {
    prefs::setString(LurraInfoUtils::CHARACTER_DATA, text);
    return LurraInfoUtils().LurraLoad();
}

TEST(MuseumSave, TheFirstRunTextLoadsAsFiveUnlockedAndSavesBackTheSame) {
    const LurraList characters = loadFrom(DataController::Characterdatadefaut);
    ASSERT_EQ(characters.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(characters[i]->index, i + 1);
        EXPECT_EQ(characters[i]->Locked, i >= 5);
        EXPECT_FALSE(characters[i]->is_Gift);
        EXPECT_EQ(characters[i]->Mission_info, "null");
    }
    // Emptied first, or the comparison would pass on the text loadFrom() left even if LurraSave
    // wrote nothing.
    prefs::setString(LurraInfoUtils::CHARACTER_DATA, "");
    LurraInfoUtils().LurraSave(characters);
    EXPECT_EQ(savedText(), DataController::Characterdatadefaut);
    // Twelve records of 23 characters: "1,0,0,0,null,0,0,0,0,0," is ten fields with a comma after
    // each one.
    EXPECT_EQ(savedText().size(), 276);
}

TEST(MuseumSave, FieldsRoundTripAndACommaCannotShiftThem) {
    LurraList characters = loadFrom(DataController::Characterdatadefaut);
    LurraInfo& first = *characters[0];
    first = {.index = 1, .Mission_max = -3, .Mission_count = 2, .Mission_info = "消除30个草莓,再通关", .Prop3 = -9};
    characters[1]->Mission_info = "";
    LurraInfoUtils().LurraSave(characters);
    const LurraList loaded = LurraInfoUtils().LurraLoad();
    // The ASCII comma separates fields, so the save writes a full-width one in its place; the
    // loaded text differs in that character alone.
    EXPECT_EQ(loaded[0]->Mission_info, "消除30个草莓，再通关");
    EXPECT_EQ(loaded[0]->Mission_max, -3);
    EXPECT_EQ(loaded[0]->Prop3, -9);
    EXPECT_EQ(loaded[1]->Mission_info, "");
    EXPECT_EQ(loaded[2]->Mission_info, "null");
}

TEST(MuseumSave, OnlyOneIsTrueAndADamagedRecordStartsAfreshWithAWarning) {
    std::string text = DataController::Characterdatadefaut;
    text.replace(0, 1, "True");  // Character 1: "True,0,0,0,null,..."
    EXPECT_FALSE(loadFrom(text)[0]->Locked);
    text = DataController::Characterdatadefaut;
    // The first five records start with 0, so the first match is the lock field of character 6.
    text.replace(text.find("1,0,0,0"), 1, "2");  // character 6
    EXPECT_FALSE(loadFrom(text)[5]->Locked);

    ExpectedErrors expected;
    // Character 2's count is no number, and the text stops inside character 12.
    std::string damaged = "0,1,4,2,通关1次,1,0,1,0,0,0,0,1,x,a,0,0,0,0,0,";
    // Characters 3 to 11 are whole and locked, so the damage on either side of them must not shift
    // their fields.
    for (int i = 3; i <= 11; ++i) damaged += "1,0,0,0,null,0,0,0,0,0,";
    damaged += "0,1,0";
    const LurraList characters = loadFrom(damaged);
    ASSERT_EQ(characters.size(), 12);
    EXPECT_TRUE(characters[0]->is_Gift);
    EXPECT_EQ(characters[0]->Mission_info, "通关1次");
    EXPECT_FALSE(characters[1]->Locked);
    EXPECT_EQ(characters[1]->Mission_max, 0);
    EXPECT_TRUE(characters[10]->Locked);
    // The cut record reads "0,1,0", unlocked with a gift, but none of it is kept: character 12
    // gets its fresh state, locked and without one.
    EXPECT_TRUE(characters[11]->Locked);
    EXPECT_FALSE(characters[11]->is_Gift);
    ASSERT_EQ(expected.warnings.size(), 1);
    EXPECT_THAT(expected.warnings[0], testing::HasSubstr("2, 12"));

    LurraList eleven = characters;
    eleven.removeAt(11);
    prefs::setString(LurraInfoUtils::CHARACTER_DATA, "kept");
    LurraInfoUtils().LurraSave(eleven);
    // A list of eleven is refused as a whole: the old text stays, and a second warning is added to
    // the first.
    EXPECT_EQ(savedText(), "kept");
    EXPECT_EQ(expected.warnings.size(), 2);
}

class MissionDraw : public testing::Test {
protected:
    MissionDraw() {
        DataLoader::MyLurraData = loadFrom(DataController::Characterdatadefaut);
        DataLoader::dailyMissionList.clear();
    }
    // Adds `count` missions of one level. The fourth value becomes the target and the last one the
    // text, so offer(3, 5, "L3-") gives the targets 30 to 34 with the texts L3-0 to L3-4.
    void offer(int level, int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i)
            DataLoader::dailyMissionList.add(std::make_shared<DailyMission>(
                DailyMission{level, level, i, 10 * level + i, prefix + std::to_string(i)}));
    }
    LurraInfo& character(int k) { return *DataLoader::MyLurraData[k - 1]; }
    MissionCtrl dealer;
};

TEST_F(MissionDraw, EachUnlockedCharacterTakesADifferentMissionOfItsPlacesLevels) {
    for (int level = 1; level <= 5; ++level) offer(level, 5, "L" + std::to_string(level) + "-");
    // A single draw could meet these checks by luck, so the draw is repeated; the count must be
    // back at 0 after each round.
    for (int round = 0; round < 40; ++round) {
        dealer.SetMission();
        std::set<std::string> taken;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(character(k).Mission_count, 0);
            taken.insert(character(k).Mission_info);
        }
        // A set drops repeats, so five entries mean that no two characters share a mission.
        EXPECT_EQ(taken.size(), 5);
        // Place 1 draws from levels 1 and 2, while place 3 must not get level 1.
        EXPECT_THAT(character(1).Mission_info, testing::AnyOf(testing::StartsWith("L1-"), testing::StartsWith("L2-")));
        EXPECT_THAT(character(3).Mission_info, testing::Not(testing::StartsWith("L1-")));
        EXPECT_EQ(character(6).Mission_info, "null");
    }
    // The draw also saves, with no call from here.
    EXPECT_THAT(savedText(), testing::HasSubstr(character(1).Mission_info));
}

TEST_F(MissionDraw, AnEmptyPoolGivesTheEmptyMissionAndAnUnknownLevelGoesToSS) {
    offer(7, 1, "seven");
    EXPECT_EQ(dealer.GetMission(5).info, "");  // No draw has filled the pools yet.
    dealer.SetMission();
    int withMission = 0;
    for (int k = 1; k <= 5; ++k) withMission += character(k).Mission_info == "seven";
    // Only characters whose place can draw SS may get it; the others get the empty mission.
    EXPECT_LE(withMission, 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(character(k).Mission_max, character(k).Mission_info.empty() ? 0 : 70);
    EXPECT_EQ(MissionCtrl::GetMissionLevel(11), -1);
    EXPECT_EQ(MissionCtrl::GetMissionLevel(-1), -1);
}

TEST_F(MissionDraw, TheRewardsFollowTheMissionsLevel) {
    // The two nines show which props are written: level 1 sets Prop1 and leaves the others.
    LurraInfo lurra{.Prop2 = 9, .Prop3 = 9};
    MissionCtrl::GetMissionProp(lurra, {.Level = 1});
    EXPECT_THAT((std::vector{lurra.Prop1, lurra.Prop2, lurra.Prop3}), testing::ElementsAre(1, 9, 9));
    for (int round = 0; round < 50; ++round) {
        LurraInfo drawn;
        MissionCtrl::GetMissionProp(drawn, {.Level = 4});
        // Level 4 pays in one of two ways: two props, the first from 2 to 6, or a single prop of 7
        // or 8. Prop2 tells which was drawn.
        const bool two = drawn.Prop2 != 0;
        if (two) {
            EXPECT_THAT(drawn.Prop1, testing::AllOf(testing::Ge(2), testing::Le(6)));
        } else {
            EXPECT_THAT(drawn.Prop1, testing::AnyOf(7, 8));
        }
        EXPECT_EQ(drawn.Prop3, 0);
    }
    LurraInfo untouched{.Prop1 = 4};
    MissionCtrl::GetMissionProp(untouched, {.Level = 0});
    EXPECT_EQ(untouched.Prop1, 4);
}

class MissionProgress : public testing::Test {
protected:
    MissionProgress() {
        DataLoader::loadWithoutScene();
        DataLoader::MyLurraData = loadFrom(DataController::Characterdatadefaut);
        DataLoader::player = Player{};
    }
    // Puts a mission on character k in the live list and returns that character by reference.
    // Count, props and lock stay as they were, so a reused character needs its count reset and a
    // locked one stays locked.
    LurraInfo& give(int k, MissionDeed deed, int kind, int max) {
        LurraInfo& lurra = *DataLoader::MyLurraData[k - 1];
        lurra.Mission_type = static_cast<int>(deed);
        lurra.Mission = kind;
        lurra.Mission_max = max;
        lurra.Mission_info = "mission";
        return lurra;
    }
};

TEST_F(MissionProgress, AMissionCountsOnlyItsOwnDeedAndKindUpToItsTarget) {
    struct Case {
        MissionDeed deed;
        int kind;
        MissionDeed done;
        int doneKind;
        int counted;
    };
    using enum MissionDeed;
    // A row holds the mission's deed and kind, then the deed done and its kind, then the expected
    // count. In the sixth row both kinds are 0 but the deeds differ, so nothing is counted.
    const Case cases[] = {
        {PieceCleared, 2, PieceCleared, 2, 1},  // apples for apples
        {PieceCleared, 2, PieceCleared, 3, 0},  // grapes do not count for apples
        {PieceCleared, MuseumMissions::anyColour, PieceCleared, 5, 1},
        {SpecialMade, MuseumMissions::bomb, SpecialMade, MuseumMissions::colourClearer, 0},
        {SpecialMade, MuseumMissions::colourClearer, SpecialMade, MuseumMissions::colourClearer, 1},
        {LevelWon, 0, BoosterUsed, 0, 0},
        {BoosterUsed, 0, BoosterUsed, 0, 1},
    };
    for (const Case& c : cases) {
        LurraInfo& lurra = give(1, c.deed, c.kind, 50);
        lurra.Mission_count = 0;
        MuseumMissions::count(c.done, c.doneKind);
        EXPECT_EQ(lurra.Mission_count, c.counted) << static_cast<int>(c.deed) << " " << c.kind;
    }

    LurraInfo& apples = give(2, PieceCleared, 2, 50);
    LurraInfo& locked = give(6, PieceCleared, 2, 50);
    MuseumMissions::count(PieceCleared, 2, 49);
    EXPECT_FALSE(MuseumMissions::isFinished(apples));
    // 49 + 5 would be 54, but the count stops at the target of 50.
    MuseumMissions::count(PieceCleared, 2, 5);
    EXPECT_EQ(apples.Mission_count, 50);
    EXPECT_TRUE(MuseumMissions::isFinished(apples));
    // Character 6 has the same mission, yet a locked character gathers no progress.
    EXPECT_EQ(locked.Mission_count, 0);
    // The progress is saved with the characters.
    EXPECT_EQ(LurraInfoUtils().LurraLoad()[1]->Mission_count, 50);
    EXPECT_TRUE(LurraInfoUtils().LurraLoad()[1]->is_Gift);
}

TEST_F(MissionProgress, AFinishedMissionPaysItsPropsOnceAndANewDrawTakesAnUncollectedGift) {
    LurraInfo& wins = give(1, MissionDeed::LevelWon, 0, 2);
    wins.Prop1 = MissionCtrl::Heart3;
    wins.Prop2 = MissionCtrl::Reset;
    wins.Prop3 = MissionCtrl::Heart1hour;
    EXPECT_FALSE(MuseumMissions::claim(wins));
    MuseumMissions::count(MissionDeed::LevelWon);
    MuseumMissions::count(MissionDeed::LevelWon);
    const Player before = DataLoader::player;
    ASSERT_TRUE(MuseumMissions::claim(wins));
    EXPECT_EQ(DataLoader::player.energy, before.energy + 3);
    EXPECT_EQ(DataLoader::player.Shuffle, before.Shuffle + 1);
    EXPECT_EQ(MuseumMissions::rewardOf(wins).amount(RewardSlot::TimedReward), 10);
    EXPECT_FALSE(LurraInfoUtils().LurraLoad()[0]->is_Gift);
    EXPECT_FALSE(MuseumMissions::claim(wins));
    EXPECT_EQ(DataLoader::player.Shuffle, before.Shuffle + 1);
    // Counting ends at the target, so a collected mission does not carry a gift again.
    MuseumMissions::count(MissionDeed::LevelWon);
    EXPECT_FALSE(MuseumMissions::isFinished(wins));

    LurraInfo& stars = give(2, MissionDeed::StarEarned, 0, 1);
    MuseumMissions::count(MissionDeed::StarEarned);
    ASSERT_TRUE(MuseumMissions::isFinished(stars));
    DataLoader::dailyMissionList = {std::make_shared<DailyMission>(DailyMission{1, 1, 0, 1, "通关1次"})};
    MissionCtrl().SetMission();
    EXPECT_FALSE(stars.is_Gift);
}

TEST_F(MissionProgress, ALostLevelStartsAnUnfinishedStreakAgain) {
    LurraInfo& streak = give(1, MissionDeed::WinStreak, 0, 3);
    LurraInfo& finished = give(2, MissionDeed::WinStreak, 0, 1);
    MuseumMissions::count(MissionDeed::WinStreak);
    MuseumMissions::count(MissionDeed::WinStreak);
    MuseumMissions::breakStreaks();
    // Two wins leave the first mission at 2 of 3, so the loss sets it to 0; the second stopped at
    // 1 of 1 and keeps it.
    EXPECT_EQ(streak.Mission_count, 0);
    EXPECT_EQ(finished.Mission_count, 1);
    EXPECT_TRUE(MuseumMissions::isFinished(finished));
}

}  // namespace
