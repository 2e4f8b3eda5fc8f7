#pragma once

#include <string>

#include "engine/time/DateTime.h"

struct Player;

/// The rules of the live player's energy (tili), which starting a level costs.
namespace Energy {

constexpr int minutesPerPoint = 6;
constexpr int levelCost = 5;
constexpr int advertPoints = 5;

bool isFull();
bool isUnlimited();
/// The same of another copy of the player, such as the one the counters show.
bool isFull(const Player& player);
bool isUnlimited(const Player& player);
bool canStartLevel();
/// Takes a level's cost, unless energy is unlimited, and starts the clock if that leaves the full state. The caller
/// saves.
void spendOnLevel();
/// Takes `points`, never below 0, and starts the clock if that leaves the full state. The caller saves.
void spend(int points);

/// Adds one point if one is due, saves, and says whether it did. Called once a frame.
bool recover();
/// Adds points up to the limit, and saves.
void grant(int points);
/// Forgets an unlimited period that is over.
void endExpiredUnlimited();
/// In coins.
int refillPrice();

TimeSpan untilNextPoint();
TimeSpan untilFull();
/// "65:09": hours and days count into the minutes.
std::string countdownText(TimeSpan left);

}  // namespace Energy
