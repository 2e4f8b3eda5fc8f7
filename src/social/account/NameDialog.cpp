/*
 * Lets the player pick an avatar from a grid and type a nickname, in a dialog that changes places
 * with the settings panel. Opening rebuilds the grid, then after a short wait fills the name field
 * and swaps the panels; confirming or cancelling swaps them back after the same wait. The avatar's
 * number travels as text, from the cell's name through rename to the player's Head. Confirming
 * changes the shared player record first, then updates the settings card from it and saves it.
 */
#include "social/account/NameDialog.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/player/PlayerUtils.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/guides/MapGuideCtrl.h"
#include "net/protocal/PointsReports.h"
#include "platform/DataBaseLoad.h"
#include "social/friends/Avatars.h"
#include "social/friends/PlayerNames.h"

COMPONENT(NameDialog) {
    FIELD(headgroup);
    FIELD(HeadPrefab);
    FIELD(nameField);
    FIELD(hint);
    HANDLER(ChangePlayerNameOpen);
    HANDLER(confirm);
    HANDLER(cancel);
}

namespace {

constexpr float stepSeconds = 0.2f;

}  // namespace

void NameDialog::showSettings(bool shown) {
    // The dialog stands in for the settings under the home's backdrop, in one frame, so the backdrop stays up.
    const Ref<Object> settings = at("../Setting"), dialog = Ref(&object());
    at("../Back")->setActive(shown);
    panels::hide(shown ? dialog : settings);
    panels::open(shown ? settings : dialog, {.covers = {homeDimmer()}, .plays = false});
}

void NameDialog::ChangePlayerNameOpen() {
    home().ClickSound();
    // The loop runs over a copy of the children, since destroying a cell changes the list it is
    // taken from.
    for (const Ref<Object>& cell : List<Ref<Object>>(headgroup->children())) destroyNow(cell);
    for (int i = 0; i < Player::headCount; ++i) {
        const Ref<Object> cell = instantiate(HeadPrefab, headgroup);
        // The name is the avatar's number; select copies it to rename, and the searches of the
        // grid find a cell by it.
        cell->name = toText(i);
        cell->setActive(true);
        cell->at<Image>("Por")->sprite = Avatars::FriendHead(i);
        rebind(cell->at("Por"), [this, cell] { select(cell); });
    }
    // Marks the stored avatar at once. A player without a chosen nickname gets no select call
    // below, so confirm may have to read the choice from this mark.
    if (const Ref<Object> current = headgroup->find(toText(DataLoader::player.Head)))
        current->at("PitchOn")->setActive(true);
    rebind(at("Back/okchange"), [this] { confirm(); });
    rebind(at("Back/nochange"), [this] { cancel(); });
    TimeMgr::Wait(stepSeconds, [self = Ref(this)] {
        // The dialog may be destroyed during the wait; the reference is then empty and nothing is
        // touched.
        if (!self) return;
        const Player& player = DataLoader::player;
        if (contains(player.PlayerName, unchosenName)) {
            self->hint->text = "首次需要输入昵称";
        } else {
            // The name comes back from the server: the field gets it on one line and as long as a name may be.
            std::string name = player.PlayerName;
            // Drops control characters such as line breaks. The cast keeps the bytes of Chinese
            // characters, which as a signed char would be negative and count as below a space.
            std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; });
            // Length is counted in UTF-16 units, so a character outside the basic plane, such as
            // most emoji, takes two of the twelve.
            self->nameField->text = utf16Substring(name, 0, std::min(utf16Length(name), nameCharacters));
            const int head = prefs::getInt(SaveKeys::HEAD_DATA, player.Head);
            if (const Ref<Object> cell = self->headgroup->find(toText(head))) self->select(cell);
        }
        self->showSettings(false);
    });
}

void NameDialog::select(const Ref<Object>& cell) {
    if (!cell) return;
    home().ClickSound();
    // Every mark is cleared before one is set, so a single cell stays marked, as confirm expects
    // when it looks for the choice.
    for (const Ref<Object>& other : headgroup->children()) other->at("PitchOn")->setActive(false);
    cell->at("PitchOn")->setActive(true);
    rename = cell->name;
}

void NameDialog::confirm() {
    home().ClickSound();
    // Trimmed before it is measured, so outer spaces use up none of the twelve units, and a name
    // of spaces alone counts as empty: the dialog stays open and nothing is saved.
    std::string text = trim(nameField->text);
    if (utf16Length(text) > nameCharacters) text = utf16Substring(text, 0, nameCharacters);
    if (text.empty()) {
        hint->text = "请输入名字";
        return;
    }
    Player& player = DataLoader::player;
    if (MapGuideCtrl::Checkname(text)) {
        // Without a click on an avatar, the marked cell stands for the choice.
        if (rename.empty())
            for (const Ref<Object>& cell : headgroup->children())
                if (cell->at("PitchOn")->active()) rename = cell->name;
        // Text that is no number leaves the present avatar in place.
        player.Head = Avatars::clamp(tryParseInt(rename).value_or(player.Head));
        Protocal::Sendjifensavetouxiang();
        player.PlayerName = text;
        Protocal::Sendjifensavenicheng();
        TimeMgr::Wait(stepSeconds, [self = Ref(this)] {
            if (self) self->showSettings(true);
        });
        updateSettingsCard();
    } else {
        // A rejected name leaves the dialog open with an empty field, and the player goes back to
        // the unchosen name with the client id. The avatar is not changed.
        nameField->text.clear();
        player.PlayerName = std::string(unchosenName) + DataBaseLoad::iClientId;
        hint->text = "名字包含敏感词汇";
    }
    // Reached after an accepted and after a rejected name, so the reset name is saved too; the
    // online save is made only when the network check passes.
    PlayerUtils::playerSave(player);
    if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(player);
}

void NameDialog::cancel() {
    home().ClickSound();
    TimeMgr::Wait(stepSeconds, [self = Ref(this)] {
        if (self) self->showSettings(true);
    });
}

void NameDialog::updateSettingsCard() {
    const Ref<Object> card = at("../Setting/player");
    card->at<Text>("playername/playername")->text =
        shownPlayerName(DataLoader::player.PlayerName, DataBaseLoad::iClientId);
    card->at<Image>("Image (1)/Image")->sprite = Avatars::FriendHead(DataLoader::player.Head);
    // PPTouXiang follows the chosen avatar only while WXimage is not set.
    if (!DataBaseLoad::WXimage) DataBaseLoad::PPTouXiang = Avatars::FriendHead(DataLoader::player.Head);
}

bool NameDialog::isOpen() const {
    return panels::isOpen(Ref(&object()));
}
