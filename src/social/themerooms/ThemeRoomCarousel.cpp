/*
 * Runs the theme-room carousel: it builds the page of one offer at a time and leads on to the
 * level, the help or the close. OpenZhuTiWu and selectOffer both go through InsZhuTiWu, which
 * makes the offer current in ThemeRoomData::ZhuTiWuing, where the preview and the apply button
 * find it, and rebuilds the page from the scene's own button places. Its steps build on one
 * another, since later ones override or read the buttons that earlier ones showed. Leaving goes
 * through closeInto, which uses the openings counter to tell whether another panel has come up
 * since.
 */
#include "social/themerooms/ThemeRoomCarousel.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/bubbles/BubblePopUp.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/RewardStrip.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/HomePopUps.h"
#include "levelmap/LevelPopUp.h"
#include "platform/DataBaseLoad.h"
#include "social/themerooms/JigsawChances.h"
#include "social/themerooms/SkinOffer.h"
#include "social/themerooms/ThemeRoomHelp.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "store/StoreCoinCbj.h"
#include "store/rewards/RewardPictures.h"

COMPONENT(ThemeRoomCarousel) {
    FIELD(titlPre);
    FIELD(levelStarPre);
    FIELD(huodonghelp);
    HANDLER(ChangeZhuTiLeft);
    HANDLER(ChangeZhuTiRight);
    HANDLER(GoZhuTiWuLock);
    HANDLER(CloseZhuTiWu);
    HANDLER(showHelp);
}

namespace {

// The size of a full jigsaw: an offer counts as finished from the ninth finished level on, as the
// tests against pieces - 1 have it.
constexpr int pieces = 9;
constexpr int shownToday = 2;
// tileWidth is the step from one tile to the next and includes the gap of 20, so the strip is one
// gap shorter than its tiles' steps: three offers make 3 * 246 - 20 = 718. stripView is the width
// of the window that the strip moves behind.
constexpr float tileWidth = 246, tileGap = 20, stripHeight = 120, stripView = 850;
constexpr int firstIndexAtStripEnd = 3;
constexpr float playBesideBuy = 200, stepsIconScale = 0.7f;
constexpr float levelPopUpDelay = 0.7f;
constexpr float closeSeconds = 0.7f, slotDelay = 0.11f;

Ref<Object> bottom(const ThemeRoomCarousel& carousel, std::string_view name) {
    return carousel.at(std::string("Bottom/") + std::string(name));
}

/// The places of the buttons in the scene file: the looks move them, and every build starts from here.
struct ButtonPlaces {
    Vec3 play, see, duiHuan, yiLing;
    Vec2 pieceImage;
};

/// Read once for each carousel, before any look has moved them.
Ref<Object> placesKnownFor;
ButtonPlaces places;
const statics::Reset forgetPlaces(statics::Order::Scenes, [] { placesKnownFor = {}; });

// The first call for a carousel must come before anything moves its buttons or resizes a piece, as
// what it reads then is kept as the original. InsZhuTiWu therefore calls it ahead of its first
// setLocalPosition.
ButtonPlaces& placesOf(const ThemeRoomCarousel& carousel) {
    if (placesKnownFor != Ref<Object>(carousel.object())) {
        placesKnownFor = carousel.object();
        places = {bottom(carousel, "Play")->localPosition(), bottom(carousel, "See")->localPosition(),
                  bottom(carousel, "DuiHuan")->localPosition(), bottom(carousel, "YiLing")->localPosition(),
                  carousel.at("Top/Lock")->child(0)->at("Image")->size()};
    }
    return places;
}

// An offer whose SkinID is no number counts as not owned.
bool owns(const ActivityZhuTiWuInfo& offer) {
    const auto id = tryParseInt(offer.SkinID);
    return id && DataLoader::player.RoomSkinGet.contains(*id);
}

/// A reward item "prop_count" as a piece shows it.
void dressReward(Object& piece, const std::string& reward, Vec2 normalSize) {
    // Split at the first underscore, and the count ends at the second if there is one: "1005_3_7"
    // gives the id "1005" and the count "3". Without an underscore the whole text is the id and
    // the label stays empty.
    const auto underscore = reward.find('_');
    const std::string id = reward.substr(0, underscore);
    const std::string rest = underscore == std::string::npos ? "" : reward.substr(underscore + 1);
    // A good outside the shared table shows the coins.
    static const RewardStrip::PropLook coinsLook{RewardSlot::Coins};
    const RewardStrip::PropLook* found = RewardStrip::lookOf(id);
    const RewardStrip::PropLook& look = found ? *found : coinsLook;

    Object& image = *piece.at("Image");
    image.require<Image>()->sprite = RewardPictures::propsp(look.icon);
    image.at("Timer")->setActive(look.badge == RewardStrip::PropLook::Badge::Timer);
    image.at("Infinite")->setActive(look.badge == RewardStrip::PropLook::Badge::Infinite);
    // Sized from the stored normal size and not from the present one: the pieces are dressed again
    // on each build, and a factor of 0.7 applied to the present size would go from 0.7 to 0.49 on
    // the second build.
    image.setSize(normalSize * (look.icon == RewardSlot::AddStep ? stepsIconScale : 1.f));
    // Nothing to count without "_".
    const auto count = underscore == std::string::npos
                           ? std::nullopt
                           : RewardStrip::countText(found ? id : "1001", rest.substr(0, rest.find('_')));
    image.at<Text>("Text")->text = count.value_or("");
}

}  // namespace

