/*
 * Sends a load request of datatype 7 with the login token and keeps nothing between calls.
 */
#include "net/protocal/MuseumMissions.h"

#include "net/protocal/Protocal.h"
#include "social/museum/MissionCtrl.h"

namespace Protocal {
namespace {

constexpr int dailyMissionsDatatype = 7;

}  // namespace

void GetDailyTask() {
    request(URL_LOAD, {{"datatype", dailyMissionsDatatype}, {"Token", token()}}, CallbackDailyTask);
}

}  // namespace Protocal
