// The panels of players and their rooms, run through the panel table (home/PanelTable.h).

#include "core/screen/PanelMotion.h"
#include "core/settings/SetGame.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "events/centre/ActivityCentre.h"
#include "home/PanelTable.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/MapCloseButton.h"
#include "net/Network.h"
#include "platform/DataBaseLoad.h"
#include "social/account/NameDialog.h"
#include "social/account/PhoneBinding.h"
#include "social/account/RedeemCode.h"
#include "social/cash/CashStore.h"
#include "social/friends/FindPlayer.h"
#include "social/friends/SocialPanel.h"
#include "social/invite/InvitationPanel.h"
#include "social/museum/EasterEgg.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MuseumView.h"
#include "social/themerooms/JigsawChances.h"
#include "social/themerooms/JigsawPopUp.h"
#include "social/themerooms/SkinChooser.h"
#include "social/themerooms/SkinOffer.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace {

/// Through the launch and the login, which bring the channel's switches (the gift code among them), and past the
/// red packet's welcome.
constexpr const char* atHome =
    "save 21 5\nhome\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\nwait 1";

/// Far enough on for the activities, with their icons spread out.
constexpr const char* withActivities =
    "save 45 40\nhome\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\n"
    "wait 1\ntap HuoDongIcon/jiantou\nwait 1";

constexpr const char* inTheMuseum =
    "save 45 40\nhome\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\n"
    "wait 1\ntap bottomIcon/Museum\nwait 1";

constexpr const char* toCarousel = "tap HuoDongIcon/pintu\nuntil Bottom/Play\nwait 1";

Ref<Object> homeCover() {
    return home().Pause_UI;
}

template <class Panel>
Ref<Object> objectOf(const char* path = "") {
    Object& panel = inScene<Panel>().object();
    return *path ? panel.at(path) : Ref(&panel);
}

Ref<Object> carousel(const char* path = "") {
    return objectOf<ThemeRoomCarousel>(path);
}

Ref<Object> levelPopUp() {
    return home().popUp().PopUpUIObj;
}

SocialPanel& social() {
    return home().social();
}

CashStore& cash() {
    return inScene<CashStore>();
}

/// The packet shown now, or the one closing; absent once it has gone.
Ref<Object> redPacket() {
    const List<Ref<Object>>& packets = cash().HongBaoFather->children();
    return packets.empty() ? Ref<Object>() : packets.last();
}

Ref<Object> cashResult() {
    return cash().xianJinStore->find("Finish");
}

/// The result of a claim in the cash store, which the player opens again should the back key have shut it.
void claimCashMission() {
    if (!panels::isOpen(cash().xianJinStore)) cash().ShowXianJinStore();
    cash().OpenXianJinFinishPanel(CashStore::missionReward, 100);
}

MuseumView& museum() {
    return *MuseumView::live();
}

/// A friend's request, whose detail shows after a moment.
void openARequest() {
    const Ref<Object> button = social().FriendMessageContent->find("Button02");
    if (button && button->activeInTree()) button->require<Button>()->onClick.invoke();
}

/// The shadow tapped, in the museum that the back key may have left.
void tapTheShadow() {
    if (!museum().isOpen()) museum().OpenMuseum();
    museum().view->at<LurraCaiDan>("ShadowLane/shadow")->Tap();
}

/// Character 12 out of hiding with its gift, and a tap on it, in the museum that the back key may have left.
void tapTheGift() {
    if (!museum().isOpen()) museum().OpenMuseum();
    LurraInfo& twelve = MuseumView::character(MuseumView::hiddenCharacter);
    twelve.Locked = false;
    twelve.is_Gift = true;
    MuseumView::is_CaiDan = true;
    museum().MuseumLurraCreate();
    LurraListCtrl::lurra->LurraList[MuseumView::hiddenCharacter - 1]->child(1)->require<ShadowCtrl>()->Tap();
}

