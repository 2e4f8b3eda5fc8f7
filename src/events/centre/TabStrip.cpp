/*
 * Keeps a row of tab objects and a list of them in step. `clear` empties both, the `add` methods
 * copy the template and append, and `fit` sizes the row from the list's length. `highlight` then
 * swaps the two looks and shifts the row if the chosen tab is cut off.
 */
#include "events/centre/TabStrip.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/records/ActivityRecords.h"

namespace {

// The look's first two children must be its caption texts. A `fontSize` of 0 keeps the template's
// size.
void setCaption(const Ref<Object>& look, const std::string& caption, float fontSize = 0) {
    for (int i = 0; i < 2; ++i) {
        const Ref<Text> text = look->child(i)->require<Text>();
        text->text = caption;
        if (fontSize > 0) text->fontSize = fontSize;
    }
}

/// Characters, not bytes.
int lengthOf(const std::string& text) {
    // Skips UTF-8 continuation bytes (10xxxxxx): "七日奖励" has 12 bytes but counts as 4, below
    // `longTitle`.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void TabStrip::clear() {
    destroyChildren(content_);
    // Emptied at once, though the objects last until the frame ends, so new tabs aren't counted
    // with old ones.
    tabs_.clear();
}

Ref<Object> TabStrip::add(const std::string& caption, std::function<void()> onClick) {
    const Ref<Object> tab = instantiate(prefab_, content_);
    tab->setActive(true);
    setCaption(tab->at("Yellow"), caption);
    setCaption(tab->at("Blue"), caption);
    if (onClick) button(tab)->require<Button>()->onClick.addListener(std::move(onClick));
    tabs_.add(tab);
    return tab;
}

Ref<Object> TabStrip::addLocal(const Activity& entry, std::function<void()> onClick) {
    return add(entry.name, std::move(onClick));
}

Ref<Object> TabStrip::addServer(const ActivityObj& entry, std::function<void()> onClick) {
    const std::string caption = outsideText(entry.Title);
    const Ref<Object> tab = add(caption, std::move(onClick));
    if (lengthOf(entry.Title) >= longTitle) {
        setCaption(tab->at("Yellow"), caption, longYellowSize);
        setCaption(tab->at("Blue"), caption, longBlueSize);
    }
    tab->name = toText(entry.ActivityType);
    return tab;
}

void TabStrip::fit() {
    const Ref<GridLayout> grid = content_->require<GridLayout>();
    // With cells of 200 and spacing of 20, six tabs take 1320, while three would take 660 and get
    // the minimum of 890.
    const float width = (grid->spacing.x + grid->cell.x) * static_cast<float>(tabs_.size());
    content_->setSize({std::clamp(width, minWidth, maxWidth), content_->size().y});
}

void TabStrip::highlight(const Ref<Object>& chosen) {
    for (const Ref<Object>& tab : tabs_) {
        if (!tab) continue;
        // The button sits on "Blue", so the chosen tab can't be tapped again.
        tab->at("Blue")->setActive(tab != chosen);
        tab->at("Yellow")->setActive(tab == chosen);
    }
    if (chosen) bringIntoView(chosen);
}

void TabStrip::bringIntoView(const Ref<Object>& tab) {
    const Ref<GridLayout> grid = content_->require<GridLayout>();
    // A strip built in this frame has not been laid out yet.
    grid->arrange();
    const Ref<Object> view = content_->parent();
    const float half = view->size().x / 2, reach = grid->cell.x / 2 + grid->spacing.x;
    const float x = view->toLocal(tab->position()).x;
    // Takes x = 0 as the view's middle. With half 445 and reach 120, a tab at 400 ends at 520 and
    // shifts by -75; one at -400 shifts by 75.
    const float shift = x + reach > half ? half - x - reach : x - reach < -half ? -half - x + reach : 0;
    if (shift != 0) content_->setLocalPosition(content_->localPosition() + Vec3(shift, 0, 0));
}
