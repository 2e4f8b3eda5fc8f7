#pragma once

#include <string>

#include "board/Board.h"
#include "board/GraphInfo.h"
#include "engine/scene/Component.h"
#include "play/SceneFeature.h"

class AfterMoveSequence;
class BombClears;
class BoosterBar;
class BoosterPlacement;
class ColourClears;
class FingerCtrl;
class Hammers;
class JigsawBoards;
class LevelGoals;
class LineClears;
class PairClears;
class Resolution;
class SequentialBoards;
class Settlement;
class SpecialCreation;
class StepCounter;
class SwapInput;
class Text;

enum class PlayState {
    PLAYING = 0,
    PAUSE = 1,  ///< Also while a won board slides away.
    WIN = 2,    ///< From the win, through settlement and bonus.
    LOST = 3,
    Loading = 5,  ///< Until the intro is over.
};

/// The state of the level being played, and the machine that advances it each frame. The rules live in the features
/// that it hands out, and talk to the machine through these fields. What belongs to one board is in `liveBoard()`.
class GameController : public Component {
public:
    static inline Ref<GameController> action;
    /// Seconds from a clear to its refill.
    static inline float DROP_DELAY = 0.15f;

    // Set before the play scene loads. Pop: a booster chosen for this try. Ad: one granted by an advert.
    static inline bool is_PopBoomAndHV = false, is_PopSix = false, is_PopMagic = false, is_Addstep = false;
    static inline bool Is_Adsmallboom = false, Is_Adboom = false, Is_Adrow = false, Is_Adcollumn = false;
    static inline bool Is_Adaddstep = false;
    static inline int SceneIndex = 0;      ///< The background set.
    static inline std::string RuleName;    ///< The character beside the board; may be empty.
    static inline bool is_Bar = false;     ///< A level of the bar activity.
    static inline bool is_Pintu = false;   ///< Pintu: a level of the jigsaw activity.
    static inline bool is_Paopao = false;  ///< Paopao: a main level played in the bubble activity.

    // The scene.
    Ref<Object> UI;            ///< The head-up display.
    Ref<Object> NoSelect;      ///< Blocks the board while it shows.
    Ref<Object> Selector;      ///< Marks the selected piece.
    Ref<Object> JewelMark;     ///< Hidden while two specials merge.
    Ref<Object> LineMode_btn;  ///< Switched off during a move.
    Ref<Object> Loading;       ///< Covers the board build.
    Ref<Object> Mission;       ///< The goal banner.
    Ref<Object> SoapAndStar;   ///< The coin and star counters.
    Ref<Object> NPC, NpcTargetPos;
    Ref<Object> fuhao;     ///< The character's thought bubble.
    Ref<Object> Xichenqi;  ///< The vacuum cleaner of the settlement.
    Ref<Object> SkipTheSettlement;
    Ref<Text> step;
    /// A marker on the middle of each square, to learn its place in the world.
    Grid<Ref<Object>> posList;
    List<GridPos> EmtpyPosList;  ///< The holes and air walls.
    Ref<Object> finger;          ///< The guide's finger.
    Ref<FingerCtrl> fingerScript;

    // Goals and steps.
    PlayState GameState = PlayState::Loading;
    GameMode GameType = GameMode::None;
    List<Goal> GameInfo;  ///< The goals as read; empty unless the mode is `Clear`.
    List<Goal> Target;    ///< What is left of them.
    int whichMap = 0;
    int PanZiType = -1;  ///< The goal kind, and so the skin, of the plates.
    int MaxStep = 0, GameStep = 0, GameStepForShow = 0;
    int Step = 0;      ///< Moves made in this level.
    int MoveStep = 0;  ///< Moves made on this board.
    int winsetp = 0;   ///< Steps left at the win.
    int Score = 0, GoldGet = 0;
    int CellNotEmpty = 0;
    std::array<int, Colour::ordinaryCount> JewelCleanList{};  ///< Plain pieces cleared, by colour.
    bool isWin = false;
    bool Is_CollectPlay = false;  ///< Something is flying to the goal panel.
    int CollectPlayCount = 0;
    int FallCollectCount = 0;  ///< Collected drop targets that may come back.
    List<PieceKind> FallCollectType;
    int diaoluo = 0;  ///< Drop targets owed to the board.

    // Guided moves.
    int is_limit = 0, limitStep = 0, is_limitLine = 0;
    List<GridPos> LimitList;  ///< Two squares for each move.
    List<std::string> limitLineInfo;

    // The move being resolved.
    bool Is_stop = true;               ///< A move or an effect is resolving.
    bool Is_stable = true;             ///< Every piece rests and nothing is left to spawn.
    bool isMove = false;               ///< An accepted swap has yet to be counted.
    bool isProp = false;               ///< A reshuffle has yet to be closed.
    bool Is_Combination = false;       ///< Two specials are combining; the refill waits.
    int runningBlasts = 0;             ///< Large blasts and whole-board clears under way; the refill waits.
    bool Is_MagicOrSixPlay = false;    ///< A colour or six clear is running.
    List<int> MagicOrSixChooseType;    ///< Their colours.
    bool isNeedToGetSupporter = true;  ///< The hint may search.
    bool isAddPower = false;
    int combo = 0;  ///< Waves of this move.
    float StartWait_DELAY = 0.5f;
    List<MatchingGraphInfo> destroyList;
    List<Ref<JewelObj>> boomDestroyList;        ///< Bombs that owe their second blast.
    List<Ref<JewelObj>> PowerJewelDestroyList;  ///< Specials that fire one by one.
    List<Ref<JewelObj>> CheckRuleList;          ///< To be checked for matches on the next stable frame.
    List<Ref<JewelObj>> needCheck;              ///< Moved by the belts; checked on every stable frame.
    // These three have their mark cleared on the next stable frame.
    List<Ref<JewelObj>> HasDestroyList;
    List<Ref<JewelObj>> Is_NewInit;
    List<Ref<CellObj>> Is_NewJam;
    Ref<JewelObj> JewelStar;

