/*
 * Draws the seven cards of the sign-in week, sends the claim of the offered day and grants its
 * goods. `SignInOpen` works out that day from the number of days already signed and leaves it in
 * `today`, with its reward in `ward`, for `claim` to send. Claiming only sends and closes the
 * panel; the goods come from `zheshiyige`, which also notes the date. That step must work outside
 * the home scene too, where there are no cards to change.
 */
#include "daily/signin/SevenDaySignIn.h"

#include <array>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/Claims.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/RewardPopup.h"

COMPONENT(SevenDaySignIn) {
    FIELD(SignInObj);
    FIELD(SevenDays);
    FIELD(SG);
    HANDLER(SignInClose);
    HANDLER(claim);
}

namespace {

constexpr int weekLength = 7;
constexpr float closeSeconds = 0.3f;
// The names of a card's three faces, of which one is shown at a time.
constexpr const char* states[] = {"Nor", "Sign", "Signed"};

/// The goods of one row, as a card draws them: the slot's picture and its count.
struct Shown {
    RewardSlot picture;
    std::string count;
    // For the two badges on the picture; at most one of them is set.
    bool timed = false, endless = false;
};

const RewardConfig* rewardRow(int id) {
    for (const RewardConfig& row : DataLoader::MyRewardData)
        if (row.id == id) return &row;
    return nullptr;
}

/// A timed reward shows its first entry. Only the last day's card has room for unlimited energy's badge and its
/// duration; the others show it as any timed good, by its count.
std::optional<Shown> timedShown(int index, bool lastDay) {
    // Timed rewards are numbered from 1: number 3 is the row at index 2.
    if (!GameTables::MyTimeLimitedRewardData.hasIndex(index - 1)) {
        logs::warn("the sign-in names the timed reward {}, which the table LimitedTimeProp lacks", index);
        return std::nullopt;
    }
    const auto& entries = GameTables::MyTimeLimitedRewardData[index - 1].Reward;
    for (int entry = 0; entry < entries.size(); ++entry) {
        if (!entries[entry]) continue;
        constexpr int stepsEntry = 6;
        // Entries 0 to 5 stand for the slots 1 to 6, entry 6 for the added steps, and later ones
        // for energy.
        const RewardSlot picture = entry < stepsEntry    ? RewardSlot(entry + 1)
                                   : entry == stepsEntry ? RewardSlot::AddStep
                                                         : RewardSlot::Energy;
        const bool endless = lastDay && entry == TimeLimitedRewardConfig::unlimitedEnergyEntry;
        return Shown{picture, endless ? Rewards::ShowTiLiTime(entries[entry]->Time) : toText(entries[entry]->Count),
                     !endless, endless};
    }
    return std::nullopt;
}

List<Shown> shownGoods(const RewardConfig& reward, bool lastDay) {
    List<Shown> goods;
    // The timed slot is visited last, so a timed reward ends the list and is the one that a card
    // with room for a single good shows.
    for (int slot = 0; slot <= static_cast<int>(RewardSlot::TimedReward); ++slot) {
        const int count = reward.amount(RewardSlot(slot));
        if (count <= 0) continue;
        if (RewardSlot(slot) == RewardSlot::TimedReward) {
            // Here the amount is no count but the number of a row in the table of timed rewards.
            if (const auto timed = timedShown(count, lastDay)) goods.add(*timed);
        } else {
            goods.add({RewardSlot(slot), toText(count)});
        }
    }
    return goods;
}

void dress(Object& item, const Shown& good) {
    item.at<Image>("prop")->sprite = RewardPictures::propsp(good.picture);
    // Both badges are set either way, so none is left over from the template or an earlier good.
    item.at("prop/TimeLimit")->setActive(good.timed);
    item.at("prop/Infinite")->setActive(good.endless);
    item.at<Text>("num/num")->text = good.count;
}

std::string& dayText(DailySign& week, int day) {
    const std::array days = {&week.Day_one,  &week.Day_two, &week.Day_three, &week.Day_four,
                             &week.Day_five, &week.Day_six, &week.Day_seven};
    // `at` throws outside 1 to 7, so callers check the day first.
    return *days.at(day - 1);
}

}  // namespace

// Null both for a day without a row and for a row whose reward is not in the table, so callers
// must check.
const RewardConfig* SevenDaySignIn::rewardOfDay(int day) {
    if (!DataLoader::MySevenSignInfo.hasIndex(day - 1)) {
        logs::warn("the table DailySign_Seven has no row for day {}", day);
        return nullptr;
    }
    const int id = DataLoader::MySevenSignInfo[day - 1].AwardId;
    const RewardConfig* reward = rewardRow(id);
    if (!reward) logs::warn("day {} of the sign-in names the reward {}, which is not there", day, id);
    return reward;
}

