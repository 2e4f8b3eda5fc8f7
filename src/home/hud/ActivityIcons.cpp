/*
 * Shows the home column of activity buttons and decides when the red dots beside it light.
 * `noteBegunActivities` turns the downloaded activity list into one flag per icon, and
 * `ShowHuoDongIcon` then shows the flagged icons whose level the player has passed, so the flags
 * must be noted first or no icon of the table appears. `CheckHuoDongIconHide` folds the column
 * from what is active at that moment, and `onUpdate` scales the result to fit its rectangle. The
 * dots work apart from this: they compare dates stored in the preferences with today.
 */
#include "home/hud/ActivityIcons.h"

#include <map>

#include "core/DataLoader.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/anim/Animator.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bubbles/BubblePopUp.h"
#include "events/centre/RedDots.h"
#include "events/lottery/LotteryPanel.h"
#include "events/questionnaire/Questionnaire.h"
#include "events/tourdog/TourDogPage.h"
#include "home/CameraMovement.h"
#include "net/protocal/PointsMall.h"
#include "platform/DataBaseLoad.h"
#include "social/cash/CashStore.h"
#include "social/invite/InvitationPanel.h"
#include "social/themerooms/ThemeRoomCarousel.h"

COMPONENT(ActivityIcons) {
    FIELD(activityhongdiantishi);
    HANDLER(toggleFold);
}

namespace {

constexpr const char* arrowName = "jiantou";
// With five icons in a folded column, indexes 0 and 1 show, 2 to 4 hide and the arrow appears.
// With two or fewer there is nothing to fold, so the arrow hides.
constexpr int iconsWhenFolded = 2;

// `name` must equal both the child object's name and the icon name in `noteBegunActivities`, since
// one string serves both lookups. `open` is a plain function pointer, so the lambdas in the table
// cannot capture anything.
struct ActivityIcon {
    std::string_view name;
    int gate;
    bool pulses;
    void (*open)();
};

const ActivityIcon icons[] = {
    {"paopao", UnlockLevels::paopaolevel, false, [] { inScene<BubblePopUp>().openFromIcon(); }},
    {"jiuba", UnlockLevels::jiubalevel, false,
     [] {
         // The flag and the preference are set before the null check, so the tap is recorded even
         // while no `JiubaCtrl` exists to show the bar.
         DataBaseLoad::_barinfo.Open = true;
         prefs::setInt(SaveKeys::JIUBATANCHU, 1);
         if (JiubaCtrl::_jiuba) JiubaCtrl::_jiuba->ShowActivityBar();
     }},
    {"dovvik", UnlockLevels::dovviklevel, false, [] { TourDogPage::openInCentre(-1); }},
    {"pintu", UnlockLevels::pintulevel, true, [] { inScene<ThemeRoomCarousel>().OpenZhuTiWu(-1); }},
    {"laxin", UnlockLevels::laxinlevel, true, [] { inScene<InvitationPanel>().OpenLaXinPanel(-1); }},
    {"choujiang", UnlockLevels::choujianglevel, true, [] { inScene<LotteryPanel>().OpenChouJiangPanel(-1); }},
};

/// By icon: whether its activity has begun, as the last listed entry of its type says.
std::map<std::string_view, bool>& begun() {
    // The keys are views, not copies. They stay valid because they point at string literals.
    static std::map<std::string_view, bool> flags;
    static const statics::Reset forgotten(statics::Order::Features, [] { flags.clear(); });
    return flags;
}

bool isListed(const ActivityIcon& icon) {
    // `find` rather than `[]`, so that asking about an icon adds no entry. An activity missing
    // from the list counts as one that has not begun.
    const auto found = begun().find(icon.name);
    if (found == begun().end() || !found->second) return false;
    // Invitations go through WeChat.
    return icon.name != "laxin" || (!DataBaseLoad::WeiXinCode.empty() && DataBaseLoad::is_IosWeixinInstall);
}

/// Listed entries with a dot of their own not seen today, an open questionnaire, and an unsigned fortnight.
bool activityCentreHasNews() {
    bool lit = false;
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (const char* key = RedDots::keyOf(act.ActivityType)) lit = lit || !ActivityIcons::seenToday(key);
    if (Questionnaire::isOffered()) lit = lit || !ActivityIcons::seenToday(DataBaseLoad::WENJUANHONGDIANTIME);
    // An empty list, or a first entry of another type, gives null and skips the sign-in test.
    const auto* fourteen = DataLoader::AllActivity.empty()
                               ? nullptr
                               : dynamic_cast<const FourteenSignIn*>(DataLoader::AllActivity.first().get());
    constexpr int fullWeek = 7;
    // Last signed yesterday with `SigningDay` at 3 lights the dot; at 7, or when signed today,
    // this test adds nothing.
    if (fourteen && fourteen->LastSigntime.date() != wallclock::now().date())
        lit = lit || fourteen->SigningDay != fullWeek;
    return lit;
}

}  // namespace

