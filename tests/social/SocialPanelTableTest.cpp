// The panels of players and their rooms, run through the panel table (home/PanelTable.h).

#include "core/settings/SetGame.h"
#include "engine/scene/Scenes.h"
#include "home/PanelTable.h"
#include "social/account/NameDialog.h"
#include "social/account/PhoneBinding.h"
#include "social/account/RedeemCode.h"

namespace {

/// Through the launch and the login, which bring the channel's switches (the gift code among them), and past the
/// red packet's welcome.
constexpr const char* atHome =
    "save 21 5\nhome\nwait 3\ntry tap HongBao(Clone)/Close/Button\nwait 2\ntry tap HongBao(Clone)/Open/Button\nwait 1";

Ref<Object> homeCover() {
    return home().Pause_UI;
}

template <class Panel>
Ref<Object> objectOf(const char* path = "") {
    Object& panel = inScene<Panel>().object();
    return *path ? panel.at(path) : Ref(&panel);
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
     .handsOver = true},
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
    // The settings give way to the gift-code dialog some time after its button, under the backdrop throughout.
    {.name = "settings to the gift code",
     .scene = atHome,
     .openTaps = "tap bottomIcon/Set_up",
     .open = [] { inScene<SetGame>().OpenAnim(); },
     .panel = [] { return objectOf<SetGame>(); },
     .closeButton = [] { return objectOf<SetGame>("Buttons/Button (3)"); },
     .cover = homeCover,
     .next = [] { return objectOf<RedeemCode>(); },
     .handsOver = true,
     .backCloses = false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Social, PanelTable, testing::ValuesIn(socialRows), panelRowName);