bool ThemeRoomCarousel::isOpen() const {
    return panels::isOpen(Ref(&object()));
}

bool ThemeRoomCarousel::takesTaps() const {
    return panels::isOpen(Ref(&object()));
}

void ThemeRoomCarousel::OpenZhuTiWu(float time) {
    CameraMovement& scene = home();
    // Written ahead of the checks below, so a call that ends up opening nothing is recorded as
    // well.
    prefs::setInt(SaveKeys::PINTUTANCHU, shownToday);
    prefs::setString(DataBaseLoad::PINTUHONGDIANTIME, wallclock::now().date().toText());
    // Zero means that the carousel must not be held up by a click lock; any other value changes
    // nothing here.
    if (time == 0) scene.UIClickTime = 0;
    if (scene.isClickLocked() || ThemeRoomData::_wuinfo.empty()) return;
    // A skin being previewed keeps the screen: its way back brings the carousel.
    if (SkinOffer::inSeeZhuTiWuSkin) {
        inScene<SkinOffer>().carouselWaits = true;
        return;
    }

    // A close still waiting to free the slot compares this number and gives up when it has
    // changed.
    ++openings;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    const int count = ThemeRoomData::_wuinfo.size();
    at("Top/Left")->setActive(count > 1);
    at("Top/Right")->setActive(count > 1);
    // The index outlives a closing, so the carousel comes back on the offer last seen. If the list
    // has become shorter, say index 4 with three offers left, it starts again at the first.
    if (!ThemeRoomData::_wuinfo.hasIndex(zhuTiWuIndex)) zhuTiWuIndex = 0;
    InsZhuTiWu(zhuTiWuIndex);

    // Must come before placeStrip, which works from this width.
    at("Top/Name/content")->setSize({tileWidth * static_cast<float>(count) - tileGap, stripHeight});
    placeStrip(true);
    scene.TanChuKuangOpenAnim(object(), {.covers = {homeDimmer()}});
    Func::CallAnim(0, at("Close"), "CloseAppear");
}

