/*
 * Keeps the live player's energy and the time at which the next point is due. Spending from a full
 * bar sets that time, and `recover` moves it on by one interval for each point it pays out. While
 * the bar is full the stored time has no meaning, so `recover` checks for that first.
 */
#include "home/energy/Energy.h"

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"

namespace Energy {
namespace {

constexpr int priceOfWholeBar = 900;

Player& player() {
    return DataLoader::player;
}

int missing(const Player& player) {
    return std::max(0, player.energy_limit - player.energy);
}

/// An unreadable time counts as now.
DateTime nextPoint() {
    // A time that can't be read is also replaced in the player, so the clock runs on from now
    // instead of failing again on each call.
    if (const auto due = DateTime::tryParse(player().energy_recovery)) return *due;
    player().energy_recovery = wallclock::now().toText();
    return wallclock::now();
}

}  // namespace

bool isFull() {
    return isFull(player());
}

bool isUnlimited() {
    return isUnlimited(player());
}

bool isFull(const Player& player) {
    return missing(player) == 0;
}

bool isUnlimited(const Player& player) {
    return player.InfiniteHeartTime > wallclock::now();
}

bool canStartLevel() {
    return isUnlimited() || player().energy >= levelCost;
}

void spendOnLevel() {
    if (!isUnlimited()) spend(levelCost);
}

void spend(int points) {
    if (points <= 0) return;
    // This has to come before the points are taken. Below the limit a clock is already running,
    // and restarting it would cost the player the minutes already waited.
    if (isFull()) player().energy_recovery = wallclock::now().addMinutes(minutesPerPoint).toText();
    player().energy = std::max(0, player().energy - points);
}

bool recover() {
    if (isFull()) return false;
    const DateTime due = nextPoint();
    if (wallclock::now() <= due) return false;
    // Counts from the old due time, not from now, so time spent away is paid back one point a
    // call. With a point due at 12:00 and a first call at 12:31, six calls in a row succeed and
    // the next point is due at 12:36. It is set before `grant`, which saves it.
    player().energy_recovery = due.addMinutes(minutesPerPoint).toText();
    grant(1);
    return true;
}

void grant(int points) {
    // Energy that is already at or above the limit gains nothing and is not cut down.
    player().energy += std::min(points, missing(player()));
    PlayerUtils::playerSave(player());
    if (http::isReachable()) PlayerUtils::playerSaveOnline(player());
}

void endExpiredUnlimited() {
    if (isUnlimited() || player().InfiniteHeartTime == DateTime()) return;
    player().InfiniteHeartTime = DateTime();
    PlayerUtils::playerSave(player());
}

int refillPrice() {
    // The division drops the remainder: a limit of 30 makes a point cost 30, and one of 35 makes
    // it 25, so that whole bar costs 875.
    return isFull() ? 0 : missing(player()) * (priceOfWholeBar / std::max(1, player().energy_limit));
}

TimeSpan untilNextPoint() {
    const DateTime due = nextPoint();
    return due - wallclock::now();
}

TimeSpan untilFull() {
    // With three points missing, this is the wait for the next one plus 12 minutes. It has a
    // meaning only below the limit.
    return untilNextPoint() + TimeSpan::fromMinutes((missing(player()) - 1) * minutesPerPoint);
}

std::string countdownText(TimeSpan left) {
    const std::int64_t seconds = std::max<std::int64_t>(0, left.totalMilliseconds() / 1000);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Energy
