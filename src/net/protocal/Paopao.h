#pragma once

class Json;
struct ActivityObj;

// Paopao: the bubble activity. The server counts the main-line levels won while it runs, up to ten, and pays a stage
// at two, five and ten once. A confirmed stage is granted and saved as its reply comes, whatever scene that finds.
namespace Protocal {

/// Who shows a claim's reward: the home scene or the play scene.
constexpr int homeClaim = 1, playClaim = 2;

/// The stage (1 to 3) and the scene of the claim waiting for its answer; -1 for none.
inline int _PaopaoReward = -1, _PaopaoRewardType = -1;

void GetActivitypaopao(const ActivityObj& act);
void GetAllActivityPaopaoReward(int id);
/// The count after a won level. The reply is of no interest.
void UploadActivityPaopao(int level);
/// Claims stage `Reward` (1 to 3), shown by `type`. One at a time: false while another waits.
bool GetActivityPaopaoReward(int Reward, int type);

void OnActivitypaopao(const Json& kv);
void OnGetAllActivityPaopaoReward(const Json& kv);
void OnGetActivityPaopaoReward(const Json& kv);

}  // namespace Protocal
