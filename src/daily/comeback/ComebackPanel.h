#pragma once

#include "engine/scene/Component.h"

struct HuiGuiMission;

/// Huigui: the comeback activity at home, `home().comeback()`. A returning player claims one login day a day and the
/// rewards of tasks whose progress the game counts (`ChangeReturnMissionState`). Its icon is "return" in the gift
/// column; the daily queue opens the panel once a day.
class ComebackPanel : public Component {
public:
    /// The last fetch holds an activity to show.
    static inline bool offered = false;
    /// A fetch has offered the activity since the daily queue last looked.
    static inline bool tanchureturn = false;

    /// The panel, and the template of a row of either tab.
    Ref<Object> backObj, HuiGuiPre;
    /// The login tab's rows, in the order they were made.
    List<Ref<Object>> DengLuObjList;

    /// Adds `num` to the progress of the first open task of kind `type`, up to its target, and tells the server.
    static void ChangeReturnMissionState(int type, int num);

    /// `time` 0 opens it under the click lock too.
    void ComeBackOpen(float time);
    void ClickDengLuBtn();
    void ClickRenWuBtn();
    void ComeBackClose();
    /// Closes it for `next`, which opens `nextAfter` seconds on under the same backdrop.
    void closeInto(std::function<void()> next, float nextAfter);
    bool isOpen() const;
    /// Shows the icon in the gift column, with its red dot, and binds its tap.
    void showIcon();
    /// The red dot shows unless the icon was tapped today.
    void CheckReturnHongDian();

private:
    /// One row of either tab: its text and its reward.
    Ref<Object> makeRow(const std::string& text, const std::string& reward);
    void setDoing(const Ref<Object>& row, const std::string& text);
    void setDone(const Ref<Object>& row, const char* text);
    void claimDay(int day, const Ref<Object>& row);
    void claimTask(int id, const Ref<Object>& row);
    void CheckedReturnDengLuState(int day);
    void CheckedReturnRenWuState(const Ref<Object>& temp);
    void GoToReturnRenWu(const Ref<Object>& renwuObj, int type);
    void tapIcon();
    void showTabs(bool loginTab);
    Ref<Object> content() const;
    void sizeList(int rows);

    /// Which tab is drawn.
    bool showsLogin_ = true;
};