const PanelRow socialRows[] = {
    {.name = "name dialog",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (6)",
     .open = [] { inScene<NameDialog>().ChangePlayerNameOpen(); },
     .panel = [] { return objectOf<NameDialog>(); },
     .closeButton = [] { return objectOf<NameDialog>("Back/nochange"); },
     .cover = homeCover,
     .next = [] { return objectOf<SetGame>(); },
     .handsOver = true,
     .reopenCallsOff = false},
    {.name = "phone binding",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (7)",
     .open = [] { inScene<PhoneBinding>().OpenBindingPhone(); },
     .panel = [] { return objectOf<PhoneBinding>(); },
     .closeButton = [] { return objectOf<PhoneBinding>("Close"); },
     .cover = homeCover},
    {.name = "gift code",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)",
     .open = [] { inScene<RedeemCode>().InputCDKOpen(); },
     .panel = [] { return objectOf<RedeemCode>(); },
     .closeButton = [] { return objectOf<RedeemCode>("Close"); },
     .cover = homeCover},
    // The settings give way to the gift-code dialog some time after its button, under the backdrop throughout. The back
    // key closes them alone, and the backdrop goes a moment into that close.
    {.name = "settings to the gift code",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Set_up",
     .open = [] { inScene<SetGame>().OpenAnim(); },
     .panel = [] { return objectOf<SetGame>(); },
     .closeButton = [] { return objectOf<SetGame>("Buttons/Button (3)"); },
     .cover = homeCover,
     .next = [] { return objectOf<RedeemCode>(); },
     .handsOver = true,
     .backCloses = false,
     .reopenCallsOff = false,
     .backReleaseAfter = 0.2f},
    {.name = "cash store",
     .scene = withActivities,
     .openTaps = "until bottomIcon/jifen\ntap bottomIcon/jifen\nwait 1.5\ntry tap Finish/Close",
     .open = [] { inScene<CashStore>().OpenXianJinStore(); },
     .panel = [] { return inScene<CashStore>().xianJinStore; },
     .closeButton = [] { return inScene<CashStore>().xianJinStore->at("Close"); },
     .cover = homeCover,
     // The tests leave the cash activity out of the server's list unless they ask for it.
     .before = [] { Network::standInPatch.clear(); }},
    {.name = "invitation",
     .scene = withActivities,
     .openTaps = "tap HuoDongIcon/laxin",
     .open = [] { inScene<InvitationPanel>().OpenLaXinPanel(0); },
     .panel = [] { return objectOf<InvitationPanel>(); },
     .closeButton = [] { return objectOf<InvitationPanel>("Close"); },
     .cover = homeCover,
     .before = [] { DataBaseLoad::WeiXinCode = "wx-inviter"; }},
    // Its rules stand in its place over the same dimmer, and give it back.
    {.name = "invitation help",
     .scene = withActivities,
     .openTaps = "tap HuoDongIcon/laxin\nwait 1\ntap laXinPanel/wenhao",
     .open = [] { inScene<InvitationPanel>().LaXinHelpOpen("rules"); },
     .panel = [] { return home().centre().huodonghelp; },
     .closeButton = [] { return home().centre().helpQuit(); },
     .cover = homeCover,
     .next = [] { return objectOf<InvitationPanel>(); },
     .handsOver = true,
     .before = [] { DataBaseLoad::WeiXinCode = "wx-inviter"; }},
    {.name = "friends",
     .scene = withActivities,
     .openTaps = "tap bottomIcon/Social",
     .open = [] { social().SocialBtnOpen(); },
     .panel = [] { return Ref(&social().object()); },
     .closeButton = [] { return social().friendBack->at("Close"); },
     .cover = homeCover,
     .reopenCallsOff = false},
    {.name = "player search",
     .scene = withActivities,
     .openTaps = "tap bottomIcon/Social\nwait 1\ntap BtnIDAdd",
     .open = [] { social().FindPlayer->require<FindPlayer>()->open(); },
     .panel = [] { return social().FindPlayer; },
     .closeButton = [] { return social().FindPlayer->at("Back/Close"); },
     .cover = homeCover,
     .next = [] { return Ref(&social().object()); },
     .handsOver = true},
    {.name = "theme rooms",
     .scene = withActivities,
     .openTaps = toCarousel,
     .open = [] { inScene<ThemeRoomCarousel>().OpenZhuTiWu(0); },
     .panel = [] { return carousel(); },
     .closeButton = [] { return carousel("Close"); },
     .cover = homeCover},
    // A long press on a room, with the house showing through.
    {.name = "room skins",
     .scene = withActivities,
     .openTaps = "",
     .open = [] { inScene<SkinChooser>().ChangeRoomSkinTanChu(1); },
     .panel = [] { return objectOf<SkinChooser>(); },
     .closeButton = [] { return objectOf<SkinChooser>("btn01"); },
     .cover = homeCover},
    // Play hands the backdrop over to the level pop-up, and the pop-up's close hands it back.
    // With no play left, Play hands the backdrop over to the out-of-chances panel.
    {.name = "theme rooms to no plays left",
     .scene = withActivities,
     .openTaps = "",
     .open =
         [] {
             inScene<ThemeRoomCarousel>().OpenZhuTiWu(0);
             ThemeRoomData::setChance(0);
         },
     .panel = [] { return carousel(); },
     .closeButton = [] { return carousel("Bottom/Play"); },
     .cover = homeCover,
     .next = [] { return objectOf<JigsawChances>(); },
     .handsOver = true,
     .backCloses = false},
    {.name = "level popup back to the theme rooms",
     .scene = withActivities,
     .openTaps = "tap HuoDongIcon/pintu\nuntil Bottom/Play\nwait 1\ntap Bottom/Play\nuntil PopUpUI//Play/Play",
     .open = [] { inScene<ThemeRoomCarousel>().OpenZhuTiWuMap(); },
     .panel = levelPopUp,
     .closeButton = [] { return Ref(&home().popUp().PopuiClose->object()); },
     .cover = homeCover,
     .next = [] { return carousel(); },
     .handsOver = true,
     .reopenCallsOff = false},
    // The house shows through with nothing over it; its back button comes after two seconds, and gives the
    // carousel back.
    {.name = "skin preview",
     .scene = withActivities,
     .openTaps = "tap HuoDongIcon/pintu\nuntil Bottom/See\nwait 1\ntap Bottom/See",
     .open = [] { inScene<SkinOffer>().BackZhuTiWuImage(); },
     .panel = [] { return objectOf<SkinOffer>(); },
     .closeButton = [] { return objectOf<SkinOffer>("1"); },
     .cover = {},
     .next = [] { return carousel(); },
     .handsOver = true,
     .openSeconds = 2.5f,
     .reopenCallsOff = false},
    // The same from a theme-room level's pop-up, which it gives back; the pop-up's close leaves the carousel open.
    {.name = "skin preview from the level popup",
     .scene = withActivities,
     .openTaps =
         "try tap HuoDongIcon/pintu\nuntil Bottom/Play\nwait 1\ntap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 1\n"
         "tap PopUpUI//See",
     .open = [] { inScene<SkinOffer>().SeeZhuTiWuImage(); },
     .panel = [] { return objectOf<SkinOffer>(); },
     .closeButton = [] { return objectOf<SkinOffer>("2"); },
     .cover = {},
     .next = levelPopUp,
     .handsOver = true,
     .openSeconds = 2.5f,
     .reopenCallsOff = false},
    {.name = "red packet",
     .scene = withActivities,
     .openTaps = "",
     .open = [] { cash().OpenXianJinHongBao(); },
     .panel = redPacket,
     .closeButton = [] { return redPacket()->at("Open/Button"); },
     .cover = homeCover,
     .reopenCallsOff = false,
     .before = [] { Network::standInPatch.clear(); }},
    // Its dimmer is its own, over the store.
    {.name = "cash result",
     .scene = withActivities,
     .openTaps = "",
     .open = claimCashMission,
     .panel = cashResult,
     .closeButton = [] { return cashResult()->at("Close"); },
     .cover = {},
     .next = [] { return cash().xianJinStore; },
     .openSeconds = 1.5f,
     .before = [] { Network::standInPatch.clear(); }},
    // Closed by a tap anywhere once it has come in, which the back key is not: that leaves the museum.
    {.name = "museum gift",
     .scene = inTheMuseum,
     .openTaps = "",
     .open = tapTheGift,
     .panel = [] { return museum().Gife; },
     .closeButton = [] { return museum().Gife->at("Panel"); },
     .cover = [] { return museum().BackUI; },
     .backCloses = false,
     .reopenCallsOff = false},
    // The hall takes the story's place, over no cover; the back key leads out of it.
    {.name = "museum",
     .scene = withActivities,
     .openTaps = "tap bottomIcon/Museum",
     .open = [] { museum().OpenMuseum(); },
     .panel = [] { return museum().view; },
     .closeButton = [] { return museum().BackButton; },
     .cover = {}},
    // Its backdrop outlasts it a little.
    {.name = "jigsaw",
     .scene = withActivities,
     .openTaps = "",
     .open = [] { inScene<JigsawPopUp>().PinTuTanChu(); },
     .panel = [] { return objectOf<JigsawPopUp>(); },
     .closeButton = [] { return objectOf<JigsawPopUp>("Close"); },
     .cover = homeCover,
     .releaseAfter = 1.15f},
    // It stands in the friends panel's place over the same dimmer; only the back key or an answer closes a request's,
    // so a tap on its frame stands for the close button.
    {.name = "message detail",
     .scene = withActivities,
     .openTaps = "tap bottomIcon/Social\nwait 1\ntap Friend/Tabs/Blue2\nwait 1\ntap Button02#1",
     .open = openARequest,
     .panel = [] { return social().MessagContent; },
     .closeButton = [] { return social().MessagContent->at("MassageBack"); },
     .cover = homeCover,
     .next = [] { return Ref(&social().object()); },
     .handsOver = true},
    // Over the hall with a dimmer of its own; a tap anywhere closes it once it has stood two seconds.
    {.name = "museum unlock banner",
     .scene = inTheMuseum,
     .openTaps = "",
     .open = tapTheShadow,
     .panel = [] { return museum().LurraUnlock; },
     .closeButton = [] { return museum().LurraUnlock; },
     .cover = {},
     .backCloses = false,
     .openSeconds = 2.5f},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Social, PanelTable, testing::ValuesIn(socialRows), panelRowName);
