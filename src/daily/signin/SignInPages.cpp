/*
 * Draws either sign-in as a fresh page and carries out its claims. The two entry points fill a
 * Page, which finds the record and the goods in Protocal's data; build clears the page area and
 * makes the rows from them. A press on a claim button reaches claim, which advances the record,
 * builds the page again and then sends the request. When the reply has granted the day, afterGrant
 * moves the claimed rows down. claimedRows_ and shown_ describe the page built last.
 */
#include "daily/signin/SignInPages.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "daily/ListEntrance.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/SignIns.h"
#include "store/rewards/RewardPictures.h"

COMPONENT(SignInPages) {
    FIELD(huodonguiprefab02);
    FIELD(huodongmeiriprefab);
    FIELD(sevendays);
}

namespace {

constexpr float rowHeight = 160, rowWidth = 845, listY = -250;
constexpr const char* fourteenRules =
    "活动规则：\n1.活动期间，当日首次登录游戏，均可在活动面板中领取指定奖励\n2."
    "限时14天，未参与的玩家视作自动放弃此活动呦";
constexpr Vec3 badgePlace{-38, 20, 0};
constexpr float badgeScale = 0.7f;

/// How a good looks in a slot of a day's row.
struct SlotLook {
    RewardSlot picture;
    /// The count is shown as "1" for a timed good, as a duration for unlimited energy.
    bool timed = false, endless = false, badge = false;
};

// Ids from 1001 to 1009 have a look on both pages, those from 1010 to 1020 only on the cumulative
// one. Without a look, a slot keeps its prefab's picture and shows the plain count.
std::optional<SlotLook> lookOf(int id, SignInKind kind) {
    using enum RewardSlot;
    if (id == 1001) return SlotLook{Coins};
    // The cast relies on RewardSlot's order: 1004 gives the slot with value 3, and 1013 below
    // gives that same slot, marked as timed.
    if (id >= 1002 && id <= 1007) return SlotLook{RewardSlot(id - 1001)};
    if (id == 1008) return SlotLook{Energy};
    if (id == 1009) return SlotLook{Stars};
    if (kind == SignInKind::FourteenDay) return std::nullopt;
    if (id == 1010) return SlotLook{AddStep};
    if (id >= 1011 && id <= 1016) return SlotLook{RewardSlot(id - 1010), true};
    if (id == 1017) return SlotLook{AddStep, true};
    if (id == 1018) return SlotLook{Energy, false, true};
    if (id == 1019 || id == 1020) return SlotLook{TimedReward, false, false, id == 1020};
    return std::nullopt;
}

/// The server's date of this home scene; the device's until it has come.
DateTime today() {
    // Only the date is kept, so claims count calendar days, not 24 hours.
    return home().gettime || home().dt != DateTime() ? home().dt.date() : wallclock::now().date();
}

/// The fields of a sign-in's record that the page reads and a claim advances.
struct Record {
    // These point into Protocal's own data, so a write through them changes the record itself.
    int* days;
    int* SigningDay;
    DateTime* LastSigntime;
};

}  // namespace

// Listeners keep a copy of this, so it holds an index rather than pointers into the list and looks
// the record up again at each use.
struct SignInPages::Page {
    SignInKind kind = SignInKind::Cumulative;
    /// The cumulative sign-in's entry, and its record's place in `Protocal::signinList` (-1 for none).
    ActivityObj act;
    int recordAt = -1;

    std::optional<Record> record() const {
        if (kind == SignInKind::FourteenDay)
            return Record{&Protocal::fsignin.days, &Protocal::fsignin.SigningDay, &Protocal::fsignin.LastSigntime};
        if (!Protocal::signinList.hasIndex(recordAt)) return std::nullopt;
        ::SignInActivity& found = Protocal::signinList[recordAt];
        return Record{&found.days, &found.SigningDay, &found.LastSigntime};
    }
    // Null for a cumulative sign-in without a reward table: its rows are still built, with their
    // slots left as the prefab has them.
    const List<DayReward>* days() const {
        if (kind == SignInKind::FourteenDay) return &Protocal::FourteenDic;
        const int at = Protocal::SigninDicList.indexIf([&](const auto& known) { return known.ActivityId == act.id; });
        return at < 0 ? nullptr : &Protocal::SigninDicList[at].dic;
    }
};

