#pragma once

#include "store/offers/OfferPanel.h"

/// The time-limited (xianshi) bag at home, with its icon: `home().giftBags()`.
class GiftBags : public OfferPanel {
public:
    /// The server has offered it; it has been bought.
    void offerTimeLimited();
    void withdrawTimeLimited();

    void TimeLimitOpen();
    void TimeLimitClose();
    void BuyXianShi();
};

class Text;

/// Counts down to the end of the time-limited bag, and hides its object once there is none.
class TimeLimitCountDown : public Component {
public:
    Ref<Text> timelimitCountTime;

    void onUpdate() override;
};
