#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The bubble activity's progress panel, beside the level pop-up at home and under the next-level page in play:
/// the bubbles collected out of ten, the three stage gifts with the levels that reach them, the preview of a stage's
/// reward, and the claim of a stage reached, one each time the panel opens. `BubblePanel::current()`.
class BubblePanel : public Component {
public:
    static constexpr int stageCount = 3, fullCount = 10;
    /// Seconds a preview shows.
    static constexpr float previewSeconds = 1.2f;

    /// The player is past the bubbles' gate; the activity has begun; its records have come.
    static inline bool PaoKai = false, is_paopao = false, tanchupaopao = false;

    /// The panel: "Icon/TouXiang", "JinDuTiao/back/fill" and the gifts "Gift2", "Gift5", "Gift10".
    Ref<Object> PaoPaoPanel;
    /// The gifts, each with "level", "new" (a button) and "old"; the previews of their rewards.
    List<Ref<Object>> PaoPaoJLBtn, PPjiangliList;
    /// The claim's overlay: "Image", the gift that flies in, and "Pause_UI".
    Ref<Object> paopaoMask;
    /// What the flying gift covers: the level pop-up's frame at home, the page in play.
    Ref<Object> PopUpUIObj;
    /// In a level: the page that the panel stands under. The panel gives way while another page, such as the booster
    /// shop, takes its place, and comes back with it.
    Ref<Object> page;
    /// A stage reward is on the screen.
    bool isGetPPReward = false;
    /// The rewards and the claimed stages as they were when the panel opened; the previews read these.
    List<std::string> PaopaorewardList;
    List<int> PaopaorewardListId;

    /// The scene's panel; absent in a scene without one.
    static Ref<BubblePanel> current();

    void ShowPaoPaoOpen();
    void ShowPaoPaoClose();
    void CheckPaoPao();
    /// `index` is the stage's bubbles: 2, 5 or 10.
    void GetPaoPaoJiangLi(int index);
    /// The flying gift and the reward pop-up of stage `index` (0 to 2), which was granted as its reply came.
    void ShowPaoPaoJiangLiAni(const std::string& Data, int index);
    void SeePaoPaoJiangLiImage(int i);
    /// The reward pop-up has closed.
    void rewardClosed();
    /// A claim was refused or got no answer.
    void claimFailed();
    /// The level pop-up's booster counts, after a grant.
    void refreshPopCount();

    void onUpdate() override;

private:
    /// Opened for this page, and not closed since.
    bool shown_ = false;

    bool atHome() const;
    void turnGift(int index);
};