void ThemeRoomCarousel::InsZhuTiWu(int ZhuTiWuID) {
    if (!ThemeRoomData::_wuinfo.hasIndex(ZhuTiWuID)) return;
    const std::shared_ptr<ActivityZhuTiWuInfo> offer = ThemeRoomData::_wuinfo[ZhuTiWuID];
    // From here on the preview, the apply button and OpenZhuTiWuMap act on this offer, so it has
    // to change together with the page.
    ThemeRoomData::ZhuTiWuing = offer;
    const ButtonPlaces& places = placesOf(*this);

    at<Image>("Top/Image")->sprite = Sprite::find("ZhuTiWu", offer->SkinID);
    bottom(*this, "endTime")->setActive(true);
    ThemeRoomHelp::startCountDown(at("Bottom/endTime/Text"), offer->Endtime);
    const std::string chances = "今日剩余次数 " + toText(offer->Chance);
    at<Text>("Bottom/Play/count")->text = chances;
    at<Text>("Bottom/Play/count/count")->text = chances;

    // The playing look, from the scene's places.
    at("Top/Lock")->setActive(true);
    for (const char* shown : {"Play", "See"}) bottom(*this, shown)->setActive(true);
    for (const char* hidden : {"Buy", "DuiHuan", "YiLing"}) bottom(*this, hidden)->setActive(false);
    // Play stands in the middle as long as it has no Buy beside it; showPrice moves it aside
    // later.
    bottom(*this, "Play")->setLocalPosition(Vec3(0, places.play.y, places.play.z));
    bottom(*this, "See")->setLocalPosition(places.see);
    bottom(*this, "DuiHuan")->setLocalPosition(places.duiHuan);
    bottom(*this, "YiLing")->setLocalPosition(places.yiLing);

    buildStrip();

    // Finished levels become "-1" and keep their place, so an index here is still a position in
    // the offer. With levels 12, 15 and 20 and the first finished, the list reads -1, 15, 20: next
    // is 1, LevelID 15 and doLevel, which counts from one, 2. When no level is left, LevelID and
    // doLevel keep their former values.
    noPlayLevel = offer->Level;
    for (std::string& level : noPlayLevel)
        if (offer->hasFinished(level)) level = "-1";
    const int next = noPlayLevel.indexIf([](const std::string& level) { return level != "-1"; });
    if (next >= 0) {
        offer->LevelID = tryParseInt(noPlayLevel[next]).value_or(0);
        offer->doLevel = next + 1;
    }
    ThemeRoomData::mirrorCurrentOffer();

    buildPieces(*offer);
    helpText_ = ThemeRoomHelp::contentOf(offer->ActivityID);
    at<Image>("Bottom/WenHao")->sprite = Sprite::find("ZhuTiWu", "Layer 2");
    // The order of these three matters: showPrice brings up Buy, applyStateRule may hide it again
    // for a finished offer, and showSkinEffect goes by the buttons that are left.
    showPrice(*offer);
    applyStateRule(*offer);
    showSkinEffect(*offer);
    // A player can own the skin with levels still open. Then Play stays and moves to the place of
    // DuiHuan, while YiLing takes the place of the hidden See. With nine levels finished YiLing
    // moves to the place of DuiHuan instead.
    if (owns(*offer)) {
        for (const char* hidden : {"See", "Buy"}) bottom(*this, hidden)->setActive(false);
        bottom(*this, "Play")->setLocalPosition(places.duiHuan);
        if (offer->FinishLevel.size() <= pieces - 1) {
            bottom(*this, "YiLing")->setActive(true);
            bottom(*this, "YiLing")->setLocalPosition(places.see);
        } else {
            bottom(*this, "YiLing")->setLocalPosition(places.duiHuan);
        }
    }
}

void ThemeRoomCarousel::buildStrip() {
    const Ref<Object> strip = at("Top/Name/content");
    destroyChildren(strip);
    for (int k = 0; k < ThemeRoomData::_wuinfo.size(); ++k) {
        const Ref<Object> tile = instantiate(titlPre, strip);
        tile->name = toText(k);
        // Places the tiles evenly about the strip's middle: three offers stand at -246, 0 and 246,
        // four at -369, -123, 123 and 369. The division is done in floats, as four offers need the
        // half step.
        const float fromMiddle = static_cast<float>(k) - static_cast<float>(ThemeRoomData::_wuinfo.size() - 1) / 2;
        tile->setLocalPosition(Vec2(tileWidth * fromMiddle, 0));
        const RoomSkin* skin = ThemeRoomData::_wuinfo[k]->skin();
        const std::string name = skin ? skin->name : "";
        for (const char* text : {"Text1", "Text1/Text", "Text2"}) tile->at<Text>(text)->text = name;
        const bool current = k == zhuTiWuIndex;
        tile->require<Image>()->sprite = Sprite::find("ZhuTiWu", current ? "1" : "2");
        tile->at("Text1")->setActive(current);
        tile->at("Text2")->setActive(!current);
        // The current tile gets an empty handler, so tapping it does not rebuild the page. The
        // strip is built anew with each page, which moves this handler along with the highlight.
        rebind(tile, current ? std::function<void()>() : [this, k] { selectOffer(k); });
    }
}

