// The panels of players and their rooms, run through the moments at which an open, a close, a tap, the back key
// and a reply can meet (home/PanelTable.h).

#include "core/settings/SetGame.h"
#include "engine/scene/Scenes.h"
#include "home/PanelTable.h"
#include "platform/DataBaseLoad.h"
#include "social/account/NameDialog.h"
#include "social/account/PhoneBinding.h"
#include "social/account/RedeemCode.h"

namespace {

Ref<Object> homeCover() {
    return home().Pause_UI;
}

template <class Panel>
Ref<Object> objectOf(const char* path = "") {
    Object& panel = inScene<Panel>().object();
    return *path ? panel.at(path) : Ref(&panel);
}

const PanelRow socialRows[] = {
    {"name dialog", "home", "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (6)",
     [] { inScene<NameDialog>().ChangePlayerNameOpen(); }, [] { return objectOf<NameDialog>(); },
     [] { return objectOf<NameDialog>("Back/nochange"); }, homeCover, [] { return objectOf<SetGame>(); }},
    {"phone binding", "home", "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (7)",
     [] { inScene<PhoneBinding>().OpenBindingPhone(); }, [] { return objectOf<PhoneBinding>(); },
     [] { return objectOf<PhoneBinding>("Close"); }, homeCover},
    {"gift code", "home", "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)",
     [] { inScene<RedeemCode>().InputCDKOpen(); }, [] { return objectOf<RedeemCode>(); },
     [] { return objectOf<RedeemCode>("Close"); }, homeCover},
};

class SocialPanels : public PanelTable {
protected:
    void SetUp() override {
        // The channel offers gift codes.
        DataBaseLoad::_baninfo.is_cdkey = 1;
        PanelTable::SetUp();
    }
};

TEST_P(SocialPanels, TheCoverStandsForThePanelWhateverMeetsItsOpenAndClose) {
    runTheMoments();
}

INSTANTIATE_TEST_SUITE_P(Social, SocialPanels, testing::ValuesIn(socialRows), rowName);

}  // namespace
