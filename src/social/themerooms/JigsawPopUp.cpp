/*
 * Shows the current offer as a picture under pieces and leads from a piece to its level.
 * `PinTuTanChu` mirrors the offer into `ThemeRoomData::_Pintu` and draws from that copy;
 * `tapPiece` then goes to the level pop-up or, without plays, to `JigsawChances`. Closing comes in
 * two kinds: a full close ends the backdrop and frees the slot after a delay, while `closeInto`
 * keeps the backdrop for what follows. `ThemeRoomCarousel::openings` tells a delayed full close
 * whether something newer has opened since.
 */
#include "social/themerooms/JigsawPopUp.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/centre/RewardStrip.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Pintu.h"
#include "social/themerooms/JigsawChances.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomHelp.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/RewardPopup.h"
#include "story/house/RoomBtnObj.h"

COMPONENT(JigsawPopUp) {
    HANDLER(close);
    HANDLER(CheckPintuGetSkin);
    HANDLER(guideToRoom);
}

namespace {

constexpr float backdropDelay = 0.45f, levelDelay = 0.45f, hintSeconds = 1.2f;
/// The shared close hides the pop-up this long after it starts.
constexpr float closeSeconds = 0.7f;
/// Every piece of the offer is won (and paid, for the skin).
bool isWhole(const List<int>& pieces) {
    // Without an offer the count is 0 and the answer is false, so an empty list is not taken for a
    // finished picture. Only sizes are compared: with 9 levels, 9 entries are needed.
    const int levels = ThemeRoomData::ZhuTiWuing ? ThemeRoomData::ZhuTiWuing->Level.size() : 0;
    return levels > 0 && pieces.size() >= levels;
}

}  // namespace

void JigsawPopUp::PinTuTanChu() {
    // Must come first, since the picture, the plays left and the pieces below are all read from
    // the mirrored offer.
    ThemeRoomData::mirrorCurrentOffer();
    const ActivityPintuInfo& picture = ThemeRoomData::_Pintu;
    const Ref<Object> ditu = at("Image/ditu");
    ditu->require<Image>()->sprite = Sprite::find("MainSceneTop", "pintuditu" + toText(picture.furnitureID));
    at<Text>("Image/shengyu/Text")->text = toText(picture.chance);

    rebind(at("wenhao"), [this] {
        if (home().isClickLocked()) return;
        home().UIClickTime = CameraMovement::clickLockSeconds;
        PinTuTanChuClose(false);
        ThemeRoomHelp::open(ThemeRoomHelp::lastDispatchedContent(), [this] {
            ThemeRoomHelp::close();
            PinTuTanChu();
        });
    });

    // Looks at won levels alone, so the guide appears even while a reward for one of them is still
    // unpaid.
    at("Guide")->setActive(isWhole(picture.finishlevel));
    const List<std::string> rewards =
        ThemeRoomData::_Pintureward ? ThemeRoomData::_Pintureward->reward : List<std::string>{};
    // Pieces count from 1, but children and rewards from 0. With 6 rewards and 9 children, pieces
    // 7 to 9 have no level and are hidden. A piece covers the picture until its number is in both
    // lists, so a level won but not yet paid keeps its cover.
    for (int b = 1; b <= ditu->childCount(); ++b) {
        const Ref<Object> piece = ditu->child(b - 1);
        // An offer of fewer levels leaves the rest of the picture bare.
        const bool hasLevel = rewards.hasIndex(b - 1);
        const bool done = picture.finishlevel.contains(b) && picture.levelreward.contains(b);
        piece->setActive(hasLevel && !done);
        if (!hasLevel || done) continue;
        const Ref<Object> button = piece->child(0);
        button->require<Image>()->sprite = Sprite::find("MainSceneTop", "pintusuipian" + toText(b));
        // A reward is a good and an amount joined by an underscore: "5_20" looks up good "5" and
        // shows ×20. With no second field, or one that is not a number, the amount stays blank.
        const List<std::string> fields = split(rewards[b - 1], '_');
        // A good outside the shared table shows no icon, only its amount.
        const RewardStrip::PropLook* look = RewardStrip::lookOf(fields[0]);
        const Ref<Image> icon = button->at<Image>("Prop");
        icon->object().setActive(look);
        if (look) icon->sprite = RewardPictures::propsp(look->icon);
        const auto amount = fields.size() >= 2 ? tryParseInt(fields[1]) : std::nullopt;
        button->at<Text>("Prop/Text")->text = amount ? "×" + toText(*amount) : "";
        rebind(button, [this, b] { tapPiece(b); });
    }

    // Marks a new opening, so a full close still waiting from before does not free the slot under
    // this one.
    ++ThemeRoomCarousel::openings;
    home().TanChuKuangOpenAnim(object(), {.covers = {homeDimmer()}});
    Func::CallAnim(0, at("Close"), "CloseAppear");
}