void ThemeRoomCarousel::buildPieces(const ActivityZhuTiWuInfo& offer) {
    const Ref<Object> lock = at("Top/Lock");
    const Vec2 normal = placesOf(*this).pieceImage;
    // The scene may hold fewer pieces than nine, so its child count limits the loop too.
    for (int j = 0; j < std::min(pieces, lock->childCount()); ++j) {
        const Ref<Object> piece = lock->child(j);
        // An offer of fewer levels leaves its extra pieces hidden.
        if (!offer.Level.hasIndex(j)) {
            piece->setActive(false);
            continue;
        }
        piece->name = offer.Level[j];
        piece->setActive(true);
        piece->at("Image/Infinite")->setActive(false);
        piece->at("Image/Timer")->setActive(false);
        // An offer with fewer rewards than levels passes an empty text here, and likewise a
        // missing or unreadable star entry below counts as no stars.
        dressReward(*piece, offer.Reward.hasIndex(j) ? offer.Reward[j] : "", normal);
        const Ref<Object> stars = piece->at("StarGroup");
        destroyChildren(stars);
        const int starCount = offer.Star.hasIndex(j) ? tryParseInt(offer.Star[j]).value_or(0) : 0;
        for (int s = 0; s < starCount; ++s)
            instantiate(levelStarPre, stars)->require<Image>()->sprite = Sprite::find("ZhuTiWu", "Layer 4");
        // Has to follow the setActive(true) above, which brings back pieces that another offer's
        // page had hidden.
        if (offer.FinishLevel.contains(offer.Level[j])) piece->setActive(false);
    }
}

void ThemeRoomCarousel::showPrice(const ActivityZhuTiWuInfo& offer) {
    // BuyRoomSkin pays for whatever stands here, so the goods of the page before must go even when
    // this offer turns out to have none.
    goods = nullptr;
    const RoomSkin* skin = offer.skin();
    if (!skin) return;
    // The loop runs to the end, so among goods with the same ShortName the last one counts.
    for (const auto& candidate : DataLoader::pifuShopList)
        if (candidate->ShortName == skin->AndroidCostId) goods = candidate;
    if (!goods) return;
    for (const char* text : {"Bottom/Buy/YuanJia", "Bottom/Buy/YuanJia/Text"})
        at<Text>(text)->text = "￥" + goods->listPriceText();
    for (const char* text : {"Bottom/Buy/XianJia", "Bottom/Buy/XianJia/Text"})
        at<Text>(text)->text = "￥" + goods->priceText();
    bottom(*this, "Buy")->setActive(true);
    // Reached only when Buy shows: Play goes from x = 0 to 200 and keeps its height. Without goods
    // it stays in the middle.
    const Vec3 play = bottom(*this, "Play")->localPosition();
    bottom(*this, "Play")->setLocalPosition(Vec3(playBesideBuy, play.y, play.z));
}

// Picks one of three looks. A finished offer whose skin is neither claimed nor owned leaves
// DuiHuan alone on the page; a claimed skin, or a finished offer with an owned one, leaves YiLing;
// otherwise the playing look stays as it was set up. The two conditions exclude each other, so
// their order does not matter.
void ThemeRoomCarousel::applyStateRule(const ActivityZhuTiWuInfo& offer) {
    const bool owned = owns(offer);
    const bool finished = offer.FinishLevel.size() > pieces - 1;
    if (finished && !offer.GetSkin && !owned) {
        for (const char* hidden : {"Play", "See", "Buy", "YiLing"}) bottom(*this, hidden)->setActive(false);
        at("Top/Lock")->setActive(false);
        bottom(*this, "DuiHuan")->setActive(true);
    }
    if (offer.GetSkin || (finished && owned)) {
        for (const char* hidden : {"Play", "See", "Buy", "DuiHuan"}) bottom(*this, hidden)->setActive(false);
        at("Top/Lock")->setActive(false);
        bottom(*this, "YiLing")->setActive(true);
    }
}