void SevenDaySignIn::SignInOpen(int SignDay) {
    prefs::setInt(SaveKeys::DENGLU_COUNT, 1);
    Day7Prop = 0;
    SG->require<Button>()->setEnabled(true);
    // Lets the first call through and stops later ones, so the cards are drawn once in the life of
    // this object.
    if (std::exchange(signed_, true)) return;
    signDay_ = SignDay;
    panels::open(SignInObj);

    // `SignDay` counts the days already signed. With 3, the cards 1 to 3 show "Signed", card 4
    // "Sign" and the cards 5 to 7 "Nor".
    const int offered = SignDay + 1;
    for (int i = 1; i <= weekLength && i <= SevenDays.size(); ++i) {
        Object& cell = *SevenDays[i - 1];
        const char* state = i == offered ? "Sign" : i < offered ? "Signed" : "Nor";
        for (const char* child : states) cell.at(child)->setActive(std::string_view(child) == state);
        if (!DataLoader::MySevenSignInfo.hasIndex(i - 1)) {
            logs::warn("the table DailySign_Seven has no row for day {}", i);
            continue;
        }
        const SevenSign& row = DataLoader::MySevenSignInfo[i - 1];
        if (i == offered) {
            today = i;
            if (const RewardConfig* reward = rewardRow(row.AwardId)) ward = *reward;
        }
        showRewards(cell, i, row);
    }
}

void SevenDaySignIn::showRewards(Object& cell, int cellNumber, const SevenSign& row) {
    const RewardConfig* reward = rewardRow(row.AwardId);
    if (!reward)
        return logs::warn("day {} of the sign-in names the reward {}, which is not there", cellNumber, row.AwardId);
    const List<Shown> goods = shownGoods(*reward, cellNumber == weekLength);
    // Dresses the hidden faces as well, so that `zheshiyige` can turn a card to "Signed" by
    // switching faces alone.
    for (const char* state : states) {
        Object& face = *cell.at(state);
        if (cellNumber < weekLength) {
            // One good a card; the last one shown wins.
            if (!goods.empty()) dress(face, goods.last());
            continue;
        }
        const Ref<Object> grid = face.at("Grid");
        // The seventh card uses the cells its grid already has and hides those left over; goods
        // beyond them are not drawn.
        for (int item = 0; item < grid->childCount(); ++item) {
            grid->child(item)->setActive(item < goods.size());
            if (item < goods.size()) dress(*grid->child(item), goods[item]);
        }
    }
    if (cellNumber == weekLength) {
        // Counts the goods drawn, not those granted: 5 goods in a grid of 4 cells give 4 and a
        // warning.
        Day7Prop = std::min<int>(goods.size(), cell.at("Nor/Grid")->childCount());
        if (goods.size() > Day7Prop)
            logs::warn("day 7 of the sign-in has {} goods and room for {}", goods.size(), Day7Prop);
    }
}

void SevenDaySignIn::claim() {
    sounds().Click();
    // Sends the goods along with the day, and the panel then closes without waiting for the
    // answer.
    Protocal::UploadDailySign(toText(today), Rewards::AwardTostring(ward), signDay_ + 1, ward, home().dt);
    SignInClose();
}

void SevenDaySignIn::SignInClose() {
    // Off before the closing starts, so a second tap during it cannot send the claim again.
    // `SignInOpen` turns it on again.
    SG->require<Button>()->setEnabled(false);
    // The flag is cleared only after the closing, not at its start.
    panels::close(SignInObj, {.seconds = closeSeconds, .afterClose = [] { home().TanChuangCunZai = false; }});
}

void SevenDaySignIn::zheshiyige(int day, const RewardConfig& reward, DateTime signedOn) {
    // Done ahead of the branch, so the date is noted in whichever scene the grant arrives. A day
    // outside the week leaves the record alone but still grants the goods.
    if (day >= 1 && day <= weekLength) dayText(DataLoader::player.DailySign, day) = signedOn.toDateText();
    // Away from home there is no pop-up to do the granting, so it is done here. The return keeps
    // the goods from being granted a second time below.
    if (scenes::current() != "MapScene" || !CameraMovement::mcamera) {
        Rewards::incprop(reward);
        Rewards::save();
        // Held for the next home scene when the grant is a late one.
        return RewardFlight::GetRewardAni(reward);
    }
    const List<Ref<Object>>& cells = home().signIn().SevenDays;
    // Turns the card at once, without drawing the week again.
    if (cells.hasIndex(day - 1))
        for (const char* state : states) cells[day - 1]->at(state)->setActive(std::string_view(state) == "Signed");
    MiliSdkUtil::CreateAd("qiandao");
    // It grants and saves.
    home().rewards().GetPropShow(reward, RewardSource::SignIn, true);
}
