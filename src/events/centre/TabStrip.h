#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

struct Activity;
struct ActivityObj;

/// The centre's row of tabs. Every opener builds it from scratch: `clear`, one `add…` a tab, `fit`. A tab is a copy
/// of the template: "Yellow" (chosen, red) and "Blue" (not chosen, blue, with the button), each with two captions, and
/// a hidden red dot "hongdiantishi". A server tab is named with its type ("6"), by which other features find it.
class TabStrip {
public:
    /// Captions of at least this many characters take the smaller sizes.
    static constexpr int longTitle = 5;
    static constexpr float longYellowSize = 47, longBlueSize = 42;
    static constexpr float minWidth = 890, maxWidth = 20000;

    TabStrip(Ref<Object> content, Ref<Object> prefab) : content_(std::move(content)), prefab_(std::move(prefab)) {}

    /// Removes every tab; they go at the end of the frame.
    void clear();
    /// A tab of the client's own that no list holds, such as the questionnaire's.
    Ref<Object> add(const std::string& caption, std::function<void()> onClick);
    Ref<Object> addLocal(const Activity& entry, std::function<void()> onClick);
    /// A long title takes the smaller font sizes.
    Ref<Object> addServer(const ActivityObj& entry, std::function<void()> onClick);
    /// Sizes the strip to the tabs of this build, hidden ones too.
    void fit();
    /// Shows "Yellow" on that tab, "Blue" on the others, and moves the strip until the chosen tab is wholly in view.
    void highlight(const Ref<Object>& chosen);
    void bringIntoView(const Ref<Object>& tab);

    /// This build's tabs, in order.
    const List<Ref<Object>>& tabs() const { return tabs_; }
    static Ref<Object> button(const Ref<Object>& tab) { return tab->at("Blue"); }
    static Ref<Object> dot(const Ref<Object>& tab) { return tab->at("hongdiantishi"); }

private:
    Ref<Object> content_, prefab_;
    List<Ref<Object>> tabs_;
};
