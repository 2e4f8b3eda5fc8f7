#pragma once

#include <string>

class BusyRequest;
class Json;
struct ActivityObj;

// The tour dog: the server sends the dog off, brings it back and chooses its reward; the page only shows that. A
// collected reward is granted and saved when its reply comes, in whatever scene it finds the player.
namespace Protocal {

/// When the dog comes back, "H:mm".
inline std::string TourDogBackTime;

/// The quiet state query, for the red dots and the return time.
void TourDogGet(const ActivityObj& act);
/// The state query whose reply opens the page.
void GetActivityTourDog(const ActivityObj& act);
/// Sends the dog off, and collects what it brought back. Each is refused while one of its kind is out.
bool SendActivityTourDogGoTime();
bool SendActivityTourDogGetReward();
/// The extra trip that a watched advert buys.
void SendWexinShare();

BusyRequest& tourDogTrip();
BusyRequest& tourDogCollect();

void OnActivityTourDog(const Json& kv);
void OnSendActivityTourDogGetReward(const Json& kv);

}  // namespace Protocal
