#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace server {

/// Where a connection is, for its deadlines and for what may be cut to make room.
enum class Phase {
    /// Its peer is sending a request, or may begin the next one: what it holds is not yet being served.
    Reading,
    /// Its request, whole, waits for its turn or its answer: the server's doing, so no deadline runs.
    Waiting,
    /// Its answer, held whole, is being written.
    Writing,
    /// Its answer is being read from a file as the peer takes it, which holds nothing but the connection: no deadline
    /// runs here, so that a slow network may take a long file.
    Streaming,
};

/// The bounds on the connections that the server holds: by address, in all, in the descriptors that they and the
/// files they stream take, and in time. It decides which connections are cut and tells its owner through a hook, so
/// that it holds no socket; `Extra` is what the owner keeps with each connection.
///
/// Not thread-safe: it lives on the one thread that runs the connections.
template <class Extra>
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    struct Rules {
        /// Beyond this, an address's oldest connection that is not being served is cut for its newcomer, or, when
        /// every one is, the newcomer is.
        int perAddress = 256;
        /// The connections held at most; nearer than a sixteenth, connections that are not being served, of the
        /// addresses that hold the most of them, are cut to make room.
        int most = 4096;
        /// What connections and the files they stream may take, one for each connection and one for each file: once
        /// all but a sixteenth are taken, the slowest readers of files are cut. Bounds the connections too.
        int descriptors = 4096;
        std::chrono::milliseconds read{5000}, write{30000};
        /// How long a reader of a file is spared, as how fast it takes is not known yet.
        std::chrono::milliseconds spared{1000};
    };

    struct Connection : Extra {
        std::string address;
        Phase phase = Phase::Reading;
        Clock::time_point since;
        /// While it is streaming: how many bytes of the file its peer has been given.
        std::shared_ptr<const std::int64_t> streamed;
        bool cut = false;
        typename std::list<Connection>::iterator self;
    };

    struct Hooks {
        /// The connection is cut: nothing more of it is read or written. It stays open, and counted among the
        /// descriptors, until `close`.
        std::function<void(Connection&)> cut;
    };

    Connections(Rules rules, Hooks hooks)
        : rules_(rules), hooks_(std::move(hooks)), capacity_(std::min(rules.most, rules.descriptors)) {}
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// A newcomer. When its address is past its bound, its oldest connection that is not being served is cut, or,
    /// when every one is, the newcomer.
    Connection& open(std::string address, Extra extra, Clock::time_point now) {
        Connection& connection = list_.emplace_back(Connection{std::move(extra)});
        connection.self = std::prev(list_.end());
        connection.address = std::move(address);
        connection.since = now;
        if (++open_[connection.address] > rules_.perAddress) makeRoomAt(connection);
        return connection;
    }

    /// Its socket has closed.
    void close(Connection& connection) {
        if (!connection.cut) forget(connection);
        list_.erase(connection.self);
    }

    static void enter(Connection* connection, Phase phase, Clock::time_point now) {
        if (!connection) return;
        connection->phase = phase;
        connection->since = now;
    }

    void cut(Connection& connection) {
        if (connection.cut) return;
        connection.cut = true;
        forget(connection);
        hooks_.cut(connection);
    }

    /// Run on each turn of the connections: cuts those past their deadlines, then makes room among the descriptors
    /// and the connections if they run short.
    void tick(Clock::time_point now) {
        cutLate(now);
        keepDescriptors(now);
        makeRoom();
    }

    /// The connections of an address that are not cut.
    int of(const std::string& address) const {
        const auto own = open_.find(address);
        return own == open_.end() ? 0 : own->second;
    }

    /// Whether any answer is still being written or streamed.
    bool writing() const {
        return std::any_of(list_.begin(), list_.end(), [](const Connection& connection) {
            return connection.phase >= Phase::Writing && !connection.cut;
        });
    }

    std::list<Connection>& all() { return list_; }
    int capacity() const { return capacity_; }
    /// How many connections may stream a file at once before readers are cut.
    int streaming() const { return std::min(capacity_, descriptorBound() / 2); }

