/*
 * Checks which worn skin SkinChooser::CheckRoom reports for a room, from the static player, region
 * and scene data that the fixture and the cases fill in.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "social/themerooms/SkinChooser.h"

namespace {

/// Skin 16 is the kitchen's (room 2) second skin.
class RoomFurnished : public testing::Test {
protected:
    RoomFurnished() {
        DataLoader::loadWithoutScene();
        DataLoader::MyRegionData = {{.furniturename = {1, 2, 3}, .roomId = 2},
                                    {.furniturename = {4, 5}, .roomId = 2},
                                    {.furniturename = {6}, .roomId = 3}};
    }
};

TEST_F(RoomFurnished, TheLastRegionDecidesWithTheCountOfAllTheRoomsRegions) {
    struct Case {
        List<int> owned;
        int worn;
        int result;
    };
    // Skin 16 belongs to room 2, whose last region lists two pieces. Owning 1 and 4 makes two
    // across its regions, so the worn value is returned; owning 1 alone falls short and gives 0.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 1, 1}, {{1, 2, 3, 4, 5}, 2, 2},
        {{1, 2, 3}, 1, 1},  // Three owned by the second region, which needs two.
        {{1, 4}, 1, 1},          {{1}, 1, 0},
        {{4, 5, 6}, 1, 1},       {{}, 1, 0},
    };
    for (const Case& each : cases) {
        DataLoader::player.FurnitureGet = each.owned;
        DataLoader::MySceneData.first().RoomList[1] = each.worn;
        EXPECT_EQ(SkinChooser::CheckRoom(16), each.result) << testing::PrintToString(each.owned.size()) << " owned";
    }
    EXPECT_EQ(SkinChooser::CheckRoom(99), 0) << "a skin without a row has no room";
    // All five pieces of the room are owned here, so the 0 comes from the missing regions.
    DataLoader::MyRegionData.clear();
    DataLoader::player.FurnitureGet = {1, 2, 3, 4, 5};
    EXPECT_EQ(SkinChooser::CheckRoom(16), 0) << "a room without regions";
}

}  // namespace
