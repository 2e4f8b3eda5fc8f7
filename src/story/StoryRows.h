#pragma once

#include "core/DataLoader.h"

/// What the story's classes share: rows by id, and the player's record.
namespace story {

/// A task's dialogue or furniture where it has none.
constexpr int none = -1;
/// The garden in front of the house.
constexpr int outsideRoom = 10;
/// The unlocked level at which the tutorial introduces the tasks.
constexpr int taskGuideLevel = 6;

inline const TaskAnalysis& task(int id) {
    return DataLoader::MyTaskData[id - 1];
}
inline const RoomConfig& room(int id) {
    return DataLoader::MyRoomData[id - 1];
}
inline const Furniture& furniture(int id) {
    return DataLoader::MyFurnitureData[id - 1];
}
inline const RoomSkin& skin(int id) {
    return DataLoader::MyRoomSkinInfo[id - 1];
}

/// Done, or paid for and not yet committed.
bool isFinished(int taskId);
void addOnce(List<int>& ids, int id);

void save();
/// Also uploads, when there is a network.
void saveEverywhere();

/// The step that home guide number `guide` has reached.
int guideStep(int guide);
void setGuideStep(int guide, int step);

/// A copy of a template at a local position.
Ref<Object> spawn(std::string_view path, const Ref<Object>& parent, Vec2 position, float scale);

}  // namespace story
