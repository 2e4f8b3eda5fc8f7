#pragma once

#include "engine/scene/Component.h"

/// Tanchuang ADS: the pop-up that offers a rewarded advert, on one of the day's launches and once more on coming home
/// from a level. It sits on its panel, "TanChuangADS": `home().advertOffer()`.
class AdvertOffer : public Component {
public:
    Ref<Object> TanChuangADS;

    /// `afterLevel`: the daily queue's step for the way home from a level opens it, which has a key of its own.
    void OpenTanChuangADS(bool afterLevel);
    void CloseTanChuangADS();
    /// The watch button.
    void watch();
    bool isOpen() const;
};
