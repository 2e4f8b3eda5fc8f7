#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct StoreCoinCbj;

/// See, Buy and DuiHuan of the carousel, and the see button of a theme-room level's pop-up:
/// `inScene<SkinOffer>()`. Its object is the preview's overlay `ZTWPause_UI`, whose child "1" returns to the
/// carousel and "2" to the level pop-up.
class SkinOffer : public Component {
public:
    /// The room being previewed, and the skin it wore before.
    int SeeRoomID = 0;
    int wornBefore = 0;
    /// The room's dust was showing when the preview began.
    bool isSeeOldFurniture = false;
    /// A preview runs: a long press on furniture opens no chooser meanwhile.
    static inline bool inSeeZhuTiWuSkin = false;
    /// The carousel was asked for during the preview, as by the close of the level pop-up it began from.
    bool carouselWaits = false;

    /// From the carousel, and back to it.
    void BackZhuTiWuImage();
    void CloseZhuTiWuImage();
    /// From the level pop-up, and back to it.
    void SeeZhuTiWuImage();
    void BackZhuTiWuMap();
    /// The back key while a preview runs: ends it as the overlay's back button would, once that shows. True when a
    /// preview took the key, so that nothing under the overlay closes.
    bool backKey();

    /// "Buy": pays for the goods of the page.
    void BuyRoomSkin();
    /// The store has been paid for room-skin goods: grants the skin and passes its offer's levels.
    static void CheckBuyZhuTiWu(int SkinID);
    /// "DuiHuan": exchanges the finished jigsaw for the skin.
    void LingQuZhuTiWu();

private:
    enum class From { Carousel = 1, LevelPopUp = 2 };
    void beginPreview(From from);
    void endPreview(From from);
    From from_ = From::Carousel;
};
