#pragma once

#include <string>

#include "board/Grid.h"
#include "engine/scene/Component.h"
#include "play/SceneFeature.h"

class BreakEffects;
class GoalFlights;
class LinearElimination;
class SpareEffects;
class SpecialEffects;
class Text;
class WinEffects;

/// The board's effect layer and the numbers of the head-up display.
class EffectSpawner : public Component {
public:
    static inline Ref<EffectSpawner> effect;
    /// The folder of the effect templates.
    static inline const std::string path = "EffectPref/play/Effect/";

    /// The effect layer; square (x, y) lies at (x, y).
    Ref<Object> parent;
    /// The canvas of the head-up display.
    Ref<Object> Canvas1;
    Ref<Text> level, Step, Gold;
    /// A scene need not show these.
    Ref<Text> Score, best;

    float REFRESH_COMBO_TIME = 2;
    /// Waves since the last step was counted.
    int ComboCount = 0;
    float ComboCountdown = 0;

    HANDS_OUT(BreakEffects, breaks);           // play/effects/
    HANDS_OUT(SpecialEffects, specials);       // play/effects/
    HANDS_OUT(GoalFlights, flights);           // play/effects/
    HANDS_OUT(WinEffects, celebration);        // play/effects/
    HANDS_OUT(SpareEffects, spares);           // play/effects/
    HANDS_OUT(LinearElimination, lineDriver);  // match/clears/

    /// Makes the template `path + name` at `place` under `under`, or else in the effect layer. It is removed after
    /// `lifetime` seconds, if that is above 0.
    Ref<Object> spawn(const std::string& name, Vec3 place, float lifetime, Ref<Object> under = {});

    void SetLevel(int lv);
    void SetGold(int count);
    void SetScore(int score);
    /// No mode of the game keeps a best score, so nothing sets it.
    void SetBest(int bestscore);
    void SetStep(int step);
    /// Shows `GameStepForShow` and shakes the counter.
    void StepDoudong();

    void ComBoInc();
    void ComBoClean();
    void ContinueCombo();
    /// Ends the combo when its countdown runs out. Nothing starts it: the praise and the sounds count the waves of
    /// the play controller instead.
    Routine ComboTick();

    /// Flashes the squares that a clear sweeps.
    void CellLight(const List<GridPos>& posList);
    /// Plays "JewelDoudong", "JewelDoudong2" or "AllclearDoudong" on the board.
    void shakeBoard(const std::string& state);

    void onCreate() override;
};
