/*
 * Lays out a long list with few row objects. `show` sets the content's height and calls `arrange`,
 * as does each scroll: it turns the scrolled distance into a range of entries, moves rows outside
 * it to `spare_`, and has `rowFor` reuse or make one for each entry still without a row.
 */
#include "social/friends/RecycledRows.h"

#include <cmath>

#include "engine/ui/ScrollView.h"

RecycledRows::RecycledRows(float step, float padding, TemplateOf templateOf, Bind bind)
    : step_(step), padding_(padding), templateOf_(std::move(templateOf)), bind_(std::move(bind)) {}

RecycledRows::RecycledRows(float step, float padding, Ref<Object> original, Bind bind)
    : step_(step),
      padding_(padding),
      templateOf_([](int) { return std::string(); }),
      original_(std::move(original)),
      bind_(std::move(bind)) {}

void RecycledRows::watch(const Ref<Object>& content) {
    if (content_ == content) return;
    releaseAll();
    content_ = content;
    const Ref<ScrollView> view = content->getInParents<ScrollView>();
    if (!view || view->content != content) fail("the rows of {} are not the content of a list", content->path());
    // The listener stays on the view, so it first checks that its own content is still the one
    // shown.
    view->onScroll.addListener([this, content](Vec2) {
        if (content_ == content) arrange();
    });
}

void RecycledRows::show(const Ref<Object>& content, int count) {
    watch(content);
    releaseAll();
    count_ = std::max(count, 0);
    // Three entries at step 155 and padding 10 give 3 * 155 + 20 = 485.
    content_->setSize({content_->size().x, static_cast<float>(count_) * step_ + 2 * padding_});
    arrange();
}

void RecycledRows::rebind() {
    for (const Made& made : made_) bind_(made.row, made.index);
}

Ref<Object> RecycledRows::rowOf(int index) const {
    for (const Made& made : made_)
        if (made.index == index) return made.row;
    return {};
}

void RecycledRows::releaseAll() {
    for (const Made& made : made_) {
        made.row->setActive(false);
        spare_[made.kind].add(made.row);
    }
    made_.clear();
}

Ref<Object> RecycledRows::rowFor(int index) {
    const std::string kind = templateOf_(index);
    List<Ref<Object>>& spare = spare_[kind];
    Ref<Object> row;
    // A spare row that was destroyed meanwhile tests as empty and is passed over.
    while (!row && !spare.empty()) {
        row = spare.last();
        spare.removeAt(spare.size() - 1);
    }
    if (!row) {
        row = instantiate(original_ ? original_ : loadTemplate(kind), content_);
        row->setAnchors({0.5f, 1}, {0.5f, 1});
    }
    // The distance from the top to the row's pivot: for entry 2 at step 155 and padding 10, a row
    // 155 high with pivot 0.5 gives 10 + 310 + 77.5 = 397.5.
    const float middle = padding_ + static_cast<float>(index) * step_ + row->size().y * (1 - row->pivot().y);
    row->setAnchoredPosition({0, -middle});
    row->setActive(true);
    bind_(row, index);
    made_.add({index, row, kind});
    return row;
}

void RecycledRows::arrange() {
    if (!content_) return;
    // The content's top is anchored to the view's, and it moves up as the list scrolls down.
    const float top = std::max(content_->anchoredPosition().y, 0.f) - padding_;
    const float view = content_->parent()->rect().size().y;
    // Scrolled by 3110 with padding 10, step 155 and a view of 800, `top` is 3100: entries 20 to
    // 25 are in view, and the margin widens that to 10 to 35.
    const int first = std::max(static_cast<int>(std::floor(top / step_)) - marginRows, 0);
    const int last = std::min(static_cast<int>(std::floor((top + view) / step_)) + marginRows, count_ - 1);

    bool changed = false;
    // Runs backwards because `removeAt` shifts the later items, and before the next loop so that
    // rows freed here are reused there.
    for (int k = made_.size() - 1; k >= 0; --k) {
        if (made_[k].index >= first && made_[k].index <= last && made_[k].row) continue;
        if (made_[k].row) {
            made_[k].row->setActive(false);
            spare_[made_[k].kind].add(made_[k].row);
        }
        made_.removeAt(k);
        changed = true;
    }
    for (int index = first; index <= last; ++index) {
        if (rowOf(index)) continue;
        rowFor(index);
        changed = true;
    }
    if (!changed) return;
    made_.sort([](const Made& a, const Made& b) { return a.index < b.index; });
    for (int k = 0; k < made_.size(); ++k) made_[k].row->setSiblingIndex(k);
}
