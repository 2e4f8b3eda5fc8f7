/*
 * Shows the goal panel. showRow() picks the layout for the number of goals, and the lookups of
 * slots, icons and labels index into that layout, so they need a showRow() that found one.
 */
#include "play/TargetObj.h"

#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

COMPONENT(TargetObj) {
    FIELD(back);
    FIELD(jewel_soap);
}

void TargetObj::showRow(int goals) {
    // Rows count from 0: two goals show row 1 and hide the others.
    slotCount_ = jewel_soap.hasIndex(goals - 1) ? goals : 0;
    for (int row = 0; row < jewel_soap.size(); ++row) jewel_soap[row]->setActive(row == goals - 1);
}

Ref<Object> TargetObj::slot(int i) const {
    return jewel_soap[slotCount_ - 1]->child(0)->child(i);
}

Ref<Object> TargetObj::icon(int i) const {
    return slot(i)->at("Icon");
}

Ref<Text> TargetObj::countText(int i) const {
    return jewel_soap[slotCount_ - 1]->child(1)->child(i)->require<Text>();
}

void TargetObj::showCount(int i, int count) {
    const Ref<Text> label = countText(i);
    label->text = toText(count);
    label->setEnabled(count != 0);
    label->object().child(0)->setActive(count == 0);
}

void TargetObj::bounce(int i) {
    Func::CallAnim(0, icon(i), "Bian");
    Func::CallAnim(0, slot(i)->at("qipao"), "Qipao");
}