void JigsawPopUp::tapPiece(int b) {
    // Ignores taps while the reward panel is up or a jigsaw reward is still flagged.
    if (home().getProp->active() || CameraMovement::PintuCanReward) return;
    // The pop-up hands its backdrop over to the piece's level pop-up, or to the out-of-chances panel.
    if (ThemeRoomData::_Pintu.chance != 0) {
        return closeInto(
            [self = Ref(this), b] {
                // The pop-up may be gone when the delay ends, so the reference is tested first.
                // Pieces count from 1 and `ClickGotoPintuMap` from 0, hence b - 1.
                if (self) self->ClickGotoPintuMap(b - 1);
            },
            levelDelay);
    }
    // The panel comes in 0.6 seconds later, but `PintuNoChance` runs in this same tap and holds
    // the slot through the gap.
    closeInto([] { inScene<JigsawChances>().comeIn(); }, JigsawChances::openDelay);
    home().TanChuangCunZai = true;
    inScene<JigsawChances>().PintuNoChance();
}

void JigsawPopUp::close() {
    sounds().Click();
    PinTuTanChuClose(true);
}

// With false, nothing is scheduled to follow and the slot is not freed here; the caller opens the
// next panel itself, as the help button does.
void JigsawPopUp::PinTuTanChuClose(bool closepause) {
    if (!closepause) return closeInto({}, 0);
    CameraMovement::is_pintu = false;
    // Kept by value, so the callbacks can compare the number of this close with the count at that
    // later time.
    const int opening = ThemeRoomCarousel::openings;
    // The backdrop outlasts the pop-up a little, and the slot goes with it.
    home().TanChuKuangCloseAnim(object(), false,
                                {.releaseAfter = closeSeconds + backdropDelay, .afterClose = [opening] {
                                     TimeMgr::Wait(backdropDelay, [opening] {
                                         // The slot is freed only if nothing has raised the count
                                         // since and the level pop-up is not showing. Otherwise it
                                         // belongs to whatever opened in the meantime.
                                         if (opening == ThemeRoomCarousel::openings && !home().popUp().isPopup)
                                             home().TanChuangCunZai = false;
                                     });
                                 }});
}

void JigsawPopUp::closeInto(std::function<void()> next, float nextAfter) {
    CameraMovement::is_pintu = false;
    // Worked out before `next` is moved away, as it could test empty afterwards. Without a next
    // step no time is passed either.
    const std::optional<float> nextAt = next ? std::optional(nextAfter) : std::nullopt;
    home().TanChuKuangCloseAnim(object(), false, {.then = std::move(next), .thenAfter = nextAt});
}

void JigsawPopUp::ClickGotoPintuMap(int i) {
    const auto offer = ThemeRoomData::ZhuTiWuing;
    // Piece i + 1 stands for the offer's level at that place.
    const auto level = offer && offer->Level.hasIndex(i) ? tryParseInt(offer->Level[i]) : std::nullopt;
    // A missing offer, a place outside its list, text that is not a number or an unknown level all
    // end as null. This also drops the level of an earlier tap, so no old one is kept.
    PituPlat = level ? jigsawLevel(*level) : nullptr;
    if (!PituPlat) return logs::warn("jigsaw piece {} has no level to play", i + 1);
    // `closeInto` cleared this flag when the tap began, so it is set again here, before the level
    // pop-up is shown.
    CameraMovement::is_pintu = true;
    home().popUp().PopUpShow(PituPlat, false);
}

void JigsawPopUp::CheckPintuGetSkin() {
    const ActivityPintuInfo& picture = ThemeRoomData::_Pintu;
    // All levels must be won and paid and the skin not yet received. In that case the skin request
    // replaces the single reward, and the method ends here.
    if (isWhole(picture.finishlevel) && isWhole(picture.levelreward) && !picture.getreward) {
        home().isLingQuSkin = true;
        return Protocal::PintuGetSkinID();
    }
    const auto offer = ThemeRoomData::ZhuTiWuing;
    // The offer keeps its levels as text, so the number is converted before the search. A level
    // that is not in the offer gives -1 and shows nothing.
    const int piece = offer ? offer->Level.indexOf(toText(Protocal::pintulevel)) : -1;
    if (piece >= 0 && offer->Reward.hasIndex(piece)) RewardPopup::give(offer->Reward[piece], RewardSource::Bar);
}

void JigsawPopUp::guideToRoom() {
    const RoomSkin* skin = findRoomSkin(ThemeRoomData::_Pintu.furnitureID);
    // By its use here, a true `RoomLocked` opens the way to the room. A skin that is not found or
    // a false answer shows the hint for 1.2 seconds instead.
    if (skin && RoomBtnObj::RoomLocked(0, skin->roonid)) {
        home().is_Finishmission = false;
        CameraMovement::PintuGuideIndex = 0;
        // The guide is flagged before the full close begins, so it is already set while the pop-up
        // leaves.
        CameraMovement::PintuGuide = true;
        return PinTuTanChuClose(true);
    }
    const Ref<Object> hint = at("Image/wenzi");
    hint->setActive(true);
    Func::DelayedSetable(hintSeconds, hint, false);
}
