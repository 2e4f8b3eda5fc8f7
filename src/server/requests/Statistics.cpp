// The maker's statistics endpoint.
#include "server/Request.h"
#include "server/StoredBytes.h"

namespace server {
namespace {

// Stores each "sdk" request as one row and keeps a running byte total in a single-row table, so
// that no request has to sum all records. The total is seeded from the existing rows only when its
// row is absent. After that, each insert and delete must adjust it by the same five text fields;
// the time is not counted.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS statistics (project TEXT, time INTEGER, os TEXT, channel TEXT, category TEXT, data TEXT);
    CREATE TABLE IF NOT EXISTS statistics_bytes (id INTEGER PRIMARY KEY CHECK (id = 1), bytes INTEGER NOT NULL);
    INSERT OR IGNORE INTO statistics_bytes
        SELECT 1, COALESCE(SUM(length(CAST(project || os || channel || category || data AS BLOB))), 0) FROM statistics;
)");

/// It takes records from anyone, so what it keeps is bounded: a record's fields, and the bytes of all the records
/// ("storedBytes.statistics"), past which the oldest make room.
constexpr std::size_t longestField = 4096;

Json record(const Request& request) {
    std::int64_t bytes = 0;
    const auto field = [&](const char* name) {
        const std::string text = request.text(name);
        if (text.size() > longestField) throw Refusal{Code::Refused};
        bytes += std::ssize(text);
        return text;
    };
    // The arguments are evaluated before the insert runs, so an overlong field throws with no row
    // written, and "bytes" is complete afterwards.
    request.db.change("INSERT INTO statistics VALUES (?, ?, ?, ?, ?, ?)", field("ProjectID"),
                      request.number("ProjectTimeStamp"), field("ProjectOS"), field("ProjectChannel"),
                      field("ProjectCategory"), field("ProjectData"));
    std::int64_t total =
        request.db.first("UPDATE statistics_bytes SET bytes = bytes + ? RETURNING bytes", bytes)->number("bytes");
    // With a bound of 10000, a total of 12000 and an oldest record of 2500, one pass leaves 9500
    // and stops. An empty table resets the total to 0.
    for (const std::int64_t bound = StoredBytes::of(request.data).statistics; total > bound;) {
        const auto oldest = request.db.first(
            "DELETE FROM statistics WHERE rowid = (SELECT MIN(rowid) FROM statistics) "
            "RETURNING length(CAST(project || os || channel || category || data AS BLOB)) AS bytes");
        total = request.db
                    .first("UPDATE statistics_bytes SET bytes = ? RETURNING bytes",
                           oldest ? total - oldest->number("bytes") : 0)
                    ->number("bytes");
    }
    return success();
}

const Route route("sdk", record);

}  // namespace
}  // namespace server
