#pragma once

#include "engine/scene/Component.h"

/// The score of a lost level, kept on the result page when it first shows.
class LoseUI : public Component {
public:
    int playerScore = 0;
    int star = 0;

    /// A classic level adds the levels before it, as the score bar counts them.
    static int scoreOf(int score, int level, int mode);

    void onStart() override;
};
