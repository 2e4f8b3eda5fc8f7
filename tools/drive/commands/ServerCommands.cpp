// An outage of the game server within one run: the embedded stand-in goes away and comes back with what it kept.

#include "drive/Command.h"
#include "net/Network.h"

namespace {

const DriverCommand server("server stop|start",
                           "takes the embedded stand-in server away, so that no request is answered, or brings it "
                           "back on its port with all it kept",
                           [](Driver&, const Arguments& arguments) {
                               const std::string& what = arguments.word(0);
                               if (what == "stop") {
                                   if (!Network::stopStandIn()) fail("no stand-in server runs in this game");
                               } else if (what == "start") {
                                   if (!Network::startStandIn()) fail("the stand-in server runs, or cannot start");
                               } else {
                                   fail("\"server {}\" is neither stop nor start", what);
                               }
                           });

}  // namespace
