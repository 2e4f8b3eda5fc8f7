#include "drive/monkey/Sights.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>

#include "drive/Levels.h"
#include "drive/Paths.h"
#include "engine/base/Error.h"
#include "engine/scene/Scenes.h"
#include "play/GameController.h"

namespace sights {
namespace {

bool playsLevelOf(bool set) {
    return set && GameController::action && !levels::hasEnded() && levels::takesInput();
}

bool playsBarLevel() {
    return playsLevelOf(GameController::is_Bar);
}

bool playsJigsawLevel() {
    return playsLevelOf(GameController::is_Pintu);
}

}  // namespace

const List<Sight>& all() {
    // After a lost level, the way back to the activity goes through the continue offer and the replay page.
    static const List<Sight> table = {
        {"activity centre", "Centre/HDUI", nullptr, "bottomIcon/Activity"},
        {"mail", "Social//SystemMailContent", nullptr, "bottomIcon/Social Friend/Tabs"},
        {"friends", "Social//FriendListContent", nullptr, "bottomIcon/Social Friend/Tabs"},
        {"museum", "Museum/Hall", nullptr, "bottomIcon/Museum Plinths"},
        {"cash store", "Cash/xianJinStore", nullptr, "HongBao bottomIcon/jifen Finish/Close"},
        {"lottery wheel", "Lottery/chouJiangPanel", nullptr, "HuoDongIcon/choujiang HuoDongIcon/jiantou"},
        {"tour dog", "huodonguiprefab07(Clone)", nullptr, "HuoDongIcon/dovvik HuoDongIcon/jiantou Content/6/"},
        {"festival page", "huodonguiprefab08(Clone)", nullptr, "bottomIcon/Activity HDUI/Bcak/ScrollView Content/7/"},
        {"festival pop-up", "Festival/GourmetFestivalTanChuUI", nullptr,
         "bottomIcon/Activity HDUI/Bcak/ScrollView Content/7/ huodonguiprefab08(Clone)/Button"},
        {"questionnaire", "Survey/Question", nullptr,
         "bottomIcon/Activity HDUI/Bcak/ScrollView huodonguiprefab04(Clone)/Button"},
        {"theme rooms", "ThemeRooms/zhuTiWuObj", nullptr, "HuoDongIcon/pintu HuoDongIcon/jiantou"},
        {"jigsaw level", "", playsJigsawLevel,
         "HuoDongIcon/pintu HuoDongIcon/jiantou zhuTiWuObj/Bottom/Play PopUpUI/Play"},
        {"jigsaw chance panel", "ThemeRooms/PintuIncChance", nullptr,
         "HuoDongIcon/pintu HuoDongIcon/jiantou zhuTiWuObj/Bottom/Play PopUpUI/Play outofmove/Close "
         "TanChuangADS/Close RePlay/Restart",
         true},
        {"bar panel", "Bar/Panels/Jiuba(Clone)", nullptr, "HuoDongIcon/jiuba HuoDongIcon/jiantou"},
        {"bar level", "", playsBarLevel, "HuoDongIcon/jiuba HuoDongIcon/jiantou Jiuba(Clone)/Jiu PopUpUI/Play"},
        {"bar chance panel", "Bar/incchance", nullptr,
         "HuoDongIcon/jiuba HuoDongIcon/jiantou Jiuba(Clone)/Jiu PopUpUI/Play outofmove/Close TanChuangADS/Close "
         "RePlay/Restart",
         true},
        {"bubbles", "Bubbles/PaoPaoTanChuKuang", nullptr, "HuoDongIcon/paopao HuoDongIcon/jiantou"},
        {"bubble progress", "Bubbles//PaoPaoPanel", nullptr, "Top/map"},
        {"milestones", "Milestones//LiChengBei", nullptr, "Top/map"},
        {"seven-day sign-in", "SignIn/SignInObj", nullptr, ""},
        {"cumulative sign-in", "SignInPage(Clone)", nullptr, "bottomIcon/Activity HDUI/Bcak/ScrollView"},
        {"daily tasks", "MissionUI/Daily", nullptr, "bottomIcon/Mission MissionUI/Btn"},
        {"achievements", "Achievements/chengJiuObj", nullptr, "Top/ChengJiu"},
        {"comeback", "Comeback/backObj", nullptr, "LibaoIcon/"},
        {"newcomer gifts", "Welfare/MengXin", nullptr, "HuoDongIcon/mengxin HuoDongIcon/jiantou"},
    };
    return table;
}

Seen openNow() {
    Seen seen;
    const List<Sight>& table = all();
    for (int i = 0; i < table.size(); ++i) {
        const Sight& sight = table[i];
        seen[i] = sight.isOpen ? sight.isOpen() : !paths::all(sight.shownBy, paths::Among::Active).empty();
    }
    return seen;
}

struct Tally::Counts {
    std::atomic<int> games;
    std::atomic<int> saw[mostSights];
};

Tally::Tally() {
    static_assert(std::atomic<int>::is_always_lock_free, "the counts are shared between processes");
    if (all().size() > mostSights) fail("{} sights are more than a tally holds", all().size());
    void* memory = mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) fail("cannot share the tally: {}", std::strerror(errno));
    counts_ = new (memory) Counts{};
}

Tally::~Tally() {
    counts_->~Counts();
    munmap(counts_, sizeof(Counts));
}

void Tally::add(const Seen& seen) {
    ++counts_->games;
    for (int i = 0; i < all().size(); ++i)
        if (seen[i]) ++counts_->saw[i];
}

int Tally::games() const {
    return counts_->games;
}

int Tally::gamesThatSaw(int sight) const {
    return counts_->saw[sight];
}

std::string Tally::table(std::string_view heading) const {
    std::string text = fmt::format("# {}: what {} games came upon\n", heading, games());
    const List<Sight>& table = all();
    for (int i = 0; i < table.size(); ++i) {
        const int saw = gamesThatSaw(i);
        text += fmt::format("#   {:<22}{:>4}{}\n", table[i].name, saw, saw == 0 ? "  never" : "");
    }
    return text;
}

}  // namespace sights
