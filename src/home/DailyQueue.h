#pragma once

#include <bitset>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

struct DailySign;

/// Opens the day's pop-ups one at a time, spread over the day's first launches, and sends the requests that wait for a
/// quiet home world. A feature joins by filling its row of the table of steps.
class DailyQueue : public Component {
public:
    /// Tanchu: that offer has arrived and may pop up. Xianshi is the time-limited bag, yueka the month card.
    bool tanchuxianshi = false, tanchuyueka = false;
    /// The same for the bar, the theme rooms and the gourmet festival. The comeback's is `ComebackPanel::tanchureturn`.
    bool tanchujiuba = false, tanchupintu = false, tanchumeishi = false;
    /// One of the two offers has popped up in this scene, so the other does not.
    bool is_TimelimitOrMonthcard_open = false;

    /// The day, from 0, that can be signed `today`; none if today is signed. A finished week is wiped.
    static std::optional<int> nextSignDay(DailySign& week, DateTime today);
    /// Whether the activity of that type has nothing left to give: the bar (1) with all glasses drunk and paid, the
    /// bubbles (2) at their end with every stage paid, the theme rooms (15) with no level left to play. Any other: no.
    static bool ActivityFinished(int ActivityID);

    void OnUpdate();
    /// A story talk, its closing talk, the completing of a task or a guide holds the home screen: what pops up waits.
    static bool storyOrGuideHoldsScreen();
    /// The day's sign-in waits for the server's date, after which its panel may open: a guide that would start now
    /// waits too.
    bool waitsForDate() const;

private:
    enum class Outcome {
        NotYet,  ///< Ask again in the next frame.
        Done,    ///< Nothing more in this scene, and the slot stays free.
        Opened,  ///< The same, but its pop-up holds the slot.
        Holds,   ///< Ask again in the next frame, and until then nothing later in the queue runs.
    };
    struct Step;

    static unsigned unmetGuards();

    Outcome signIn();
    /// The sign-in's own request for the server's date, which the queue waits for, but not for ever.
    void askForDate();
    Outcome lottery();
    Outcome comeback();
    Outcome timeLimitedBag();
    Outcome monthCard();
    /// After either offer's opener, which may have declined to open `offer`.
    Outcome offerOutcome(const Ref<Object>& offer);
    Outcome bar();
    Outcome themeRooms();
    Outcome advertOffer();
    Outcome advertAfterLevel();
    Outcome redPacket();
    Outcome gourmetFestival();
    Outcome claimActivityRewards();
    /// The rewards of the theme rooms' passed levels, once the offers of this visit have come.
    Outcome SendZhuTiWuReward();
    Outcome claimUpdateReward();
    Outcome confirmLostAdvert();
    Outcome firstMonthCardOffer();
    Outcome firstMapGuide();
    Outcome checkLostOrders();

    std::bitset<32> finished_;
    bool Is_gettime = false;
    bool dateAsked_ = false;
    /// In unscaled seconds of frames.
    double dateGivenUpAt_ = 0;
};
