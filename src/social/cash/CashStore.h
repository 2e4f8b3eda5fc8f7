#pragma once

#include "engine/scene/Component.h"

class Text;
struct XianJinaActivity;

/// XianJin: the cash-points store of the home scene. Its balance, seven-day sign-in and five missions are drawn from
/// the server's record; claims go to the server, and a claim's reply opens the result panel "Finish", whose balance
/// counts up to the new value. The new player's red packet opens here too.
class CashStore : public Component {
public:
    /// Kinds of the result panel.
    static constexpr int signInReward = 1, signInDoubled = 2, missionReward = 3, missionDoubled = 4;
    /// GuangGao: which claim the next finished advert doubles: 0 the sign-in, 1 to 5 a mission, -1 none.
    static inline int xianJinGuangGaoIndex = -1;
    /// For `SeeXianJinDoubleGuangGao`: remember nothing, or keep what is remembered.
    static constexpr int rememberNothing = -1, keepRemembered = -2;

    /// The store pop-up; the parent of the red packet.
    Ref<Object> xianJinStore, HongBaoFather;

    /// In the home scene, with the store in it.
    static bool atHome();
    static CashStore& live();
    /// Shows the points icon of the bottom bar, with its red dot.
    static void showPointsIcon();
    /// After a finished advert, at home: doubles the remembered claim, once.
    static void doubleRememberedClaim();

    void onStart() override;

    /// The points icon: marks today as seen and asks for the store.
    void tapPointsIcon();
    /// Asks the server for the state, signing today in; the reply opens the store.
    void OpenXianJinStore();
    void ShowXianJinStore();
    void ShowXianJinTiXian();
    void ShowXianJinQianDao();
    void ReturnNextQianDaoReward(int days);
    void ShowXianJinRenWu();
    /// `index` counts from 0.
    void CheckXianJinRenWuButton(int index, const Ref<Object>& buttons);

    /// The mission's "doing" button, `type` from 1 to 5.
    void GoToXianJinRenWu(int type);
    void GetXianJinRenWuSingle(int type);
    void SeeXianJinDoubleGuangGao(int type);
    /// Sends the doubled claim of the sign-in (0) or of a mission, then forgets it.
    static void GetXianJinRenWuDouble(int type);
    void XianJinTiXian();
    void CloseXianJinStore();
    /// Closes it for `next`, which opens `nextAfter` seconds on under the same backdrop.
    void closeInto(std::function<void()> next, float nextAfter);

    /// The result panel of a claim of `ZuanNum` points; other kinds than 1 to 4 do nothing.
    void OpenXianJinFinishPanel(int type, int ZuanNum);
    void ReSetXianJinFinishPanel();
    void CloseXianJinFinishPanel();
    void OKXianJinFinishPanel();

    /// HongBao: the red packet; false if the click lock held it back.
    bool OpenXianJinHongBao();

    /// The store or the red packet is up.
    bool isOpen() const;
    /// The back key and the backdrop: closes the one in front.
    void closeFront();

private:
    Ref<Object> store(std::string_view path) const;
    Ref<Text> text(std::string_view path) const;
    Ref<Object> missionButton(int k, std::string_view name) const;
    void countUp(int from, int step, int steps);
    void hideFinishPanel();
    void closeRedPacket();

    Ref<Object> redPacket_;
};
