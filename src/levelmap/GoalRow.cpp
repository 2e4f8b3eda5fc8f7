/*
 * Treats the row's child objects as reusable slots: it hides them all, fills one for each goal
 * that has room, then scales the whole row by the width those slots take.
 */
#include "levelmap/GoalRow.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "levelmap/LevelPreview.h"
#include "play/GoalPictures.h"

COMPONENT(GoalRow) {}

void GoalRow::show(const List<LevelGoal>& goals) {
    for (const Ref<Object>& item : object().children()) item->setActive(false);
    // Goals beyond the number of slots are left out, with a warning.
    const int shown = std::min(goals.size(), object().childCount());
    if (shown < goals.size())
        logs::warn("the goal row has room for {} goals, and the level asks for {}", shown, goals.size());
    for (int i = 0; i < shown; ++i) {
        const LevelGoal& goal = goals[i];
        Object& item = *object().child(i);
        item.setActive(true);
        // `board` is read for a `Clear` goal alone; other modes get a fixed picture and no count.
        const bool collects = goal.mode == GameMode::Clear;
        item.at<Image>("Image")->sprite =
            collects ? GoalPictures::of(goal.goal.kind, *goal.board)
                     : Sprite::load(goal.mode == GameMode::AllClear ? "play/broom" : "kit/map");
        item.at<Text>("Text")->text = collects ? toText(goal.goal.count) : "";
    }
    // Up to the template's width the row keeps its size; beyond it the whole row shrinks to fit.
    float wanted = 0;
    for (int i = 0; i < shown; ++i) wanted += object().child(i)->rect().size().x;
    if (const Ref<RowLayout> row = object().get<RowLayout>()) wanted += row->spacing.x * std::max(shown - 1, 0);
    const float width = object().rect().size().x;
    // Slots and gaps of 500 in a row 400 wide give 0.8. The scale is written on each call, so a
    // short list after a long one returns to 1.
    object().setLocalScale(wanted > width ? width / wanted : 1.f);
}
