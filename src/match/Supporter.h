#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "match/SquareSet.h"

class JewelObj;
struct Board;

/// Finds a move, wobbles it as a hint when the player idles, and notices when there is none.
class Supporter : public Component {
public:
    static inline Ref<Supporter> sp;
    /// Seconds of quiet before a hint, a check or a puzzled look.
    static constexpr float patience = 5;

    /// The last full search found no move.
    bool isNomove = false;
    /// Seconds until the hint.
    float SP_DELAY = 2;

    /// The hinted swap: its squares, its pieces with the one to move first, and the rest of its match.
    std::array<GridPos, 2> AvaiableMove{};
    std::array<Ref<JewelObj>, 2> AvaiableObj;
    SquareSet DestroyList;
    /// The hinted swap is legal for its specials alone.
    bool is_TwoPowerORMAGIC = false;

    /// The full search of the live board. Despite the name, true means that a move exists; so in the next two.
    bool isNoMoreMove();
    /// These stop at the first move, and change no field.
    bool CheckisNoMoreMove();
    static bool isNoMoreMove(Board& board);

    void RefreshTime(float time = patience);
    /// Arms the check for a board without a move.
    void RefreshShortTime();
    void PlaySuggestionAnim();
    void StopSuggestionAnim();

    void onCreate() override;
    void onUpdate() override;

private:
    void updateBubble();
    void EveryStepCheckNoMore();

    float SP_DELAY_short = 0.5f;     ///< Seconds until the check for a board without a move.
    bool isCheck = false;            ///< That check has run since it was armed.
    float WhyAppearTime = patience;  ///< Seconds until the character looks puzzled.
};
