#pragma once

#include <string_view>

#include "board/Grid.h"
#include "engine/scene/Component.h"
#include "home/guides/GuideTips.h"

class Button;

/// The lessons of the play scene: the scripted moves of the first levels, the first hammer and the first multi-bomb.
/// It is enabled whenever a scripted step may be due. No lesson runs under the autoplay bot.
class PlayGuideCtrl : public Component {
public:
    /// The shapes of marks. A name gives the match, how it lies, and the side from which the moved piece comes.
    enum class JewelMarkType {
        Three_h_u,
        Three_v_u,
        One_u,
        Four_h_d,
        Four_c_u,
        Five_c_r,
        Five_t_u,
        Five_l_u,
        Five_h_d,
        Six_v,
        One,
        Three_v_d,
        Three_h_l,
        L_u,
        L_d,
        Eight_h,
        Three_h_r,
        Five_l_d,
        Five_l_r,
        One_r,
        Five_L_d,
        Three_v_r,
        Four_v_r,
        Five_h_u,
        Four_c,
    };

    static inline Ref<PlayGuideCtrl> _guide;

    /// Dims all but the marks. It takes no taps: a lesson switches off what must not answer.
    Ref<Object> AllMark;
    /// Duihua: the tip box.
    Ref<Object> Duihua;
    Ref<Object> SettingBtn;
    /// The small, cross and scatter hammers of the booster bar.
    Ref<Object> PropLv1Btn, PropLv2Btn, PropLv3Btn;
    /// A layer above the pop-ups.
    Ref<Object> TopC;
    /// The multi-bomb's slot on the next-level page.
    Ref<Object> PropBLBtn;

    /// A step is on screen.
    bool is_start = false;
    List<Ref<Object>> markList, ArrowList;
    /// The step of the level's script.
    int index = 0;
    List<SceneGuide> TipsList;
    /// A tap ends the step.
    bool is_clickToNext = false;
    bool is_Done = false;

    // What play reports. Each does nothing unless a lesson is due.

    void beginPlay();
    /// Call it before the board slides away.
    void directionKeyPressed();
    /// `type` is 1 for the small, 2 for the cross and 3 for the scatter hammer.
    void hammerPicked(int type);
    void hammerStruck();
    /// The page of the next level has opened after a win.
    void nextLevelShown();
    void multiBombChosen();

    /// A lesson waits for the hammer's blow, so a tap beside the board must not put it down.
    bool holdsHammer() const { return armedHammer_ != 0; }

    // The level's script.

    /// Ends the current step.
    void GotoNext();
    void GuideEnd(int level);
    bool CheckGuideDone() const { return is_Done; }

    // The booster lessons. One whose tips cannot be read is skipped with a warning.

    /// Points at the hammer's button.
    void StartMapPropGuide(int type);
    /// Points at the piece to strike.
    void StartMapPropUseGuide(int type);
    /// `lesson` numbers the hammer's tip table and saved key.
    void PropGuideEnd(int lesson);
    /// Points at the multi-bomb's slot.
    void StartMapBeginPropGuide();
    void BeginPropGuideEnd();

    // What a step shows.

    /// Replaces everything in `markList` with that shape about a square.
    void IniJewelmark(Vec2 middle, JewelMarkType type);
    /// Shouzhi yindao: the finger that shows the swap of two squares.
    void ShouZhiYinDao(Vec2 pos1, Vec2 pos2);

    void onCreate() override;
    void onUpdate() override;

    /// The swaps that the script of this main level guides; 0 for a level without a script.
    static int scriptedSwaps(int level);
    /// The square that the lesson of this hammer has struck.
    static GridPos hammerTarget(int type);
    /// What a lesson's tip table must hold: the multi-bomb's one tip, or a hammer's two.
    static constexpr int tipsOfMultiBomb = 1, tipsOfHammer = 2;
    /// The number of the multi-bomb's tip table and saved key.
    static constexpr int multiBombLesson = 1;

private:
    /// The level being played; 0 for one outside the main map, and under the bot.
    static int lessonLevel();
    static void setPlayRunning(bool running);

    void runScript(int level);
    void showSwapStep(int level, JewelMarkType marks);
    void showDirectionKeyStep();
    void abandonScript(int level, std::string_view reason);
    void advanceByTap(int level);

    void offerHammerLesson();
    bool loadTips(int lesson, int rows);
    void showTip(const SceneGuide& tip);
    /// The same for a tip about the board, which stands just above the board's top row, whatever the table's place.
    void showTipAboveBoard(const SceneGuide& tip);
    void pointAt(const Ref<Object>& button);
    Ref<Object> makeArrow(const Ref<Object>& parent, Vec2 place);
    /// Draws one frame about the four marks of `Four_c`, for a thing that fills them.
    void frameMarksAsOne();
    void clearMarks();

    Ref<Object> hammerButton(int type) const;
    void lockButtons();
    void unlockButtons(int level);

    int armedHammer_ = 0;
    /// What the multi-bomb lesson has switched off.
    List<Ref<Button>> pageButtons_;
};