void ThemeRoomCarousel::showSkinEffect(const ActivityZhuTiWuInfo& offer) {
    const Ref<Object> picture = at("Top/Image");
    // The former offer's effect hangs under the picture and is destroyed with its children, so
    // effectObj must be emptied as well.
    destroyChildren(picture);
    effectObj = {};
    // A skin without its effect shows none.
    if (const Ref<Object> effect = findTemplate("EffectPref/ZhuTiWuEffect/effect_roomshow_" + offer.SkinID))
        effectObj = instantiate(effect, picture);
    if (!effectObj) return;
    // The effect belongs to a skin that can be exchanged or put on. An active Play overrules that,
    // so an unfinished offer keeps its effect hidden.
    effectObj->setActive(bottom(*this, "DuiHuan")->active() || bottom(*this, "YiLing")->active());
    if (bottom(*this, "Play")->active()) effectObj->setActive(false);
}

void ThemeRoomCarousel::selectOffer(int k) {
    if (!takesTaps()) return;
    sounds().Click();
    zhuTiWuIndex = k;
    InsZhuTiWu(k);
    placeStrip(false);
}

void ThemeRoomCarousel::ChangeZhuTiLeft() {
    const int count = ThemeRoomData::_wuinfo.size();
    if (count == 0) return;
    // Wraps round at both ends: with three offers, left from index 0 leads to 2 and right from 2
    // leads to 0. The check for an empty list keeps the index from becoming -1.
    selectOffer(zhuTiWuIndex - 1 < 0 ? count - 1 : zhuTiWuIndex - 1);
}

void ThemeRoomCarousel::ChangeZhuTiRight() {
    const int count = ThemeRoomData::_wuinfo.size();
    if (count == 0) return;
    selectOffer(zhuTiWuIndex + 1 > count - 1 ? 0 : zhuTiWuIndex + 1);
}

void ThemeRoomCarousel::placeStrip(bool opening) {
    // A strip that fits stands in the middle; a longer one shows its left end for the first offer, and from the fourth
    // on brings its right end into view, its left end standing a whole tile's width per offer before the view's right
    // edge: the last tile keeps its gap there.
    const Ref<Object> strip = at("Top/Name/content");
    // The strip is placed by its middle. Five offers make a width of 1210 and a slack of 180,
    // which puts the left end at 180 - 605 = -425, the left edge of a view of 850.
    const float width = strip->size().x, slack = std::max(0.f, (width - stripView) / 2);
    const float endsLeftEnd = stripView - tileWidth * static_cast<float>(ThemeRoomData::_wuinfo.size());
    if (opening) strip->setLocalPosition(Vec2(slack, 0));
    // With five offers this gives 850 - 1230 + 180 = -200, so the right end stands at 405, one gap
    // of 20 short of the view's edge at 425. Offers 1 and 2 by index match neither condition, so a
    // tap on them leaves the strip where it is.
    if (zhuTiWuIndex >= firstIndexAtStripEnd) strip->setLocalPosition(Vec2(endsLeftEnd + (width - stripView) / 2, 0));
    if (zhuTiWuIndex == 0) strip->setLocalPosition(Vec2(slack, 0));
}

void ThemeRoomCarousel::GoZhuTiWuLock() {
    if (!takesTaps()) return;
    sounds().Click();
    Func::PlayAnim(bottom(*this, "Play"), "Button5-11");
    at("Top/Lock")->setActive(true);
    OpenZhuTiWuMap();
}

