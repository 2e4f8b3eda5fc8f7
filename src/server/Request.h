#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/Database.h"

// What a file of request handlers needs. Not for use outside src/server.
namespace server {

using Json = nlohmann::json;

/// The "Error" of a reply.
enum class Code {
    Success = 0,
    AlreadyDone = 2,
    /// A field is missing or makes no sense, or a step was skipped.
    Refused = 3,
    NotEnoughMoney = 4,
    NotLoggedIn = 6,
    NoData = 8,
    NoChance = 99,
};

/// Thrown by a handler to answer with a bare code; whatever it has written to the database is undone.
struct Refusal {
    Code code;
    /// The form field at fault, which the reply names as "Field"; null for none.
    const char* field = nullptr;
};

Json reply(Code code, Json fields = Json::object());
inline Json success(Json fields = Json::object()) {
    return reply(Code::Success, std::move(fields));
}

/// "yyyy-MM-dd HH:mm:ss" in local time.
std::string dateTimeText(std::int64_t unixMilliseconds);
/// 32 hexadecimal digits nobody can guess.
std::string randomToken();

/// An account's answers kept for repeats and later installs: the newest, however old. A repeat of an older one is
/// answered as a new claim is, which the claims that pay once refuse.
inline constexpr std::size_t mostKeptAnswers = 256;

/// One request. Handlers run one at a time, each inside a transaction.
struct Request {
    /// A form field; "" when it is missing.
    std::string text(const std::string& field) const;
    /// Refuses the request unless the field is a whole number.
    std::int64_t number(const std::string& field) const;
    /// The numbers of a list field apart by `separator` that `known` holds, each once, in the order of their first
    /// appearance: however long the list, it names no more than there is. Other pieces are left out.
    std::vector<std::int64_t> listed(const std::string& field, char separator,
                                     const std::set<std::int64_t>& known) const;
    /// The id of the account that "Token" belongs to; refuses with NotLoggedIn when there is none. A few requests
    /// name the field "token".
    std::int64_t account(const std::string& tokenField = "Token") const;
    /// A new token. The few latest stay valid, because requests made with them overlap the next login, and a player
    /// may play on more than one device; the data file's "storedRows" says how many.
    std::string issueToken(std::int64_t account) const;
    /// True the first time the account claims `what` within `period`: a day, a version, or "" for ever.
    bool claimOnce(const std::string& what, const std::string& period) const;
    /// A claim that the game sends again after losing its answer carries the same "claim" field. The answer that
    /// the account's first success of that field for `what` got, or nothing.
    std::optional<Json> repeatedAnswer(const std::string& what) const;
    /// Keeps a successful `answer` for a repeat of the request's "claim", if it has one, and returns it. Beside it goes
    /// the request's "what", so that an install of the account whose record lacks the answer may grant it.
    Json keepAnswer(const std::string& what, Json answer) const;
    /// The request's "claim" field, "" for none; refuses a name longer than any the game makes.
    std::string claimName() const;
    /// The request's "what": the game's text of its claim, "" for none; refuses a text longer than any the game makes.
    std::string claimText() const;
    /// "yyyy-MM-dd"
    std::string today() const { return dateTimeText(now).substr(0, 10); }

    std::map<std::string, std::string> form;
    Database& db;
    /// The data file.
    const Json& data;
    /// The folder served under /files/.
    const std::filesystem::path& files;
    /// Unix time in milliseconds.
    std::int64_t now = 0;
    /// "http://host:port" as the client reached us.
    std::string origin;
    /// The address that the request came from.
    std::string peer;
    /// Set to the account of the first token that `account` finds, which is then the request's sender.
    std::optional<std::int64_t>* sender = nullptr;
};

using Handler = Json (*)(const Request&);

/// A static one of these adds a request to the server.
struct Route {
    Route(const std::string& path, Handler handler);
    /// For a path shared by several requests, which the field "datatype" tells apart.
    Route(const std::string& path, int datatype, Handler handler);

    /// Null for a request nobody serves.
    static Handler find(const std::string& path, const std::string& datatype);
    /// Every request served, as its path and datatype; "*" stands for any datatype.
    static std::vector<std::pair<std::string, std::string>> all();
};

/// A static one of these adds "CREATE ... IF NOT EXISTS" statements, which run whenever the server starts.
struct Tables {
    explicit Tables(const char* sql);

    /// Creates every table, and adds the columns that tables of an earlier database lack.
    static void createAll(Database& db);
};

/// A static one of these adds a column, which the table's "CREATE" has at its end, to the table of a database made
/// before the column was.
struct AddedColumn {
    AddedColumn(const char* table, const char* name, const char* definition);
};

}  // namespace server
