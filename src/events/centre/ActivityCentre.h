#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "events/centre/TabStrip.h"

class Text;
struct Activity;
struct ActivityObj;

/// Huodong: the activity centre, a panel of the home scene with one tab for each activity and the page of the chosen
/// one below. `HuoDongOpen` and the shortcut openers build its tabs; every page is put into `huodongui` by the kind of
/// its activity (net/activity/ActivityKind.h). It also holds the help pop-up that pages and offers share.
class ActivityCentre : public Component {
public:
    static constexpr float closeSeconds = 0.5f;

    /// The activity button is waiting for the list, whose reply opens the centre; cleared by every build past the
    /// network test and by every failure of that request.
    static inline bool actbtn = false;

    /// The panel, with its own backdrop "Pause_UI", and "Bcak" holding the tab strip and the close control "Close".
    Ref<Object> HDUI;
    /// The tab strip, "Bcak/ScrollView/Content", and the template of a tab.
    Ref<Object> TitleContent, huodongbtnprefab;
    /// The page area, which every page clears first.
    Ref<Object> huodongui;
    /// The help pop-up: its panel "MailBack" with the button "Quit", and the text, which scrolls when it is long.
    Ref<Object> huodonghelp;
    Ref<Text> huodonghelpText;
    /// The red dots of the fourteen-day, tour-dog and bubble tabs, for replies that come later.
    Ref<Object> fourteenhongdiantishi, dovvikhongdiantishi, paopaohongdiantishi;
    /// The tour dog is back with a reward.
    bool dovvikhongdian = false;

    /// The activity button: with a network, asks for the profile and the list, whose reply opens the centre.
    void huodongopenbtn();
    /// Builds and opens the centre. `act` null chooses the first tab. `time` -1 leaves the click guard as it is;
    /// another value sets it first (0 forces a build). While the guard is up nothing is built, but a null `act`
    /// still chooses the first tab of the strip as it stands.
    void HuoDongOpen(const ActivityObj* act, float time);
    /// Closes the centre; it hides 0.5 s later, unless it has been opened again meanwhile. It checks nothing; a
    /// second call during the close leaves the first to finish.
    void HuoDongClose();
    /// Shown and not closing.
    bool isOpen() const;
    /// Open, or only hidden behind the help pop-up: its page is still the player's.
    bool showsPage() const;
    /// The page of a tab of that type is the one chosen, so a reply may draw it; a reply that finds another chosen
    /// (or the centre closed) must leave the page area alone.
    bool showsPageOf(int activityType) const;

    /// Shows the tab's red dot unless the day under `key` is today, and makes a tap on the tab mark it seen. Every
    /// check marks the QQ and WeChat tabs seen.
    void CheckHongDian(const Ref<Object>& btn, const char* key);

    /// Hides the centre and shows `str` in the help pop-up, whose "Quit" then only comes back here. Others set their
    /// own "Quit" after calling it.
    void huodonghelpopen(const std::string& str);
    void huodonghelpclose();
    /// The help pop-up with `str`, laid out as `huodonghelpopen` does, for panels outside the centre that hide
    /// themselves behind it and bind "Quit" to their own close.
    void showHelp(const std::string& str);
    /// The "Quit" button of the help pop-up.
    Ref<Object> helpQuit() const;

    // Shortcuts into the centre: plain strips from the two lists, shown at once, with no network test, no click
    // guard and no red dots. Nothing in the scene calls them yet.

    /// Chooses the last local tab 0.35 s later, which opens the fourteen-day sign-in.
    void FiveOpenSignIn();
    void Question29();
    void QQ35();

    /// This build's tab of that name; a server tab is named by its type ("6").
    Ref<Object> tabNamed(std::string_view name) const;
    const TabStrip& strip() const { return *strip_; }

    void onCreate() override;

private:
    void openPanel();
    void buildLocalTabs(bool withDots);
    void buildServerTabs(bool skipping);
    void localTabClick(const Ref<Object>& tab, const Activity& entry);
    void serverTabClick(const Ref<Object>& tab, const ActivityObj& entry);
    void lightServerDot(const Ref<Object>& tab, const ActivityObj& entry);
    void buildShortcut(bool signIn);

    std::optional<TabStrip> strip_;
};
