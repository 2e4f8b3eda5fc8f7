#pragma once

#include <functional>
#include <string>

class Json;
struct HuiGuiActivity;

// The comeback activity's requests. Their replies record, grant and save in any scene; the panel's rows are marked
// only at home, by the callbacks that the claims carry. One claim of each day and of each task is in flight at once.
namespace Protocal {

/// Reads a fetch reply into a whole record; false, with a warning, when it cannot, and then nothing is stored.
/// `offered` tells whether the reply holds an activity to show.
bool readComeback(const Json& kv, HuiGuiActivity& record, bool& offered);

/// After login: fetches the player's activity, if the server offers one.
void GetActivityReturn();
/// Claims login day `SignDay`, from 1, with its reward's id. `claimed` runs on a yes, at home only.
bool UploadReturnSign(int id, int SignDay, std::function<void()> claimed);
/// Tells the server a task's new progress.
void UploadReturnMission(int id, int jindu);
/// Claims a finished task. `claimed` runs on a yes, at home only.
bool GetActivityReturnReward(int id, std::function<void()> claimed);

}  // namespace Protocal