void SignInPages::SignInActivity(const ActivityObj& act) {
    Page page{SignInKind::Cumulative, act};
    page.recordAt = Protocal::signinList.indexIf([&](const auto& known) { return known.ActivityId == act.id; });
    inScene<SignInPages>().build(page);
}

void SignInPages::FourteenSignIn(const ::FourteenSignIn&) {
    inScene<SignInPages>().build(Page{SignInKind::FourteenDay});
}

void SignInPages::afterGrant(SignInKind kind) {
    SignInPages& pages = inScene<SignInPages>();
    if (pages.shown_ != kind) return;
    // Each claimed row goes to the end in turn, so they keep their order: with days 1 and 2
    // claimed of five, the list reads 3, 4, 5, 1, 2.
    for (const Ref<Object>& row : pages.claimedRows_)
        if (row) row->setSiblingIndex(row->parent()->childCount() - 1);
}

void SignInPages::build(const Page& page) {
    const Ref<Object> area = home().centre().huodongui;
    for (const Ref<Object>& old : List(area->children())) destroyNow(old);
    const Ref<Object> shown = instantiate(huodonguiprefab02, area);
    shown_ = page.kind;
    claimedRows_.clear();

    const std::string help = page.kind == SignInKind::FourteenDay ? fourteenRules : page.act.Content;
    Event<>& onHelp = shown->at<Button>("wenhao")->onClick;
    onHelp.removeAllListeners();
    const Ref<Object> list = shown->at("ScrollView/Viewport/Content");
    const bool fourteenDays = page.kind == SignInKind::FourteenDay;
    onHelp.addListener([help, list, fourteenDays] {
        home().centre().huodonghelpopen(help);
        // The entrance laid the rows out by hand; the fourteen days hand them back to the list's layout.
        if (!fourteenDays || !list) return;
        if (const Ref<ColumnLayout> layout = list->get<ColumnLayout>()) layout->setEnabled(true);
    });
    shown->at<Text>("Zhu")->text =
        outsideText(page.kind == SignInKind::FourteenDay ? Protocal::fsignin.BeiZhu : page.act.Description);

    const std::optional<Record> record = page.record();
    const List<DayReward>* dayRewards = page.days();
    const int days = record ? *record->days : 0;
    const Ref<ColumnLayout> layout = list->get<ColumnLayout>();
    const float spacing = layout ? layout->spacing.y : 0, margin = layout ? layout->padding.y : 0;
    // With 14 days, a spacing of 10 and a padding of 20, the height is 14 × (10 + 160) + 20 =
    // 2400.
    list->setSize({list->size().x, static_cast<float>(days) * (spacing + rowHeight) + margin});
    list->setLocalPosition({list->localPosition().x, listY, list->localPosition().z});
    if (days > sevendays.size()) logs::warn("the sign-in has {} days and pictures for {}", days, sevendays.size());

    const DateTime now = today();
    for (int i = 1; i <= days; ++i) {
        const Ref<Object> row = instantiate(huodongmeiriprefab, list);
        if (sevendays.hasIndex(i - 1)) row->at<Image>("day")->sprite = sevendays[i - 1];
        const int signing = *record->SigningDay;
        const DateTime last = record->LastSigntime->date();
        // Days are claimed in order and a missed date skips none: with 3 signed, the last on the
        // 5th, row 4 opens on the 6th or any later date.
        const bool claimed = i <= signing, claimable = i == signing + 1 && now >= last.addDays(1);
        row->at("getedbtn")->setActive(claimed);
        row->at("getbtn")->setActive(claimable);
        row->at("after")->setActive(!claimed && !claimable);
        if (claimed) {
            row->require<Image>()->color = CameraMovement::geted;
            claimedRows_.add(row);
        } else if (!claimable) {
            // The days still to wait. With 3 signed, row 5 shows 2 if the third was signed today,
            // and 1 if it was signed earlier, as row 4 can then be claimed now.
            row->at<Text>("after/num")->text = toText(now != last ? i - signing - 1 : i - signing);
        }
        // Runs after each new row, which would otherwise stand below the claimed ones.
        for (const Ref<Object>& done : claimedRows_) done->setSiblingIndex(list->childCount() - 1);
        bool holdsEnergy = false;
        // Must come before the listener below, which copies holdsEnergy as it is at that moment.
        if (dayRewards && dayRewards->hasIndex(i - 1)) fillSlots(*row, (*dayRewards)[i - 1], page.kind, holdsEnergy);
        Event<>& onClaim = row->at<Button>("getbtn")->onClick;
        onClaim.removeAllListeners();
        onClaim.addListener([this, page, i, row, holdsEnergy] {
            sounds().Click();
            const Ref<Object> dot = home().centre().fourteenhongdiantishi;
            if (page.kind == SignInKind::FourteenDay && dot) dot->setActive(false);
            const Player& player = DataLoader::player;
            // With full energy the claim waits for the callback given to HeartLimit; the row may
            // be gone by then, which claim checks.
            if (holdsEnergy && player.energy == player.energy_limit)
                return home().notices().HeartLimit([this, page, i, row] { claim(page, i, row); });
            claim(page, i, row);
        });
    }
    for (const Ref<Object>& row : list->children()) row->setActive(false);
    ContentChildAnim(list, rowHeight, rowWidth, 1);
}

