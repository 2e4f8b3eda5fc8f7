// The maker's statistics endpoint.
#include "server/Request.h"

namespace server {
namespace {

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS statistics (project TEXT, time INTEGER, os TEXT, channel TEXT, category TEXT, data TEXT);
)");

/// It takes records from anyone, so what it keeps is bounded: a record's fields, and the number of records.
constexpr std::size_t longestField = 4096;
constexpr int mostRecords = 100000;

Json record(const Request& request) {
    const auto field = [&](const char* name) {
        const std::string text = request.text(name);
        if (text.size() > longestField) throw Refusal{Code::Refused};
        return text;
    };
    request.db.change("INSERT INTO statistics VALUES (?, ?, ?, ?, ?, ?)", field("ProjectID"),
                      request.number("ProjectTimeStamp"), field("ProjectOS"), field("ProjectChannel"),
                      field("ProjectCategory"), field("ProjectData"));
    request.db.change("DELETE FROM statistics WHERE rowid <= (SELECT MAX(rowid) FROM statistics) - ?", mostRecords);
    return success();
}

const Route route("sdk", record);

}  // namespace
}  // namespace server
