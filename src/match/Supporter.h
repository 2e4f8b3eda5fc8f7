#pragma once

#include "engine/scene/Component.h"

struct Board;

/// Finds a move, wobbles it as a hint when the player idles, and notices when there is none.
class Supporter : public Component {
public:
    static inline Ref<Supporter> sp;

    /// The last full search found no move.
    bool isNomove = false;
    /// Seconds until the hint.
    float SP_DELAY = 2;

    /// The full search of the live board. Despite the name, true means that a move exists; so in the next two.
    bool isNoMoreMove();
    /// These stop at the first move, and change no field.
    bool CheckisNoMoreMove();
    static bool isNoMoreMove(Board& board);

    void RefreshTime(float time = 5);
    /// Arms the check for a board without a move.
    void RefreshShortTime();
    void PlaySuggestionAnim();
    void StopSuggestionAnim();

    void onCreate() override;
    void onUpdate() override;
};
