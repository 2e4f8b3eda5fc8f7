#pragma once

/// The levels that gate the game's features. Gate N is open once the player has passed level N.
struct UnlockLevels {
    static constexpr int signlevel = 9;           ///< The daily sign-in.
    static constexpr int activitylevel = 5;       ///< The activity centre.
    static constexpr int sociallevel = 20;        ///< Friends.
    static constexpr int choujianglevel = 13;     ///< The lottery wheel.
    static constexpr int returnlevel = 6;         ///< The comeback activity.
    static constexpr int timelimitbaglevel = 15;  ///< The time-limited gift bag.
    static constexpr int yuekabaglevel = 13;      ///< The month card's offer.
    static constexpr int jiubalevel = 20;         ///< The bar.
    static constexpr int pintulevel = 40;         ///< Theme rooms and their jigsaw levels.
    static constexpr int guanggaoalevel = 6;      ///< Advert A, behind the gift icon.
    static constexpr int guanggaoblevel = 6;      ///< Advert B, in the task panel.
    static constexpr int hongBaolevel = 7;        ///< The cash red packet.
    static constexpr int tanguanggaolevel = 12;   ///< The advert offered on coming home.
    static constexpr int ggreplaylevel = 10;      ///< The replay advert.
    static constexpr int ggshuangbeilevel = 0;    ///< The advert that doubles a win.
    static constexpr int LiChengBeilevel = 8;     ///< Milestones.
    static constexpr int paopaolevel = 30;        ///< The bubble activity.
    static constexpr int dovviklevel = 12;        ///< Walking the dog.
    static constexpr int wenjuanlevel = 29;       ///< The questionnaire.
    static constexpr int qqlevel = 0;             ///< Joining the QQ group.
    static constexpr int codegiftlevel = 10;      ///< The gift code's reward.
    static constexpr int laxinlevel = 30;         ///< Invitations.

    static bool hasPassed(int gate);
    /// Advert A or B is switched on, and the player has passed its gate.
    static bool offersAdverts();
};