    // Obstacles.
    bool is_D_dark = false, is_D_Foam = false;  ///< Broken in this move, so it does not spread.
    bool is_Monster = false;                    ///< Darkness has spread after this move.
    bool Is_MagicBoxShow = false;
    bool Is_ChainBoxCash = false, Is_ChainBox_BCash = false;  ///< Groups of boxes are breaking; the refill waits.
    List<List<GridPos>> ChainBoxCashList, ChainBox_BCashList;
    List<Ref<JewelObj>> CheckLineList;  ///< Vine-linked boxes.
    List<int> QiqiuMissList;            ///< A countdown for each escaped balloon.
    /// Is_Qiqiu: a scene may let the win test bring in up to `QiqiuCollectCount` balloons, one each time the balloon
    /// goal needs more than are on the board.
    bool Is_Qiqiu = false;
    int QiqiuCollectCount = 0;
    List<GridPos> LvdaiList;  ///< Belt cells.
    bool isLvdaiend = false;  ///< The belts have run for this move.
    List<Ref<JewelObj>> A_To_B_Strat, A_To_B_End;
    List<Ref<JewelObj>> A_To_B_ActList;  ///< Charged transporters.
    List<List<GridPos>> A_To_BAllLine;   ///< The track of each of `A_To_B_Strat`.
    bool is_A_To_B_Move = false, is_A_To_B_NeedTODrop = false;

    // Several boards.
    /// In sequence: the boards after the first. In a jigsaw set: nine, the first board too; null where there is none.
    List<std::shared_ptr<ChildMap>> ChildMapList;
    int ChildMapCount = 0, LongMapCount = 0;
    int PassMapCount = 0;       ///< Boards won.
    bool boardCounted = false;  ///< The live board is among them.
    bool startMove = false, startLongMapMove = false, passMove = false;
    bool is_JiemiMap = false;  ///< Jiemi: a 3x3 jigsaw set of boards.
    List<std::string> _childMap;
    int MapIndex = -1;
    GridPos MapLocation{1, 1};
    bool MapMove = false;
    Direction MapMoveType = Direction::None;

    // Boosters.
    bool CheckPopUse = false;  ///< Those chosen for this try have been applied.
    /// Each is set while its piece is being placed.
    bool is_magicuse = false, is_sixuse = false, is_boomlineuse = false;
    bool is_Adboomuse = false, is_Adsmallboomuse = false, is_Adrowuse = false, is_Adcollumnuse = false;
    bool PopBoom = false;  ///< A hammer is armed.
    int PopBoomType = -1;
    int PopUseTimes = 0;
    bool PopTips = false;       ///< The tip at the last step has been shown.
    bool Is_GuideProp = false;  ///< A booster lesson has ended in this level.
    float PropTime = 0;         ///< Seconds until the booster bar takes another tap.

    // Start and end.
    bool is_start = true;              ///< The intro has yet to run.
    bool is_CheckAllzhanaiwu = false;  ///< Zhanaiwu: obstacles. The settlement has swept them.
    bool is_showtime = false, Is_ShowTimeAnim = false, Is_Anim = false, Is_ShowTimeEnd = false;
    bool tiaoguo = false;  ///< The settlement was skipped.
    bool isOver = false;
    bool Is_AI = false;

    HANDS_OUT(LevelGoals, goals);                   // play/LevelGoals.h
    HANDS_OUT(StepCounter, steps);                  // play/StepCounter.h
    HANDS_OUT(Settlement, settlement);              // play/Settlement.h
    HANDS_OUT(AfterMoveSequence, afterMove);        // pieces/AfterMoveSequence.h
    HANDS_OUT(SwapInput, input);                    // match/SwapInput.h
    HANDS_OUT(Resolution, resolution);              // match/Resolution.h
    HANDS_OUT(LineClears, lines);                   // match/clears/
    HANDS_OUT(BombClears, bombs);                   // match/clears/
    HANDS_OUT(ColourClears, colours);               // match/clears/
    HANDS_OUT(PairClears, pairs);                   // match/clears/
    HANDS_OUT(SpecialCreation, specials);           // match/clears/
    HANDS_OUT(SequentialBoards, sequence);          // multiboard/
    HANDS_OUT(JigsawBoards, jigsaw);                // multiboard/
    HANDS_OUT(BoosterBar, boosterBar);              // boosters/
    HANDS_OUT(Hammers, hammers);                    // boosters/
    HANDS_OUT(BoosterPlacement, boosterPlacement);  // boosters/

    /// The board build's last step.
    void AfterInsMap();

    static bool isMainLevel() { return !is_Bar && !is_Pintu; }
    bool isPlacingBooster() const {
        return is_magicuse || is_sixuse || is_boomlineuse || is_Adboomuse || is_Adsmallboomuse || is_Adrowuse ||
               is_Adcollumnuse;
    }
    /// Something has started to change the board: input and the end of the move wait until it has settled.
    void unsettle() {
        Is_stop = true;
        Is_stable = false;
    }

    /// Timed actions that may overlap each hold the machine. It runs again when the last has released it.
    void hold() { ++holds_; }
    void release() { --holds_; }
    bool isHeld() const { return holds_ > 0; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    int holds_ = 0;
};

/// `*GameController::action`.
inline GameController& controller() {
    return *GameController::action;
}