void ThemeRoomCarousel::OpenZhuTiWuMap() {
    const std::shared_ptr<ActivityZhuTiWuInfo> offer = ThemeRoomData::ZhuTiWuing;
    if (!offer) return;
    CameraMovement& scene = home();
    const std::shared_ptr<Plat> level = jigsawLevel(offer->LevelID);
    if (!level) {
        CloseZhuTiWu();
        return logs::warn("theme-room offer {} has no level to play", offer->ActivityID);
    }
    // The carousel hands its backdrop over to what comes next: the out-of-chances panel, or the level pop-up.
    if (offer->Chance == 0)
        closeInto([] { inScene<JigsawChances>().comeIn(); }, JigsawChances::openDelay);
    else
        closeInto(
            [level] {
                logs::info("zhuTiWuMap");
                // Gives back the slot that was taken at the tap, right before the pop-up it was
                // held for.
                home().TanChuangCunZai = false;
                CameraMovement::is_pintu = true;
                // The pop-up follows the player's tap on Play: a click lock that started meanwhile does not stop it.
                home().UIClickTime = 0;
                home().popUp().PopUpShow(level, false);
            },
            levelPopUpDelay);
    // Must follow closeInto, which has just cleared this flag.
    CameraMovement::is_pintu = true;
    if (scene.centre().isOpen()) scene.centre().HuoDongClose();
    if (BubblePopUp& bubbles = inScene<BubblePopUp>(); bubbles.PaoPaoTanChuKuang->active()) bubbles.PaoPaoTanChuClose();
    sounds().Click();
    if (offer->Chance == 0) return inScene<JigsawChances>().PintuNoChance();
    // The panel takes the slot now, so that the day's queue opens nothing in the pop-up's place.
    scene.TanChuangCunZai = true;
}

void ThemeRoomCarousel::showHelp() {
    if (!takesTaps()) return;
    ZhuTiWuhelpopen(helpText_);
}

void ThemeRoomCarousel::ZhuTiWuhelpopen(const std::string& str) {
    sounds().Click();
    // Hidden and not sent through closeInto, which would destroy the skin's effect, clear the
    // jigsaw flags and free the slot. The page thus waits unchanged behind the help.
    panels::hide(Ref(&object()));
    ThemeRoomHelp::open(str, [this] { ZhuTiWuhelpclose(); });
}

void ThemeRoomCarousel::ZhuTiWuhelpclose() {
    sounds().Click();
    // Opens the panel directly: going through OpenZhuTiWu would rebuild the page, count a new
    // opening and could be stopped by the click lock.
    panels::open(Ref(&object()), {.covers = {homeDimmer()}, .plays = false});
    ThemeRoomHelp::close();
}

void ThemeRoomCarousel::CloseZhuTiWu() {
    closeInto({}, 0);
}

void ThemeRoomCarousel::closeInto(std::function<void()> next, float nextAfter) {
    CameraMovement& scene = home();
    // Set at the start of the close, so that the lock covers the time in which the panel is still
    // moving out.
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    CameraMovement::PintuToMap = false;
    scene.dailyQueue().tanchupintu = false;
    CameraMovement::is_pintu = false;
    destroyChildren(at("Top/Image"));
    effectObj = {};
    Func::PlayAnim(at("Close"), "Button5-11");
    // The slot stays taken if another theme-room panel or the level pop-up opened in the meantime.
    const int opening = openings;
    // A plain close has nothing to follow it, so it passes no time either and nextAfter is
    // ignored.
    const std::optional<float> nextAt = next ? std::optional(nextAfter) : std::nullopt;
    panels::close(object(), {.seconds = closeSeconds,
                             .afterClose =
                                 [opening] {
                                     if (opening != openings || home().popUp().isPopup) return;
                                     TimeMgr::Wait(slotDelay, [opening] {
                                         // Compared a second time because another panel may open
                                         // during the 0.11 s of the wait.
                                         if (opening == openings) home().TanChuangCunZai = false;
                                     });
                                 },
                             .then = std::move(next),
                             .thenAfter = nextAt});
}

namespace {

// Both values are static, so destroying the carousel would not set them back.
const statics::Reset resetThemeRoomCarousel(statics::Order::Features, statics::restore(ThemeRoomCarousel::zhuTiWuIndex,
                                                                                       ThemeRoomCarousel::openings));

}  // namespace
