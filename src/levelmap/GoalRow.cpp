#include "levelmap/GoalRow.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GoalPictures.h"

COMPONENT(GoalRow) {}

void GoalRow::show(GameMode mode, const List<Goal>& goals, const Board& board) {
    for (const Ref<Object>& item : object().children()) item->setActive(false);
    const auto showItem = [this](int index, Sprite picture, std::string count) {
        Object& item = *object().child(index);
        item.setActive(true);
        item.at<Image>("Image")->sprite = picture;
        item.at<Text>("Text")->text = std::move(count);
    };
    if (mode != GameMode::Clear)
        return showItem(0, Sprite::load(mode == GameMode::AllClear ? "play/broom" : "kit/map"), "");
    for (int i = 0; i < std::min(goals.size(), object().childCount()); ++i)
        showItem(i, GoalPictures::of(goals[i].kind, board), toText(goals[i].count));
}
