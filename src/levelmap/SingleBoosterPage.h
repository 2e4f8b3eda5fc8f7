#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct PreLevelBooster;

/// The page that sells one pre-level booster, or three, at the booster's own prices. It opens over the shop of bundles.
class SingleBoosterPage : public Component {
public:
    Ref<Object> BuyHeart;
    Ref<Image> icon;
    Ref<Text> buyHeartCost, countLabel;
    /// How many one payment buys.
    int daoJuCount = 1;

    /// 1 is the multi-bomb, 2 the five-match and 3 the six-match magic, 4 the three steps.
    void BuyPropShow(int type);
    void offer(const PreLevelBooster& booster);
    /// Switches between one and three, where there is a price for three.
    void AddDaoJuCount();
    void Yes();
    void No();
    /// Without a sound, as when the shop beneath it goes.
    void hide();
    bool isOpen() const;

private:
    const PreLevelBooster& booster() const;
    int price() const;
    void showOffer();

    int offer_ = 0;
};
