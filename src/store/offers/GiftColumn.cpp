/*
 * Lays out the gift icons, folded or not. An icon's active flag can't tell "folded away" from "not
 * on offer", so `liBaoIconList` remembers by name what is on offer.
 */
#include "store/offers/GiftColumn.h"

#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

COMPONENT(GiftColumn) {
    FIELD(jiantou);
    HANDLER(toggleFold);
}

namespace {

constexpr int iconsWhileFolded = 2;

}  // namespace

void GiftColumn::setShown(const std::string& icon, bool shown) {
    object().at(icon)->setActive(shown);
    CheckLiBaoIconHide(shown ? "" : icon);
}

void GiftColumn::CheckLiBaoIconHide(const std::string& btn) {
    // Has to come before the loop, which would otherwise switch a withdrawn icon on again.
    liBaoIconList.remove(btn);
    int place = 0;
    for (const Ref<Object>& icon : object().children()) {
        if (icon == jiantou) continue;
        if (icon->active() && !liBaoIconList.contains(icon->name)) liBaoIconList.add(icon->name);
        // With three icons on offer and the column folded, the third gets place 3 and is hidden,
        // but stays in the list and returns on unfolding.
        if (liBaoIconList.contains(icon->name)) icon->setActive(++place <= iconsWhileFolded || !isLiBaoIconHide);
    }
    jiantou->setActive(place > iconsWhileFolded);
    jiantou->require<Image>()->sprite = Sprite::load(isLiBaoIconHide ? "Icons/up" : "Icons/down");
}

void GiftColumn::toggleFold() {
    Func::PlayAnim(jiantou, "Button5-11");
    isLiBaoIconHide = !isLiBaoIconHide;
    CheckLiBaoIconHide("");
}
