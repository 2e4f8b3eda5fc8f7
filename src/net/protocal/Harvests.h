#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

class Json;

/// Shoucai: a room's harvest as the server keeps it. It ripens at `endTime` and then gives `reWard`, one item.
struct ShouCaiObj {
    int roomID = 0;
    /// Jiangli index: the tier, from 1.
    int jiangliIndex = 0;
    DateTime endTime;
    std::string reWard;

    bool ripe() const { return endTime <= wallclock::now(); }
    /// The count of the reward's item, as the card shows it.
    std::string count() const;
};

/// One request that collects or checks a room's harvest. It carries all it needs, so that whatever the player does
/// before the reply arrives, the reply acts on this room: `nextTier` is the tier proposed for the room's next harvest,
/// and `doubled` says that an advert has doubled this collection.
struct HarvestClaim {
    int room = 0;
    int nextTier = 0;
    bool doubled = false;
};

// The room harvest's requests. Their replies replace the whole list and grant in any scene; only at home do they
// touch the achievements panel. A room has at most one request in flight: a sender that finds one returns false.
namespace Protocal {

/// The harvests, one for each claimed room; none until the server has answered once.
inline std::optional<List<ShouCaiObj>> ShouCaiObjlist;

/// Reads "Data" into a new list, leaving out with a warning an entry whose "endtime" cannot be read.
List<ShouCaiObj> readHarvests(const Json& data);
/// Doubles the count of each item of a reward string.
std::string doubledReward(const std::string& reward);

/// After login: fetches the list, then uploads what earlier claims lack.
void GetShouCaiDate();
/// Collects a ripe harvest.
bool UploadLingQuShouCai(HarvestClaim claim);
/// Starts a room's harvest when its region has been claimed.
void UploadJieSuoShouCai(int Roomid, int UploadjiangliIndex);
/// Starts the harvests of rooms claimed before the server kept them: ids and tiers joined by ",".
void UploadOldShouCai(const std::string& RoomidStr, const std::string& UploadjiangliIndexStr);
/// Asks whether the harvest may be collected; `allowed` runs only on a yes.
bool UploadCheckShouCai(HarvestClaim claim, std::function<void()> allowed);
/// Collects a growing harvest after its advert.
bool UploadLJLingQuShouCai(HarvestClaim claim);

}  // namespace Protocal