void SignInPages::fillSlots(Object& row, const DayReward& day, SignInKind kind, bool& holdsEnergy) const {
    const Ref<Object> slots = row.at("Group");
    for (const Ref<Object>& slot : slots->children()) slot->setActive(false);
    if (day.items().size() > slots->childCount())
        logs::warn("a sign-in day has {} goods and its row room for {}", day.items().size(), slots->childCount());
    for (int k = 0; k < day.items().size() && k < slots->childCount(); ++k) {
        const auto& [propId, count] = day.items()[k];
        const Ref<Object> slot = slots->child(k);
        slot->setActive(true);
        const auto id = tryParseInt(propId).value_or(0);
        const std::optional<SlotLook> look = lookOf(id, kind);
        // Only 1008 counts here: unlimited energy, 1018, does not raise the question about full
        // energy.
        holdsEnergy = holdsEnergy || id == 1008;
        slot->at<Text>("Num")->text = look && look->endless ? Rewards::ShowTiLiTime(count)
                                      : look && look->timed ? "1"
                                                            : toText(count);
        // These two show "1" whatever their count, though their look is not timed and the timer
        // stays off.
        if (kind == SignInKind::Cumulative && (id == 1019 || id == 1020)) slot->at<Text>("Num")->text = "1";
        if (!look) continue;
        slot->require<Image>()->sprite = RewardPictures::propsp(look->picture);
        slot->at("Timer")->setActive(look->timed);
        slot->at("Infinite")->setActive(look->endless);
        if (look->badge) {
            const Ref<Object> badge = Object::create("duihuanxian", slot);
            const Ref<Image> image = badge->add<Image>();
            image->sprite = Sprite::load("3yuehuodong/duihuanxian");
            image->setNativeSize();
            badge->setLocalPosition(badgePlace);
            badge->setLocalScale(badgeScale);
        }
    }
}

// The page is taken by value because build destroys the pressed button, whose listener holds the
// page, and it is still read after that.
void SignInPages::claim(Page page, int day, const Ref<Object>& row) {
    std::optional<Record> record = page.record();
    // Only the next day passes, so a second press or a late answer to the energy question signs
    // nothing twice: with 3 signed, day 4 is accepted and day 3 is not.
    if (!record || day != *record->SigningDay + 1) return;
    if (row) {
        row->at("getbtn")->setActive(false);
        row->at("getedbtn")->setActive(true);
        row->require<Image>()->color = CameraMovement::geted;
        row->setSiblingIndex(row->parent()->childCount() - 1);
    }
    // The record moves on before build reads it, so the new page already shows this day as claimed
    // and the next one as waiting, ahead of the server's reply.
    ++*record->SigningDay;
    *record->LastSigntime = today();
    build(page);
    if (page.kind == SignInKind::FourteenDay)
        Protocal::GetActivitySign();
    else
        Protocal::ActivitySignin(page.act);
}
