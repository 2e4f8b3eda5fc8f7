#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/player/DataController.h"
#include "engine/storage/Prefs.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MissionCtrl.h"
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
    prefs::setString(LurraInfoUtils::CHARACTER_DATA, "");
    LurraInfoUtils().LurraSave(characters);
    EXPECT_EQ(savedText(), DataController::Characterdatadefaut);
    EXPECT_EQ(savedText().size(), 276);
}

TEST(MuseumSave, FieldsRoundTripAndACommaCannotShiftThem) {
    LurraList characters = loadFrom(DataController::Characterdatadefaut);
    LurraInfo& first = *characters[0];
    first = {.index = 1, .Mission_max = -3, .Mission_count = 2, .Mission_info = "消除30个草莓,再通关", .Prop3 = -9};
    characters[1]->Mission_info = "";
    LurraInfoUtils().LurraSave(characters);
    const LurraList loaded = LurraInfoUtils().LurraLoad();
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
    text.replace(text.find("1,0,0,0"), 1, "2");  // character 6
    EXPECT_FALSE(loadFrom(text)[5]->Locked);

    ExpectedErrors expected;
    // Character 2's count is no number, and the text stops inside character 12.
    std::string damaged = "0,1,4,2,通关1次,1,0,1,0,0,0,0,1,x,a,0,0,0,0,0,";
    for (int i = 3; i <= 11; ++i) damaged += "1,0,0,0,null,0,0,0,0,0,";
    damaged += "0,1,0";
    const LurraList characters = loadFrom(damaged);
    ASSERT_EQ(characters.size(), 12);
    EXPECT_TRUE(characters[0]->is_Gift);
    EXPECT_EQ(characters[0]->Mission_info, "通关1次");
    EXPECT_FALSE(characters[1]->Locked);
    EXPECT_EQ(characters[1]->Mission_max, 0);
    EXPECT_TRUE(characters[10]->Locked);
    EXPECT_TRUE(characters[11]->Locked);
    EXPECT_FALSE(characters[11]->is_Gift);
    ASSERT_EQ(expected.warnings.size(), 1);
    EXPECT_THAT(expected.warnings[0], testing::HasSubstr("2, 12"));

    LurraList eleven = characters;
    eleven.removeAt(11);
    prefs::setString(LurraInfoUtils::CHARACTER_DATA, "kept");
    LurraInfoUtils().LurraSave(eleven);
    EXPECT_EQ(savedText(), "kept");
    EXPECT_EQ(expected.warnings.size(), 2);
}

class MissionDraw : public testing::Test {
protected:
    MissionDraw() {
        DataLoader::MyLurraData = loadFrom(DataController::Characterdatadefaut);
        DataLoader::dailyMissionList.clear();
    }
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
    for (int round = 0; round < 40; ++round) {
        dealer.SetMission();
        std::set<std::string> taken;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(character(k).Mission_count, 0);
            taken.insert(character(k).Mission_info);
        }
        EXPECT_EQ(taken.size(), 5);
        EXPECT_THAT(character(1).Mission_info, testing::AnyOf(testing::StartsWith("L1-"), testing::StartsWith("L2-")));
        EXPECT_THAT(character(3).Mission_info, testing::Not(testing::StartsWith("L1-")));
        EXPECT_EQ(character(6).Mission_info, "null");
    }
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
    LurraInfo lurra{.Prop2 = 9, .Prop3 = 9};
    MissionCtrl::GetMissionProp(lurra, {.Level = 1});
    EXPECT_THAT((std::vector{lurra.Prop1, lurra.Prop2, lurra.Prop3}), testing::ElementsAre(1, 9, 9));
    for (int round = 0; round < 50; ++round) {
        LurraInfo drawn;
        MissionCtrl::GetMissionProp(drawn, {.Level = 4});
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

}  // namespace
