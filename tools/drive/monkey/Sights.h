#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// The screens that a game of random input ought to come upon. Each is known by what the tree shows once it is open,
/// never by the tap that asked for it: a button that opens nothing reaches nothing.
namespace sights {

struct Sight {
    std::string_view name;
    /// An active object once the screen is open (a driver path), or empty for those that `isOpen` tells.
    std::string_view shownBy;
    /// For screens whose objects are those of others, such as a level of an activity.
    bool (*isOpen)() = nullptr;
    /// Words in the paths of the buttons on the way there, separated by spaces.
    std::string_view way;
    /// It opens once a level is lost.
    bool followsLosses = false;
};

/// In the order in which they are printed.
const List<Sight>& all();

inline constexpr int mostSights = 32;
using Seen = std::bitset<mostSights>;

/// The sights open now.
Seen openNow();

/// How many games came upon each sight. It lives in memory shared with the processes that `runJobs` starts after it
/// is made, so that each game adds what it saw.
class Tally {
public:
    Tally();
    ~Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    void add(const Seen& seen);
    int games() const;
    int gamesThatSaw(int sight) const;
    /// One line for each sight: how many of the games came upon it, and "never" for none.
    std::string table(std::string_view heading) const;

private:
    struct Counts;
    Counts* counts_;
};

}  // namespace sights
