#pragma once

class Json;

// The server's activity list (see events/records/ActivityRecords.h for what it fills, and ActivityKind.h for what is
// done with each entry).
namespace Protocal {

/// Asks for the list. The reply replaces `DataBaseLoad::ActivityList`, keeps the exchange cards and the points
/// activity apart, and opens the activity centre if the activity button is waiting for it (`ActivityCentre::actbtn`).
/// Every failure clears that wait, so that a later reply opens nothing unasked.
void GetActivity();
/// The handler of that reply; null stands for no reply, or one that is not JSON.
void OnActivity(const Json& kv);

}  // namespace Protocal
