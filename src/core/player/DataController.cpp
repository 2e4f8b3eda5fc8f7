/*
 * Builds the characters' default text once at start-up, and keeps the latest reply and the latest
 * error of the development server in two strings that are registered for the statics reset.
 */
#include "core/player/DataController.h"

#include <fmt/core.h>

#include "engine/base/Statics.h"
#include "engine/http/Request.h"
#include "net/Settings.h"

namespace DataController {

const std::string Characterdatadefaut = [] {
    constexpr int characters = 12, unlocked = 5;
    std::string text;
    // The first of a character's ten fields is 0 for indices 0 to 4 and 1 for 5 to 11. The text
    // also ends in a comma.
    for (int i = 0; i < characters; ++i) text += fmt::format("{},0,0,0,null,0,0,0,0,0,", i < unlocked ? 0 : 1);
    return text;
}();

std::string playerdata;
std::string info;

void IGetData(int userid) {
    if (Settings::developmentHost.empty()) return;
    http::post(fmt::format("{}/Lurra/GetPlayerInfo.php", Settings::developmentHost), {{"userid", userid}},
               [](const http::Reply& reply) {
                   // One of the two strings is replaced; the other keeps what an earlier request
                   // left.
                   if (reply.ok())
                       playerdata = reply.body;
                   else
                       info = reply.error;
               });
}

}  // namespace DataController

namespace {

const statics::Reset resetDataControllerState(statics::Order::Features,
                                              statics::restore(DataController::playerdata, DataController::info));

}  // namespace
