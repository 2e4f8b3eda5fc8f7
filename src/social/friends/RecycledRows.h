#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/List.h"
#include "engine/scene/Object.h"

/// The rows of a list that may be far longer than its view. Only the rows in view and a margin beyond it are made, and
/// a row that scrolls out of that is used again for one that scrolls in, so a list costs what it shows, however many
/// entries it has. Entry k stands k steps below the first, and the content is as tall as all entries would be, so the
/// list scrolls as if every row were there. The content's children are the rows made, in the order of their entries,
/// and then the spare ones, inactive.
///
/// Whatever a row shows must come from its entry through `bind`, as a row shows one entry now and another later. A row
/// taken up for an entry is active when it is bound; `bind` may hide it to leave that entry's place empty, and `rebind`
/// finds it as `bind` left it.
class RecycledRows {
public:
    /// The template that entry `index` is made from, and what makes a row of it show that entry.
    using TemplateOf = std::function<std::string(int index)>;
    using Bind = std::function<void(const Ref<Object>& row, int index)>;

    /// Rows are `step` apart, after a gap of `padding` at the top and with as much below the last.
    RecycledRows(float step, float padding, TemplateOf templateOf, Bind bind);
    /// Every row made from `original`, an object of the scene.
    RecycledRows(float step, float padding, Ref<Object> original, Bind bind);

    /// Shows `count` entries in `content`, the content of a `ScrollView`, binding every row anew. Rows of a list that
    /// was shown before go with it: the scrolled place is kept as far as the new list reaches.
    void show(const Ref<Object>& content, int count);
    /// Binds the rows made anew, after their entries have changed.
    void rebind();
    /// The row that shows that entry, if it is made.
    Ref<Object> rowOf(int index) const;
    int count() const { return count_; }

    /// The rows that stand beyond the view, above and below it.
    static constexpr int marginRows = 10;

private:
    struct Made {
        int index;
        Ref<Object> row;
        std::string kind;
    };

    void watch(const Ref<Object>& content);
    void arrange();
    void releaseAll();
    Ref<Object> rowFor(int index);

    float step_, padding_;
    TemplateOf templateOf_;
    Ref<Object> original_;
    Bind bind_;
    Ref<Object> content_;
    int count_ = 0;
    /// By entry.
    List<Made> made_;
    std::map<std::string, List<Ref<Object>>> spare_;
};
