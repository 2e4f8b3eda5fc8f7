#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "drive/Wanderer.h"
#include "drive/monkey/Sights.h"

/// The monkey's leanings. It goes rather to what it has touched least, and much rather along the way to one screen that
/// it has not come upon yet, its fancy, until it gets there or tires of it. Now and then it loses a level on purpose,
/// or leaves the game lying for a while.
class Curiosity final : public Leanings {
public:
    explicit Curiosity(std::uint64_t seed);

    double pull(const Object& object) override;
    void aimedAt(const Object& object) override;
    bool leadsOn(const Object& object) override;
    void look() override;
    bool wantsToLose() override;
    std::string clockLine() override;

    /// What this game has come upon so far.
    const sights::Seen& seen() const { return seen_; }

private:
    void takeAFancy();

    rng::Stream random_;
    sights::Seen seen_;
    /// A sight, or -1 when every one has been seen.
    int fancy_ = -1;
    int linesOnFancy_ = 0;
    std::map<std::string, int> touches_;
    /// The scene load of the last level whose losing was decided.
    int levelWeighed_ = -1;
};
