#include "store/rewards/HeldRewards.h"

#include <utility>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/guides/OpeningComic.h"
#include "net/profile/ProfileChoice.h"
#include "store/rewards/RewardFlight.h"

namespace heldRewards {
namespace {

/// One held reward a line, as "way source goods", oldest first. It is saved in the frame that grants the goods, with
/// them.
constexpr const char* heldKey = "HeldRewardShows";

int holders = 0;
/// The title of the late grant being made, if one is.
std::optional<RewardSource> telling;

struct Held {
    Way way{};
    RewardSource source{};
    std::string goods;
};

/// A line that cannot be read is dropped with a warning: its goods were granted when it was held.
List<Held> readHeld() {
    List<Held> held;
    for (const std::string& line : split(prefs::getString(heldKey), '\n')) {
        if (line.empty()) continue;
        const List<std::string> parts = split(line, ' ');
        const auto way = parts.size() == 3 ? tryParseInt(parts[0]) : std::nullopt;
        const auto source = parts.size() == 3 ? tryParseInt(parts[1]) : std::nullopt;
        if (!way || !source || *way < 0 || *way > static_cast<int>(Way::FlightRow) || parts[2].empty()) {
            logs::warn("the held reward \"{}\" cannot be read; it is not shown", line);
            continue;
        }
        held.add({Way(*way), RewardSource(*source), parts[2]});
    }
    return held;
}

void writeHeld(const List<Held>& held) {
    List<std::string> lines;
    for (const Held& item : held)
        lines.add(fmt::format("{} {} {}", static_cast<int>(item.way), static_cast<int>(item.source), item.goods));
    if (lines.empty())
        prefs::remove(heldKey);
    else
        prefs::setString(heldKey, join(lines, "\n"));
}

/// The home scene is up and nothing covers it that a pop-up would hide behind or under: no load under way, no choice
/// between two saves, no loading cover, no opening comic, no story talk or guide that holds the screen (what the day's
/// pop-ups wait for too) and no reward on screen already.
Ref<RewardPopup> popupThatCanShow() {
    if (holders > 0 || scenes::isLoading() || !CameraMovement::mcamera || ProfileChoice::isOpen()) return {};
    if (const Ref<DataLoader>& loader = DataLoader::Data;
        loader && loader->loadingUI && loader->loadingUI->activeInTree())
        return {};
    const Ref<MapGuideCtrl>& guide = MapGuideCtrl::_guide;
    if (guide && ((guide->comic && guide->comic->Manhua) || DailyQueue::storyOrGuideHoldsScreen())) return {};
    const Ref<RewardPopup> popup = RewardPopup::current();
    if (!popup || popup->getProp->active()) return {};
    return popup;
}

/// One at a time, the next once the last is closed. It leaves the list before it is shown, so that it is shown once.
void showNext() {
    if (!prefs::has(heldKey)) return;
    const Ref<RewardPopup> popup = popupThatCanShow();
    if (!popup) return;
    List<Held> held = readHeld();
    if (held.empty()) return writeHeld(held);
    const Held next = held.first();
    held.removeAt(0);
    writeHeld(held);
    switch (next.way) {
    case Way::Popup:
        popup->GetPropShow(next.goods, next.source, false);
        break;
    case Way::PopupRow:
        popup->showGrantedGoods(next.goods, next.source);
        break;
    case Way::Flight:
        RewardFlight::GetRewardAni(next.goods);
        break;
    case Way::FlightRow:
        RewardFlight::flyRowGoods(next.goods);
        break;
    }
}

const bool showing = frame::addHook(frame::Phase::Input, showNext);

}  // namespace

Holding::Holding() {
    ++holders;
}

Holding::~Holding() {
    --holders;
}

Told::Told(RewardSource source) : outer_(std::exchange(telling, source)) {}

Told::~Told() {
    telling = outer_;
}

bool isHolding() {
    return holders > 0;
}

void hold(Way way, const std::string& goods, RewardSource source) {
    // Kept as it was read, so that what the server wrote, a line break or a blank say, cannot add a showing of goods
    // that were never granted.
    const std::string shown = Rewards::goodsText(Rewards::shownItems(goods));
    // Nothing to show, such as goods of counts below one, which grant nothing.
    if (shown.empty()) return;
    if (telling && (way == Way::Flight || way == Way::FlightRow)) {
        way = way == Way::Flight ? Way::Popup : Way::PopupRow;
        source = *telling;
    }
    List<Held> held = readHeld();
    held.add({way, source, shown});
    writeHeld(held);
}

int waiting() {
    return readHeld().size();
}

}  // namespace heldRewards
