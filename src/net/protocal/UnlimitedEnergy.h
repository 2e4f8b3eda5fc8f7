#pragma once

#include <string>

#include "engine/time/DateTime.h"

class Json;

// Unlimited energy: the server keeps the end of the account's period and lengthens it from there, so it is goods that
// the server holds for every install of the account, and the installs only show it.
namespace Protocal {

/// Asks for `time` more minutes of unlimited energy after `InfiniteTime`, and saves the end that the server names.
/// Within a `GrantsOfClaim` the request goes under that claim's name, and a repeat of it lengthens nothing.
void GetJiInfiniteTime(int time, DateTime InfiniteTime);

/// While one lives, what is granted is the goods of the claim of that "claim" name (none for ""). The claim's live
/// answer and its late grant on another install name the same claim, so the server adds its minutes once. Nests: the
/// innermost wins.
class GrantsOfClaim {
public:
    explicit GrantsOfClaim(std::string name);
    ~GrantsOfClaim();
    GrantsOfClaim(const GrantsOfClaim&) = delete;
    GrantsOfClaim& operator=(const GrantsOfClaim&) = delete;

private:
    std::string outerName_;
    int outerRequests_ = 0;
};

/// Keeps the account's running end that a profile answer names ("Infinite"), for the install to show if it takes the
/// server's copy, which carries no timed goods.
void noteAccountUnlimitedEnergy(const Json& kv);
/// The install takes the server's copy: it shows the account's period while that still runs, and saves it.
void takeAccountUnlimitedEnergy();

}  // namespace Protocal