private:
    /// What a connection holds is not yet being served: its request is still coming, or it has sent none.
    static bool unserved(const Connection& connection) { return !connection.cut && connection.phase == Phase::Reading; }

    void forget(const Connection& connection) {
        if (const auto own = open_.find(connection.address); own != open_.end() && --own->second == 0) open_.erase(own);
    }

    void makeRoomAt(Connection& newcomer) {
        Connection* oldest = nullptr;
        for (Connection& connection : list_)
            if (&connection != &newcomer && connection.address == newcomer.address && unserved(connection) &&
                (!oldest || connection.since < oldest->since))
                oldest = &connection;
        cut(oldest ? *oldest : newcomer);
    }

    /// A request must come whole within its deadline, and an answer held whole be taken within its own; a request
    /// that waits its turn and a file being streamed have none.
    void cutLate(Clock::time_point now) {
        for (Connection& connection : list_) {
            if (connection.cut || connection.phase == Phase::Waiting || connection.phase == Phase::Streaming) continue;
            if (now - connection.since > (connection.phase == Phase::Reading ? rules_.read : rules_.write))
                cut(connection);
        }
    }

    int descriptorBound() const { return rules_.descriptors - std::max(1, rules_.descriptors / 16); }

    /// A connection that streams a file holds two descriptors, its socket and the file's. Once the connections and
    /// their files would take all but a sixteenth of the descriptors, cuts the connections that take their files the
    /// slowest, by the bytes they have taken for each second they have streamed, and those that began within the time
    /// they are spared only after every other. Otherwise slow readers of files would hold every descriptor, a newcomer
    /// could not be taken, and a file asked for could not be opened.
    void keepDescriptors(Clock::time_point now) {
        int taken = 0;
        std::vector<std::pair<double, Connection*>> readers;
        for (Connection& connection : list_) {
            if (connection.cut) continue;
            ++taken;
            if (connection.phase != Phase::Streaming) continue;
            ++taken;
            const double seconds = std::chrono::duration<double>(now - connection.since).count();
            const double rate =
                static_cast<double>(connection.streamed ? *connection.streamed : 0) / std::max(seconds, 1e-3);
            readers.emplace_back(now - connection.since < rules_.spared ? 1e18 + rate : rate, &connection);
        }
        const int bound = descriptorBound();
        if (taken <= bound) return;
        std::sort(readers.begin(), readers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto slowest = readers.begin(); taken > bound && slowest != readers.end(); ++slowest, taken -= 2)
            cut(*slowest->second);
    }

    /// Once nearly every connection is taken, cuts connections that are not being served, of the addresses that
    /// hold the most of them, the oldest first. Otherwise a few addresses, each at its bound, would fill the server
    /// with connections that wait for ever, and a newcomer would wait behind them. A whole request that waits its
    /// turn is never cut.
    void makeRoom() {
        const int room = std::max(1, capacity_ / 16);
        if (std::ssize(list_) <= capacity_ - room) return;
        std::map<std::string_view, std::vector<Connection*>> cuttable;
        int total = 0;
        for (Connection& connection : list_) {
            if (connection.cut) continue;
            ++total;
            if (unserved(connection)) cuttable[connection.address].push_back(&connection);
        }
        // The address that holds the most first and, among those that hold as many, the one whose oldest is oldest.
        using Turn = std::tuple<std::size_t, Clock::rep, std::string_view>;
        std::priority_queue<Turn> most;
        const auto turnOf = [&](std::string_view address) {
            const std::vector<Connection*>& candidates = cuttable[address];
            return Turn{candidates.size(), -candidates.back()->since.time_since_epoch().count(), address};
        };
        for (auto& [address, candidates] : cuttable) {
            std::sort(candidates.begin(), candidates.end(),
                      [](const Connection* a, const Connection* b) { return a->since > b->since; });
            most.push(turnOf(address));
        }
        while (total > capacity_ - room && !most.empty()) {
            const std::string_view address = std::get<2>(most.top());
            most.pop();
            std::vector<Connection*>& candidates = cuttable[address];
            cut(*candidates.back());
            candidates.pop_back();
            --total;
            if (!candidates.empty()) most.push(turnOf(address));
        }
    }

    const Rules rules_;
    const Hooks hooks_;
    const int capacity_;
    std::list<Connection> list_;
    /// Connections of each address that are not cut.
    std::map<std::string, int> open_;
};

}  // namespace server