bool ActivityIcons::seenToday(std::string_view key) {
    // A key never stored reads as a day in 2018, so it counts as not seen, as does text that does
    // not parse. Only the dates are compared: something seen at 23:59 is unseen again two minutes
    // later.
    const auto seen = DateTime::tryParse(prefs::getString(key, "2018-1-1"));
    return seen && seen->date() == wallclock::now().date();
}

void ActivityIcons::CheckJiFenHongDian() {
    home().bottomIcon->at("jifen/Tips")->setActive(!seenToday(DataBaseLoad::JIFENHONGDIANTIME));
}

void ActivityIcons::HuoDongHongDianJianCe() {
    // The dot is worked out before the two calls below, from the data held on entry.
    activityhongdiantishi->setActive(activityCentreHasNews());
    TourDogPage::askAll();
    BubblePopUp::PaoPaoDataGet();
}

void ActivityIcons::noteBegunActivities() {
    struct Kind {
        int type;
        std::string_view icon;
        /// The tour dog's icon shows once it is listed at all.
        bool evenUnbegun = false;
    };
    static constexpr Kind kinds[] = {{1, "jiuba"},  {2, "paopao"}, {6, "dovvik", true},
                                     {15, "pintu"}, {18, "laxin"}, {19, "choujiang"}};
    // Clearing first drops the flags of activities that have left the list. After that, an unbegun
    // entry of type 1 gives `jiuba` false, while an unbegun one of type 6 still gives `dovvik`
    // true.
    begun().clear();
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        for (const Kind& kind : kinds)
            if (act.ActivityType == kind.type) begun()[kind.icon] = kind.evenUnbegun || act.is_begin;
}

void ActivityIcons::ShowHuoDongIcon() {
    for (const ActivityIcon& icon : icons)
        if (UnlockLevels::hasPassed(icon.gate) && isListed(icon)) HuoDongIconOpen(icon.name);
    // This has to follow the loop: the layout collects active children, and the loop has just
    // activated icons that a folded column may need to hide again.
    CheckHuoDongIconHide();
    if (Protocal::Is_jifen) CashStore::showPointsIcon();
    home().comeback().showIcon();
}

void ActivityIcons::HuoDongIconOpen(std::string_view activityname) {
    for (const ActivityIcon& icon : icons) {
        if (icon.name != activityname) continue;
        const Ref<Object> button = at(icon.name);
        button->setActive(true);
        if (icon.pulses) button->at<Animator>("Image")->setBool("hongdian", true);
        Event<>& onClick = button->require<Button>()->onClick;
        // The method may run again for the same icon. Without this, each run would add a listener
        // and one tap would open the panel several times.
        onClick.removeAllListeners();
        // Holding `icon` by reference works because the table has static storage and outlives the
        // button.
        onClick.addListener([&icon, button] {
            icon.open();
            button->require<Animator>()->play("Button5-11");
        });
    }
}

void ActivityIcons::CheckHuoDongIconHide(std::string_view btn) {
    List<Ref<Object>> column;
    // A folded icon is inactive, so activity alone would lose it; membership of the previous list
    // keeps it in the column. The order is that of the children, which decides the two that stay
    // visible.
    for (const Ref<Object>& icon : object().children())
        if (icon->name != arrowName && icon->name != btn && (icon->active() || huoDongIconList.contains(icon)))
            column.add(icon);
    // Replaced only now, because the loop above still reads the old list.
    huoDongIconList = column;

    for (int i = 0; i < column.size(); ++i) column[i]->setActive(!isHuoDongIconHide || i < iconsWhenFolded);
    at(arrowName)->setActive(column.size() > iconsWhenFolded);
    at<Image>(arrowName)->sprite = Sprite::load(isHuoDongIconHide ? "Icons/up" : "Icons/down");
}

// Icons come and go as replies arrive, so the column measures itself each frame: when its shown buttons would run
// past its rectangle, into the bottom bar's buttons, it shrinks towards its top until they fit.
void ActivityIcons::onUpdate() {
    float height = 0;
    int shown = 0;
    for (const Ref<Object>& child : object().children())
        if (child->active()) {
            height += child->size().y;
            ++shown;
        }
    // Gaps number one fewer than buttons, and the arrow counts as a button while it shows. Three
    // of height 100 with a spacing of 10 make 320; in a rectangle 240 high the scale becomes 0.75.
    if (shown > 1) height += object().require<ColumnLayout>()->spacing.y * static_cast<float>(shown - 1);
    const float scale = height > object().size().y ? object().size().y / height : 1.f;
    // Skips the write once the scale has settled, so an unchanged column is not touched every
    // frame.
    if (std::abs(object().localScale().x - scale) > 0.001f) object().setLocalScale(Vec3(scale, scale, 1));
}

void ActivityIcons::toggleFold() {
    at<Animator>(arrowName)->play("Button5-11");
    isHuoDongIconHide = !isHuoDongIconHide;
    CheckHuoDongIconHide();
}
