#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/Request.h"

// Who stored what, so that no one sender can fill the database for everyone. Not for use outside src/server.
namespace server {

/// The bounds of the data file's "storedBytes". A sender is an account, for what a request with its token stores, and
/// an address, for what the accounts that it made store and what its requests without a token store.
struct StoredBytes {
    /// All that one account has stored: its record, claims, answers, messages, tokens and the rest.
    std::int64_t account = std::int64_t{2} << 20;
    /// All that one address has stored, through the accounts that it made and without a token.
    std::int64_t address = std::int64_t{32} << 20;
    /// The statistics lines, from anyone: the oldest go first.
    std::int64_t statistics = std::int64_t{4} << 20;
    /// The whole database.
    std::int64_t database = std::int64_t{256} << 20;

    static StoredBytes of(const Json& data);

    /// The top of the whole bound, which only the saves of players who were there before the database filled may use:
    /// shares are by address, and addresses cost an attacker nothing, so shares alone cannot keep room for them.
    std::int64_t reserve() const { return database / 16; }

    /// How much of `bound` a sender may hold while the database holds `used` bytes. Past half the whole bound, the
    /// share falls with the room that is left, down to nothing where the reserve begins: so as the database fills, the
    /// largest senders are refused first.
    std::int64_t allowance(std::int64_t bound, std::int64_t used) const;
};

/// A static one of these lets a request spend the reserve, for an account older than the fill: the account of its
/// token, or for a request without one, the account that `actsFor` names once the handler has run.
struct SpendsReserve {
    using ActsFor = std::optional<std::int64_t> (*)(const Request&);
    explicit SpendsReserve(Handler handler, ActsFor actsFor = nullptr);
    /// The account whose share of the reserve the request may spend, if it may spend any.
    static std::optional<std::int64_t> spender(Handler handler, const Request& request,
                                               const std::optional<std::int64_t>& sender);
};

/// A static one of these names the column of `table` that tells who stored a row, for a table that does not say so
/// in the usual way. By default a row is stored by the account of its `account` column, or failing that by the
/// address of its `peer` column; a row with both, by the address when it has one. A table with neither is no
/// sender's, and bounds itself.
struct Owner {
    enum Kind { Account, Address };
    Owner(const char* table, const char* column, Kind kind);
    /// A table whose rows the server writes from its data file, which no sender's request can make any longer.
    enum Server { Nobody };
    Owner(Server, const char* table);
};

/// Keeps, for each account and each address, how many bytes of the database are theirs, as requests change it.
class Ledger {
public:
    /// Learns who stores the rows of each table of `db`, whose tables are all made by now, and indexes the rows by
    /// their sender so that the bytes of one are quickly counted.
    explicit Ledger(Database& db);

    /// Counts again what the request's sender holds in the tables that its handler has `written` to: `account`, whose
    /// token it showed, or else the address that it came from. False, and nothing is noted, when the sender holds more
    /// than before and more than its allowance, with the database holding `used` bytes; or so would the address that
    /// made the account. A `reserved` request is held to the whole bounds, however full the database.
    bool charge(const Request& request, std::optional<std::int64_t> account, const std::set<std::string>& written,
                const StoredBytes& bounds, std::int64_t used, bool reserved = false) const;

    /// Whether the account was made before the database last came past half its bound, or it has not.
    bool olderThanFill(std::int64_t account) const;
    /// Notes the newest account when the database, now holding `used` bytes, comes past half its bound.
    void noteFill(const StoredBytes& bounds, std::int64_t used) const;

private:
    struct Table {
        std::string name;
        Owner::Kind kind;
        /// A table WITHOUT ROWID, of whose writes SQLite tells nothing: it is counted after every change.
        bool unreported = false;
        /// Sums the bytes of one sender's rows, "?" being the sender.
        std::string sum;
    };

    /// All that a sender, "account 7" or "address 127.0.0.1", was last counted to hold.
    std::int64_t holds(const std::string& sender) const;

    Database& db_;
    std::vector<Table> tables_;
};

}  // namespace server
