#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

struct MengxinInfo;

/// Mengxin fuli: the newcomer's welfare. Three login days and sixteen finished story tasks each earn a gift, which the
/// server confirms with a save of the whole record; all four earn the theme room's skin 11. It sits on its panel,
/// "MengXin": `home().welfare()`, and opens only from its icon "mengxin" in the activity column.
class NewbieWelfare : public Component {
public:
    // The preferences of its progress.
    static constexpr const char* dayCountKey = "mengXinDayCount";
    static constexpr const char* lastDayKey = "mengxinfulidenglu";
    static constexpr const char* countedHereKey = "benDimengxinfulidenglu";
    static constexpr const char* tasksKey = "mengxinfulifinishtask";
    static constexpr const char* wonLevelKey = "mengxinfulitongguan";
    static constexpr const char* runningKey = "outMengXin";
    /// The skin that all four gifts earn.
    static constexpr int skinId = 11;

    Ref<Object> MengXin;
    /// The tint of a row whose gift is taken.
    Color mengxinfinishcolor = Color::bytes(168, 150, 128);

    /// The icon's red dot.
    static inline bool mengxinhongdian = false;

    /// The icon has been shown in this scene; a claim waits for the server; the tip bubble is up.
    bool InMengxin = false, WaitForMengXingReward = false, mengxinanniu = false;
    int f_MengxinInfoID = 0;

    /// Records a login day, a finished story task, or (for the won level's key) nothing.
    static void SetMengXinPlayerPrefsData(std::string_view key);
    /// Whether a gift can be claimed; switches the icon's dot, at home.
    static bool CheckMengxinHongdian();

    /// Each frame: shows and binds the icon once it is due.
    void CheckMengxinHuodong();
    /// The icon: opens and fills the panel.
    void MengxinTanchu();
    void MengxinClose();
    /// The panel or its rules show.
    bool isOpen() const;
    /// The back key: the rules give way to the panel, the panel closes.
    void closeFront();
    /// Grants the skin once all four gifts are taken; after every confirmed claim.
    void GetMengXinSkin();
    /// After a confirmed claim: the wait is over.
    void claimConfirmed();
    /// Starts the skin-change guide if the first room is furnished and the skin owned.
    bool CheckMengxinYindao();
    void MengxinYindao();

private:
    void fillRow(const MengxinInfo& info, Object& row);
    void claim(int id, std::string reward, const Ref<Object>& row);
    void setMainButton(bool pulsing, const char* label, std::function<void()> press);
    void tip(std::string text);
    void showRules();
    /// From the rules back to the panel.
    void leaveRules();
    void closeThen(std::function<void()> after);
    void SetMengxinFinishColor(Object& Task, int info);
};
