// What earns points in the points activity: one row for each report, which the points mall counts by day.
#include "server/Request.h"

namespace server {
namespace {

const Tables tables("CREATE TABLE IF NOT EXISTS points_events (account INTEGER, event TEXT, day TEXT)");

template <const char* event>
Json recordEvent(const Request& request) {
    // Only the day's reports count, so the earlier days' go rather than fill the player's share as the days pass.
    request.db.change("DELETE FROM points_events WHERE account = ? AND day != ?", request.account("token"),
                      request.today());
    request.db.change("INSERT INTO points_events VALUES (?, ?, ?)", request.account("token"), event, request.today());
    return success();
}

constexpr char advert[] = "ad", level[] = "passlevel", share[] = "weixin", booster[] = "prop", nickname[] = "nicheng",
               avatar[] = "touxiang";

const Route routes[] = {
    {"jifensavead", recordEvent<advert>},        {"jifensavepasslevel", recordEvent<level>},
    {"jifensaveweixin", recordEvent<share>},     {"jifensaveprop", recordEvent<booster>},
    {"jifensavenicheng", recordEvent<nickname>}, {"jifensavetouxiang", recordEvent<avatar>},
};

}  // namespace
}  // namespace server
