#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class ChouJiang;

/// The lottery wheel's pop-up at home, `chouJiangPanel`, with its history and help. The spin is ChouJiang.h.
class LotteryPanel : public Component {
public:
    /// The template of one prize in a slot, and of one row of the history.
    Ref<Object> zhuanpanProp, JiLuInfoPre;
    /// JiLu: the history of prizes won.
    Ref<Object> chouJiangJiLu;
    /// The help pop-up that the activities share; the centre lays it out.
    Ref<Object> huodonghelp;
    /// A prize of the wheel has been shown in the reward pop-up; its closing gives the wheel back.
    bool isGetZhuanPanProp = false;

    /// The panel of this scene, if it is at home.
    static Ref<LotteryPanel> current();

    /// The daily queue opens it with `time` 0, which passes the click lock; the icon and the activities with -1.
    void OpenChouJiangPanel(float time);
    void CloseChouJiangPanel();
    /// The wheel or its history shows.
    bool isOpen() const;
    /// The back key: closes the history back to the wheel, or the wheel; it waits while a prize is shown.
    void closeTopmost();
    /// Weixin: an extra spin for sharing the wheel.
    void GetWeiXinChouJiang();
    void FenXiangZhuanPan();
    /// Guanggao: an extra spin for watching an advert.
    void GetAdChouJiang();
    /// The advert has been watched: asks for its spin, and hides the button for the rest of the scene.
    void advertWatched();
    void GetChouJiangOldData();
    /// Fills the history from the record and shows it in place of the wheel.
    void GetChouJiangOldDataInfo();
    void ClosechouJiangJiLuPanel();
    void ChouJiangHelpOpen(const std::string& str);
    void ChouJiangHelpClose();
    /// The start button: asks for a spin.
    void ClickStart();

    /// Writes the spins left, and switches the start button's faces: "doing" while spins are left, "done" at none.
    void showCount();
    /// Puts each slot's prize into the wheel.
    void drawSlots();
    /// The reward pop-up has closed.
    void afterRewardPopup();

    /// How the history names a prize: "金币*500", its items joined by ",". Items it cannot read are left out.
    static std::string GetPropName(std::string_view type);

    ChouJiang& wheel();

private:
    void drawPrize(const Ref<Object>& slot, int item, int items, std::string_view text);
    std::string helpText() const;
};
