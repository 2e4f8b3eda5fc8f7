#include "drive/monkey/Curiosity.h"

#include <cmath>

#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "play/GameController.h"

namespace {

/// How much likelier a button on the way to the fancy is than another.
constexpr double fancyPull = 8;
/// About three game minutes: a fancy that is out of reach, say behind a level gate, is given up by then. One that
/// opens only after losses takes longer.
constexpr int linesOfPatience = 500, linesOfPatienceForLosses = 1500;
/// Of these many levels, one is lost on purpose; while the fancy opens only after losses, every one.
constexpr int levelsToALoss = 5;
/// Of these many bits of fooling around, one moves the wall clock.
constexpr int linesToAClockMove = 150;

bool isOnTheWay(const std::string& path, std::string_view way) {
    for (const std::string& word : split(way, ' '))
        if (!word.empty() && path.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

Curiosity::Curiosity(std::uint64_t seed) : random_(seed ^ 0x5ee5'c0ffee) {
    takeAFancy();
}

double Curiosity::pull(const Object& object) {
    const std::string path = object.path();
    const auto touched = touches_.find(path);
    const double pull = 1 / std::sqrt(1.0 + (touched == touches_.end() ? 0 : touched->second));
    return leadsOn(object) ? pull * fancyPull : pull;
}

bool Curiosity::leadsOn(const Object& object) {
    return fancy_ >= 0 && isOnTheWay(object.path(), sights::all()[fancy_].way);
}

void Curiosity::aimedAt(const Object& object) {
    ++touches_[object.path()];
}

void Curiosity::look() {
    seen_ |= sights::openNow();
    if (fancy_ < 0) return;
    const int patience = sights::all()[fancy_].followsLosses ? linesOfPatienceForLosses : linesOfPatience;
    if (seen_[fancy_] || ++linesOnFancy_ > patience) takeAFancy();
}

void Curiosity::takeAFancy() {
    List<int> unseen;
    for (int i = 0; i < sights::all().size(); ++i)
        if (!seen_[i] && i != fancy_ && !sights::all()[i].way.empty()) unseen.add(i);
    fancy_ = unseen.empty() ? -1 : unseen[random_.range(0, unseen.size())];
    linesOnFancy_ = 0;
}

bool Curiosity::wantsToLose() {
    if (!GameController::action || levelWeighed_ == scenes::loadCount()) return false;
    levelWeighed_ = scenes::loadCount();
    const bool fancyFollowsLosses = fancy_ >= 0 && sights::all()[fancy_].followsLosses;
    return fancyFollowsLosses || random_.range(0, levelsToALoss) == 0;
}

std::string Curiosity::clockLine() {
    if (random_.range(0, linesToAClockMove) != 0) return "";
    const int roll = random_.range(0, 20);
    const int seconds = roll == 0 ? 86400 : roll < 6 ? random_.range(3600, 4 * 3600) : random_.range(60, 1800);
    return fmt::format("clock +{}", seconds);
}
