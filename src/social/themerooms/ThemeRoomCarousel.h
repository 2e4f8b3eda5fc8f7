#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

struct ActivityZhuTiWuInfo;
struct StoreCoinCbj;

/// ZhuTiWu: the theme-room carousel, one offer at a time with a strip of their names: `inScene<ThemeRoomCarousel>()`.
/// Its object is the panel `zhuTiWuObj`.
class ThemeRoomCarousel : public Component {
public:
    /// The tile of the name strip and one star of a level piece.
    Ref<Object> titlPre, levelStarPre;
    /// The activities' shared help pop-up.
    Ref<Object> huodonghelp;

    /// The offer shown, in `ThemeRoomData::_wuinfo`; it outlives the scene.
    static inline int zhuTiWuIndex = 0;
    /// The levels still to play of the offer shown; won ones read "-1".
    List<std::string> noPlayLevel;
    /// The skin's effect on the page.
    Ref<Object> effectObj;
    /// The goods that "Buy" buys; null when the store sells none for the skin.
    std::shared_ptr<StoreCoinCbj> goods;

    /// Opens on offer `zhuTiWuIndex`. Time 0 opens even under the click lock; any other value waits for it.
    void OpenZhuTiWu(float time);
    /// Builds the page of offer `ZhuTiWuID` and makes it the current one.
    void InsZhuTiWu(int ZhuTiWuID);
    void ChangeZhuTiLeft();
    void ChangeZhuTiRight();
    /// Play: the next level of the offer.
    void GoZhuTiWuLock();
    /// Opens the level pop-up of the current offer's next level, or the out-of-chances panel.
    void OpenZhuTiWuMap();
    void ZhuTiWuhelpopen(const std::string& str);
    void ZhuTiWuhelpclose();
    void CloseZhuTiWu();
    /// The WenHao button: the help of the offer shown.
    void showHelp();

    /// The offers of this visit have come, and their levels' rewards are still to be claimed.
    bool rewardsDue = false;

    /// The panel shows.
    bool isOpen() const;
    /// The panel shows and is not closing: its buttons act only then, so that nothing opens beneath what comes next.
    bool takesTaps() const;
    /// Counts the openings of the theme-room panels, so that a close's late steps can tell whether one opened since.
    static inline int openings = 0;

private:
    void selectOffer(int k);
    void placeStrip(bool opening);
    void buildStrip();
    void buildPieces(const ActivityZhuTiWuInfo& offer);
    void showPrice(const ActivityZhuTiWuInfo& offer);
    void applyStateRule(const ActivityZhuTiWuInfo& offer);
    void showSkinEffect(const ActivityZhuTiWuInfo& offer);

    /// Closes it; `next`, when given, opens what comes next `nextAfter` seconds on, under the backdrop kept up.
    void closeInto(std::function<void()> next, float nextAfter);

    std::string helpText_;
};
