// The maker's statistics endpoint.
#include "server/Request.h"

namespace server {
namespace {

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS statistics (project TEXT, time INTEGER, os TEXT, channel TEXT, category TEXT, data TEXT);
)");

Json record(const Request& request) {
    request.db.change("INSERT INTO statistics VALUES (?, ?, ?, ?, ?, ?)", request.text("ProjectID"),
                      request.number("ProjectTimeStamp"), request.text("ProjectOS"), request.text("ProjectChannel"),
                      request.text("ProjectCategory"), request.text("ProjectData"));
    return success();
}

const Route route("sdk", record);

}  // namespace
}  // namespace server
