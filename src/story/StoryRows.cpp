/*
 * Reads and changes the story's shared record, kept in `DataLoader::player` and in the
 * preferences: finished tasks, saves and guide steps. It also places copies of templates.
 */
#include "story/StoryRows.h"

#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"

namespace story {

bool isFinished(int taskId) {
    return DataLoader::player.CurMission.contains(taskId) || DataLoader::player.CompleteTaskId == taskId;
}

void addOnce(List<int>& ids, int id) {
    if (!ids.contains(id)) ids.add(id);
}

void save() {
    PlayerUtils::playerSave(DataLoader::player);
}

void saveEverywhere() {
    // Saved locally first, so the progress is kept even without a network.
    save();
    if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(DataLoader::player);
}

int guideStep(int guide) {
    // A guide with nothing stored is at step 0.
    return prefs::getInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, guide), 0);
}

void setGuideStep(int guide, int step) {
    prefs::setInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, guide), step);
}

Ref<Object> spawn(std::string_view path, const Ref<Object>& parent, Vec2 position, float scale) {
    const Ref<Object> copy = instantiate(loadTemplate(path), parent);
    copy->setLocalPosition(position);
    copy->setLocalScale(scale);
    return copy;
}

}  // namespace story
