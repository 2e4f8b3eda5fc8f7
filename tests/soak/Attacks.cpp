// Peers that are slow, idle, many or greedy against one stand-in server, while newcomers from fresh addresses open a
// game (the game server's address, then a login) one after another: every newcomer must be answered within a second.
// Each attacker binds its sockets to loopback addresses of its own, as peers from across the internet would come.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "drive/Command.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "server/Database.h"
#include "server/RawPeer.h"
#include "server/Server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How long a newcomer may wait for each answer.
constexpr auto newcomerPatience = 1000ms;
/// How long an attacker waits for an answer before it gives up on it.
constexpr auto attackerPatience = 30s;
constexpr std::size_t megabyte = 1'000'000;

int errorOf(const std::optional<std::string>& body) {
    if (!body) return -1;
    return static_cast<int>(Json::parse(*body)["Error"].integer().value_or(-1));
}

std::string tokenOf(int port, const std::string& from, const std::string& name) {
    const auto body = askFrom(port, from, formPost("login", {{"username", name}}), attackerPatience);
    const std::string token = body ? Json::parse(*body)["Token"].text().value_or("") : "";
    if (token.empty()) fail("{} could not log in", name);
    return token;
}

/// Sleeps for `time` unless the attack ends first; false once it has.
bool pause(const std::atomic<bool>& over, std::chrono::milliseconds time) {
    for (const auto until = Clock::now() + time; !over && Clock::now() < until;) std::this_thread::sleep_for(20ms);
    return !over;
}

/// Newcomers open a game one after another, each from a fresh address, and time their answers.
class Newcomers {
public:
    /// Whether a refusal counts as an answer: when the database is full to where only players from before may save,
    /// a newcomer may be refused, but promptly.
    enum Must { Succeed, BeAnswered };

    explicit Newcomers(int port, Must must = Succeed)
        : thread_([this, port, must] {
              for (int k = 0; pause(over_, 200ms); ++k) {
                  const std::string from = loopbackAddress(200, k);
                  for (const auto& [what, request] : {
                           std::pair{"getserverurl", formPost("api/getserverurl", {{"datatype", "1"}})},
                           std::pair{"login", formPost("login", {{"username", fmt::format("newcomer-{}", k)}})},
                       }) {
                      const auto start = Clock::now();
                      const int error = errorOf(askFrom(port, from, request, newcomerPatience));
                      const bool answered = must == Succeed ? error == 0 : error >= 0;
                      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                      const std::lock_guard lock(mutex_);
                      times_.push_back(ms);
                      if (!answered) failures_.push_back(fmt::format("{} from {}", what, from));
                  }
              }
          }) {}

    /// Stops, prints how the newcomers fared, and names those that were not answered in time, if any.
    std::string finish(const std::string& attack) {
        over_ = true;
        thread_.join();
        std::sort(times_.begin(), times_.end());
        const std::size_t answered = times_.size() - failures_.size();
        fmt::print("{}: newcomers answered {} of {}, median {:.1f} ms, slowest {:.1f} ms\n", attack, answered,
                   times_.size(), times_.empty() ? 0.0 : times_[times_.size() / 2],
                   times_.empty() ? 0.0 : times_.back());
        if (times_.empty()) return attack + ": no newcomer came";
        if (failures_.empty()) return "";
        return fmt::format("{}: {} newcomers were not answered within {} ms, first {}", attack, failures_.size(),
                           newcomerPatience.count(), failures_.front());
    }

private:
    std::atomic<bool> over_ = false;
    std::mutex mutex_;
    std::vector<double> times_;
    std::vector<std::string> failures_;
    std::thread thread_;
};

/// Threads of an attack, each looping until it ends.
class Attackers {
public:
    template <class Loop>
    void add(int count, Loop loop) {
        for (int k = 0; k < count; ++k) threads_.emplace_back([this, loop, k] { loop(k, over_); });
    }
    void stop() {
        over_ = true;
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }
    ~Attackers() { stop(); }

    std::atomic<int> answered = 0, refused = 0;

private:
    std::atomic<bool> over_ = false;
    std::vector<std::thread> threads_;
};

struct Target {
    int port = 0;
    std::filesystem::path database;
    /// The server's process; 0 for this one.
    int pid = 0;
};

/// Peers that ask for a long answer and read it slowly, 2 KB every 8 s; behind them cheap requests from a second
/// address. The long answer is the largest record of control characters that the server keeps.
void slowReaders(const Target& target, std::chrono::seconds time) {
    const std::string token = tokenOf(target.port, "127.9.0.1", "slow-reader");
    std::size_t size = megabyte;
    for (; size > 1000; size /= 2) {
        const auto saved =
            askFrom(target.port, "127.9.0.1",
                    formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", std::string(size, '\x01')}}),
                    attackerPatience);
        if (errorOf(saved) == 0) break;
    }
    const std::string load = formPost("load", {{"Token", token}, {"datatype", "8"}});
    const auto answer = askFrom(target.port, "127.9.0.1", load, attackerPatience);
    fmt::print("slow readers: a record of {} bytes kept, answered in {} bytes\n", size, answer ? answer->size() : 0);

    Attackers attackers;
    attackers.add(16, [&](int, const std::atomic<bool>& over) {
        while (!over) {
            RawPeer reader(target.port, "127.9.0.1", 2048);
            if (!reader.say(load)) continue;
            while (pause(over, 8s) && !reader.hear(20ms, 2048).empty()) {
            }
        }
    });
    const std::string getdate = formPost("getdate", {{"Token", tokenOf(target.port, "127.9.0.2", "cheap")}});
    attackers.add(250, [&](int, const std::atomic<bool>& over) {
        while (!over)
            ++(errorOf(askFrom(target.port, "127.9.0.2", getdate, attackerPatience)) == 0 ? attackers.answered
                                                                                          : attackers.refused);
    });
    Newcomers newcomers(target.port);
    pause(std::atomic<bool>(false), time);
    const std::string late = newcomers.finish("slow readers");
    attackers.stop();
    fmt::print("slow readers: {} cheap requests answered, {} not\n", attackers.answered.load(),
               attackers.refused.load());
    if (!late.empty()) fail("{}", late);
}

/// One connection from each of many addresses that sends a request's head a line every 2 s, or nothing at all, and
/// comes back when cut; and now and then a player from a fresh address whose dozen requests arrive slowly.
void manyAddresses(const Target& target, std::chrono::seconds time, int addresses, bool silent) {
    const std::string token = tokenOf(target.port, "127.9.3.1", "slow-player");
    const std::string getdate = formPost("getdate", {{"Token", token}});
    Attackers attackers;
    constexpr int threads = 20;
    attackers.add(threads, [&](int k, const std::atomic<bool>& over) {
        std::vector<std::unique_ptr<RawPeer>> peers(static_cast<std::size_t>(addresses / threads));
        while (!over) {
            for (std::size_t i = 0; i < peers.size() && !over; ++i) {
                auto& peer = peers[i];
                if (peer && !peer->closedWithin(0ms) && (silent || peer->say("X-Slow: 1\r\n"))) continue;
                peer =
                    std::make_unique<RawPeer>(target.port, loopbackAddress(11, k * static_cast<int>(peers.size()) + i));
                if (!silent) peer->say("POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            }
            pause(over, 2s);
        }
    });
    // A player's dozen requests at once, each sent in four pieces a quarter of a second apart.
    std::atomic<int> players = 0;
    attackers.add(1, [&](int, const std::atomic<bool>& over) {
        for (int k = 0; pause(over, 1s); ++k) {
            std::vector<std::unique_ptr<RawPeer>> burst;
            for (int i = 0; i < 12; ++i)
                burst.push_back(std::make_unique<RawPeer>(target.port, loopbackAddress(12, k)));
            const std::size_t piece = getdate.size() / 4 + 1;
            for (std::size_t at = 0; at < getdate.size(); at += piece) {
                for (auto& peer : burst) peer->say(getdate.substr(at, piece));
                std::this_thread::sleep_for(250ms);
            }
            for (auto& peer : burst) {
                const std::string heard = peer->hear(5s);
                ++(heard.starts_with("HTTP/1.1 200") ? attackers.answered : attackers.refused);
            }
            ++players;
        }
    });
    const std::string name = fmt::format("{} {} addresses", silent ? "silent" : "trickling", addresses);
    std::this_thread::sleep_for(3s);
    Newcomers newcomers(target.port);
    pause(std::atomic<bool>(false), time);
    const std::string late = newcomers.finish(name);
    attackers.stop();
    fmt::print("{}: {} slow players' requests answered of {}\n", name, attackers.answered.load(),
               attackers.answered.load() + attackers.refused.load());
    if (!late.empty()) fail("{}", late);
    if (attackers.refused > 0) fail("{}: {} slow players' requests were cut", name, attackers.refused.load());
}

std::int64_t kilobytesOf(int pid, const char* field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid == 0 ? "self" : std::to_string(pid)));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stoll(line.substr(std::strlen(field) + 1));
    return 0;
}

/// Many connections from one address that save a record of 1 MB again and again, while another player of that
/// address saves a record of 20 KB every half second.
void flood(const Target& target, std::chrono::seconds time) {
    const std::string save = formPost("save", {{"Token", tokenOf(target.port, "127.9.1.1", "flooder")},
                                               {"datatype", "0"},
                                               {"Info", std::string(megabyte, 'a')}});
    const std::string neighbourSave = formPost("save", {{"Token", tokenOf(target.port, "127.9.1.1", "neighbour")},
                                                        {"datatype", "0"},
                                                        {"Info", std::string(20'000, 'n')}});
    const std::int64_t before = kilobytesOf(target.pid, "VmRSS:");
    Attackers attackers, neighbour;
    attackers.add(250, [&](int, const std::atomic<bool>& over) {
        while (!over)
            ++(errorOf(askFrom(target.port, "127.9.1.1", save, attackerPatience)) == 0 ? attackers.answered
                                                                                       : attackers.refused);
    });
    neighbour.add(1, [&](int, const std::atomic<bool>& over) {
        while (pause(over, 500ms))
            ++(errorOf(askFrom(target.port, "127.9.1.1", neighbourSave, attackerPatience)) == 0 ? neighbour.answered
                                                                                                : neighbour.refused);
    });
    Newcomers newcomers(target.port);
    std::int64_t most = 0;
    for (const auto until = Clock::now() + time; Clock::now() < until; std::this_thread::sleep_for(200ms))
        most = std::max(most, kilobytesOf(target.pid, "VmRSS:"));
    const std::string late = newcomers.finish("flood");
    neighbour.stop();
    attackers.stop();
    fmt::print("flood: {} saves answered, {} not; the {} took {} MB at most, from {} MB\n", attackers.answered.load(),
               attackers.refused.load(), target.pid == 0 ? "process" : "server", most / 1000, before / 1000);
    fmt::print("flood: the flooder's neighbour's saves answered {} of {}\n", neighbour.answered.load(),
               neighbour.answered.load() + neighbour.refused.load());
    if (!late.empty()) fail("{}", late);
    if (neighbour.refused > 0) fail("flood: {} of the neighbour's saves were lost", neighbour.refused.load());
}

std::int64_t bytesOnDisk(const std::filesystem::path& database) {
    std::int64_t total = 0;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(database.string() + suffix, error);
        if (!error) total += static_cast<std::int64_t>(size);
    }
    return total;
}

/// Accounts of one address archive copies of a record of 1 MB.
void fill(const Target& target) {
    const std::int64_t before = bytesOnDisk(target.database);
    std::vector<std::string> ids;
    for (int k = 0; k < 20; ++k) {
        const auto body = askFrom(target.port, "127.9.2.1",
                                  formPost("login", {{"username", fmt::format("filler-{}", k)}}), attackerPatience);
        ids.push_back(body ? Json::parse(*body)["iClientId"].printed() : "");
    }
    int kept = 0, refused = 0;
    const std::string copy(megabyte, 'c');
    for (int k = 0; k < 100; ++k) {
        const int error = errorOf(askFrom(
            target.port, "127.9.2.1",
            formPost("savecoverdata",
                     {{"username", ids[static_cast<std::size_t>(k) % 20]}, {"userdata", copy}, {"covertype", "1"}}),
            attackerPatience));
        ++(error == 0 ? kept : refused);
    }
    Newcomers newcomers(target.port);
    std::this_thread::sleep_for(2s);
    const std::string late = newcomers.finish("fill");
    fmt::print("fill: {} copies kept, {} refused; the database went from {:.1f} MB to {:.1f} MB\n", kept, refused,
               static_cast<double>(before) / 1e6, static_cast<double>(bytesOnDisk(target.database)) / 1e6);
    if (!late.empty()) fail("{}", late);
}

/// What the database's pages hold, as the server has committed it.
std::int64_t bytesStored(const std::filesystem::path& database) {
    return server::Database(database).bytesInUse();
}

/// A player who was there before an attack on what the server keeps, with a record of 20 KB, and one who comes after
/// it.
class Bystanders {
public:
    explicit Bystanders(int port) : port_(port), token_(tokenOf(port, "127.9.5.1", "bystander")) {
        if (errorOf(save(port_, "127.9.5.1", token_, record_)) != 0) fail("the bystander could not save");
    }

    /// What a newcomer after the attack must get: a save like the bystander's, or only an answer to its login, when
    /// the attack has filled the database to where only those who were there before may still save.
    enum Newcomer { Saves, IsAnswered };

    /// The bystander saves a record a byte longer and logs in again, and a newcomer logs in and saves: each must be
    /// answered 0, and the longer record must be what the server then gives back. Returns what went wrong, if anything.
    std::string check(const std::string& attack, Newcomer newcomerMust = Saves) const {
        std::vector<std::string> faults;
        record_ += 'b';
        if (const int error = errorOf(save(port_, "127.9.5.1", token_, record_)); error != 0)
            faults.push_back(fmt::format("the bystander's longer save was answered {}", error));
        const auto loaded =
            askFrom(port_, "127.9.5.1", formPost("load", {{"Token", token_}, {"datatype", "8"}}), attackerPatience);
        if (!loaded || Json::parse(*loaded)["Data"][0]["userdata"].text().value_or("") != record_)
            faults.push_back("the server gives the bystander an older record");
        const auto again =
            askFrom(port_, "127.9.5.1", formPost("login", {{"username", "bystander"}}), attackerPatience);
        if (errorOf(again) != 0) faults.push_back(fmt::format("the bystander's login was answered {}", errorOf(again)));
        const std::string newcomer = fmt::format("after-{}", attack);
        const auto login = askFrom(port_, "127.9.5.2", formPost("login", {{"username", newcomer}}), attackerPatience);
        const std::string token = login ? Json::parse(*login)["Token"].text().value_or("") : "";
        if (newcomerMust == IsAnswered) {
            fmt::print("{}: a newcomer's login was answered {}\n", attack, errorOf(login));
            if (!login) faults.push_back("a newcomer's login was not answered");
        } else if (token.empty())
            faults.push_back(fmt::format("a newcomer's login was answered {}", errorOf(login)));
        else if (const int error = errorOf(save(port_, "127.9.5.2", token, record_)); error != 0)
            faults.push_back(fmt::format("a newcomer's save was answered {}", error));
        std::string all;
        for (const std::string& fault : faults) all += (all.empty() ? "" : "; ") + fault;
        return all.empty() ? "" : attack + ": " + all;
    }

    static constexpr std::size_t recordSize = 20'000;

    /// The bystander's account, as the game knows it.
    std::string id() const {
        const auto body = askFrom(port_, "127.9.5.1", formPost("login", {{"username", "bystander"}}), attackerPatience);
        return body ? Json::parse(*body)["iClientId"].printed() : "";
    }

private:
    static std::optional<std::string> save(int port, const std::string& from, const std::string& token,
                                           const std::string& record) {
        return askFrom(port, from, formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", record}}),
                       attackerPatience);
    }

    const int port_;
    const std::string token_;
    mutable std::string record_ = std::string(recordSize, 'r');
};

/// A text of `size` letters that no other call of this makes: a fresh name for each request.
std::string freshText(std::size_t size) {
    static std::atomic<int> made = 0;
    std::string text = fmt::format("{}-", made++);
    text.resize(std::max(size, text.size()), 'x');
    return text;
}

/// Requests that each leave something behind on the server, sent by `threads` at once for `time` while newcomers
/// open a game; `ask` sends the k-th and tells whether the server took it. The database may grow by no more than `most`
/// bytes, the bound that stands against such a sender, and the bystanders must still be answered.
template <class Ask>
void storeAttack(const Target& target, const std::string& name, std::chrono::seconds time, int threads,
                 std::int64_t most, Ask ask) {
    const Bystanders bystanders(target.port);
    const std::int64_t before = bytesStored(target.database);
    Attackers attackers;
    const auto start = Clock::now();
    std::atomic<int> next = 0;
    attackers.add(threads, [&](int, const std::atomic<bool>& over) {
        while (!over) ++(ask(next++) ? attackers.answered : attackers.refused);
    });
    Newcomers newcomers(target.port);
    pause(std::atomic<bool>(false), time);
    const std::string late = newcomers.finish(name);
    attackers.stop();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::int64_t after = bytesStored(target.database);
    fmt::print("{}: {} requests answered 0, {} not, in {:.1f} s; the database went from {:.2f} MB to {:.2f} MB\n", name,
               attackers.answered.load(), attackers.refused.load(), seconds, static_cast<double>(before) / 1e6,
               static_cast<double>(after) / 1e6);
    std::vector<std::string> faults;
    if (!late.empty()) faults.push_back(late);
    if (after - before > most)
        faults.push_back(fmt::format("{}: the database grew by {:.2f} MB, more than the {:.2f} MB that bound it", name,
                                     static_cast<double>(after - before) / 1e6, static_cast<double>(most) / 1e6));
    if (std::string broken = bystanders.check(name); !broken.empty()) faults.push_back(std::move(broken));
    std::string all;
    for (const std::string& fault : faults) all += (all.empty() ? "" : "\n") + fault;
    if (!all.empty()) fail("{}", all);
}

constexpr std::int64_t mebibyte = 1 << 20;

/// How much a database may grow under a sender held to the data file's "storedBytes" `name`: the bound, and as much
/// again as half of it for what SQLite spends beside the values that the bound counts, such as pages part empty.
std::int64_t storedBound(const char* name) {
    const Json data = Json::parse(files::read(content::sourceDir() / "server/server.json"));
    const auto bound = data["storedBytes"][name].integer();
    if (!bound) fail("the data file names no storedBytes.{}", name);
    return *bound + *bound / 2 + mebibyte / 4;
}

/// Statistics records of five long fields from one address, without an account.
void statistics(const Target& target, std::chrono::seconds time) {
    storeAttack(target, "statistics", time, 8, storedBound("statistics"), [&](int) {
        std::vector<std::pair<std::string, std::string>> fields = {{"ProjectTimeStamp", "1"}};
        for (const char* field : {"ProjectID", "ProjectOS", "ProjectChannel", "ProjectCategory", "ProjectData"})
            fields.emplace_back(field, freshText(4096));
        return errorOf(askFrom(target.port, "127.9.6.1", formPost("sdk", fields), attackerPatience)) == 0;
    });
}

/// One account asks for the reward of a version that has none, each time under a new claim name of 1 MB; once
/// refused, under shorter ones, down to names as long as the game's.
void emptyClaims(const Target& target, std::chrono::seconds time) {
    const std::string token = tokenOf(target.port, "127.9.6.2", "empty-claims");
    std::atomic<std::size_t> size = megabyte;
    storeAttack(target, "empty claims", time, 4, storedBound("account"), [&](int) {
        const bool taken =
            errorOf(askFrom(
                target.port, "127.9.6.2",
                formPost("getgengxinreward", {{"Token", token}, {"version", "9.9.9"}, {"claim", freshText(size)}}),
                attackerPatience)) == 0;
        if (!taken && size > 32) size = std::max<std::size_t>(size / 10, 32);
        return taken;
    });
}

/// One account looks for its record under a new WeChat id of 1 MB each time; once refused, under shorter ones, down
/// to ids as long as the server takes.
void weixinIds(const Target& target, std::chrono::seconds time) {
    const std::string token = tokenOf(target.port, "127.9.6.3", "weixin-ids");
    std::atomic<std::size_t> size = megabyte;
    storeAttack(target, "weixin ids", time, 4, storedBound("account"), [&](int) {
        const bool taken =
            errorOf(askFrom(target.port, "127.9.6.3",
                            formPost("load", {{"Token", token}, {"datatype", "8"}, {"weixin", freshText(size)}}),
                            attackerPatience)) == 0;
        if (!taken && size > 128) size = std::max<std::size_t>(size / 10, 128);
        return taken;
    });
}

/// One name logs in again and again: it may keep only a few tokens.
void logins(const Target& target, std::chrono::seconds time) {
    storeAttack(target, "logins", time, 4, mebibyte / 4, [&](int) {
        return errorOf(askFrom(target.port, "127.9.6.4", formPost("login", {{"username", "again-and-again"}}),
                               attackerPatience)) == 0;
    });
}

/// Text-message codes asked for new numbers, without a token: an address may have only a few waiting.
void codes(const Target& target, std::chrono::seconds time) {
    storeAttack(target, "codes", time, 4, mebibyte / 4, [&](int k) {
        const auto answer =
            askFrom(target.port, "127.9.6.5", formPost("user/sendVcode", {{"username", fmt::format("139{:08}", k)}}),
                    attackerPatience);
        // The account service answers with a state, "00" for a code sent.
        return answer && Json::parse(*answer)["state"].text().value_or("") == "00";
    });
}

/// One address makes as many accounts as it may at once, and each saves a record of 1 MB and answers the
/// questionnaire at 1 MB.
void manyAccounts(const Target& target, std::chrono::seconds time) {
    storeAttack(target, "many accounts", time, 8, storedBound("address"), [&](int k) {
        const auto login =
            askFrom(target.port, "127.9.6.6", formPost("login", {{"username", fmt::format("one-of-many-{}", k)}}),
                    attackerPatience);
        const std::string token = login ? Json::parse(*login)["Token"].text().value_or("") : "";
        if (token.empty()) return false;
        askFrom(target.port, "127.9.6.6",
                formPost("question", {{"Token", token}, {"info", freshText(megabyte)}, {"one", "1"}, {"two", "2"}}),
                attackerPatience);
        return errorOf(askFrom(target.port, "127.9.6.6",
                               formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", freshText(megabyte)}}),
                               attackerPatience)) == 0;
    });
}

/// A stranger, without a token, archives copies under the bystander's id until all of its bound would be taken,
/// then the bystander saves a record a byte longer.
void stranger(const Target& target) {
    const Bystanders bystanders(target.port);
    const std::string id = bystanders.id();
    const auto archive = [&](std::size_t size) {
        return errorOf(askFrom(
            target.port, "127.9.6.7",
            formPost("savecoverdata",
                     {{"username", id}, {"covertype", "1"}, {"userdata", std::string(size, 'X')}, {"playername", "p"}}),
            attackerPatience));
    };
    int kept = 0;
    for (int k = 0; k < 4; ++k) kept += archive(209'675) == 0;
    // Then one that takes what is left of the bound of one account (1 MiB) by the old count, in which each copy
    // counts its record and its name.
    const std::size_t fifth = (std::size_t{1} << 20) - Bystanders::recordSize - 4 * (209'675 + 1) - 1;
    kept += archive(fifth) == 0;
    fmt::print("stranger: {} copies archived of 5, the last of {} bytes\n", kept, fifth);
    if (std::string broken = bystanders.check("stranger"); !broken.empty()) fail("{}", broken);
}

/// Each of `addresses` addresses makes accounts that save records of falling sizes, so that each keeps within its own
/// share, until together they have filled the database as far as they can; then the bystander saves a record a byte
/// longer.
void fillFromMany(const Target& target, int addresses) {
    const Bystanders bystanders(target.port);
    const std::int64_t before = bytesStored(target.database), onDiskBefore = bytesOnDisk(target.database);
    const auto start = Clock::now();
    std::atomic<int> next = 0, kept = 0;
    {
        Attackers attackers;
        attackers.add(8, [&](int, const std::atomic<bool>& over) {
            for (int a = next++; a < addresses && !over; a = next++) {
                const std::string from = loopbackAddress(16, a);
                for (std::size_t size = 900'000, made = 0; size >= 1000 && !over;) {
                    const auto login = askFrom(
                        target.port, from, formPost("login", {{"username", fmt::format("filler-{}-{}", a, made++)}}),
                        attackerPatience);
                    const std::string token = login ? Json::parse(*login)["Token"].text().value_or("") : "";
                    if (!token.empty() &&
                        errorOf(
                            askFrom(target.port, from,
                                    formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", freshText(size)}}),
                                    attackerPatience)) == 0)
                        ++kept;
                    else
                        size /= 2;
                }
            }
        });
        while (next < addresses + 8) std::this_thread::sleep_for(100ms);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    fmt::print(
        "many-addresses: {} addresses kept {} records in {:.1f} s; the database went from {:.1f} MB to {:.1f} MB, "
        "its files from {:.1f} MB to {:.1f} MB\n",
        addresses, kept.load(), seconds, static_cast<double>(before) / 1e6,
        static_cast<double>(bytesStored(target.database)) / 1e6, static_cast<double>(onDiskBefore) / 1e6,
        static_cast<double>(bytesOnDisk(target.database)) / 1e6);
    Newcomers newcomers(target.port, Newcomers::BeAnswered);
    std::this_thread::sleep_for(2s);
    std::string faults = newcomers.finish("many-addresses");
    if (std::string broken = bystanders.check("many-addresses", Bystanders::IsAnswered); !broken.empty())
        faults += (faults.empty() ? "" : "\n") + broken;
    if (!faults.empty()) fail("{}", faults);
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Connections from one address that each send a head declaring a body of 100 kB, and then 10 bytes of it every half
/// second, as a phone on a bad network would; each is opened again once the server cuts it. Counts how many were
/// opened and cut, and how long each lived.
class Tricklers {
public:
    Tricklers(int port, const std::string& from, int count)
        : thread_([this, port, from, count] {
              const std::string head =
                  "POST /save HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                  "Content-Length: 100000\r\n\r\n";
              std::vector<std::pair<std::unique_ptr<RawPeer>, Clock::time_point>> peers(
                  static_cast<std::size_t>(count));
              while (!over_) {
                  for (auto& [peer, opened] : peers) {
                      if (peer && !peer->closedWithin(0ms)) {
                          peer->say("datatype=0", 10ms);
                          continue;
                      }
                      if (peer) {
                          const std::lock_guard lock(mutex_);
                          lives_.push_back(std::chrono::duration<double>(Clock::now() - opened).count());
                      }
                      peer = std::make_unique<RawPeer>(port, from);
                      opened = Clock::now();
                      peer->say(head, 10ms);
                      ++opened_;
                  }
                  pause(over_, 500ms);
              }
          }) {}

    /// Stops and prints what became of the connections.
    void finish(const std::string& attack) {
        over_ = true;
        thread_.join();
        const std::lock_guard lock(mutex_);
        fmt::print("{}: {} trickling connections opened, {} cut, living {:.1f} s in the median and {:.1f} s at most\n",
                   attack, opened_, lives_.size(), medianOf(lives_),
                   lives_.empty() ? 0.0 : *std::max_element(lives_.begin(), lives_.end()));
    }
    /// The longest that a cut connection lived, in seconds.
    double longest() {
        const std::lock_guard lock(mutex_);
        return lives_.empty() ? 0.0 : *std::max_element(lives_.begin(), lives_.end());
    }
    int cut() {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(lives_.size());
    }

private:
    std::atomic<bool> over_ = false;
    std::mutex mutex_;
    int opened_ = 0;
    std::vector<double> lives_;
    std::thread thread_;
};

/// Players behind one address log in, one every 0.3 s, while `count` connections of that same address trickle their
/// requests in. Each login must be answered within a second, and every trickling connection cut at the read deadline.
void slowNeighbours(const Target& target, std::chrono::seconds time, int count) {
    const std::string name = fmt::format("slow neighbours {}", count);
    const std::string from = "127.9.4.1";
    Tricklers tricklers(target.port, from, count);
    std::this_thread::sleep_for(1s);
    Newcomers newcomers(target.port);
    std::mutex mutex;
    std::vector<double> times;
    std::atomic<int> late = 0;
    std::vector<std::thread> logins;
    for (const auto until = Clock::now() + time; Clock::now() < until; std::this_thread::sleep_for(300ms))
        logins.emplace_back([&, k = logins.size()] {
            // Waited for long enough that a late answer's time is known.
            const auto start = Clock::now();
            const bool answered =
                errorOf(askFrom(target.port, from, formPost("login", {{"username", fmt::format("neighbour-{}", k)}}),
                                15s)) == 0;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const std::lock_guard lock(mutex);
            times.push_back(ms);
            if (!answered || ms > newcomerPatience.count()) ++late;
        });
    for (std::thread& login : logins) login.join();
    const std::string lateNewcomers = newcomers.finish(name);
    tricklers.finish(name);
    fmt::print("{}: the address's logins answered within {} ms: {} of {}, median {:.1f} ms\n", name,
               newcomerPatience.count(), times.size() - late, times.size(), medianOf(times));
    if (!lateNewcomers.empty()) fail("{}", lateNewcomers);
    if (late > 0) fail("{}: {} of the address's logins were not answered in time", name, late.load());
    if (tricklers.cut() == 0 || tricklers.longest() > 7)
        fail("{}: trickling connections were not all cut at the read deadline", name);
}

/// A request of the day's kinds, as the game sends them, for a player with `token`.
std::string dayRequest(int step, const std::string& token) {
    switch (step % 7) {
    case 0:
        return formPost("load", {{"Token", token}, {"datatype", "8"}});
    case 1:
        return formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", R"({"Unlocklevel":12})"}});
    case 2:
        return formPost("load", {{"Token", token}, {"datatype", "11"}});
    case 3:
        return formPost("getdate", {{"Token", token}});
    case 4:
        return formPost("getfriends", {{"Token", token}});
    case 5:
        return formPost("getmessage", {{"Token", token}});
    default:
        return formPost("load", {{"Token", token}, {"datatype", "1"}});
    }
}

/// Many players behind one address play, one request at a time, while other addresses each hold as many idle
/// connections as an address may, opening them again as they are cut. No player's request may be lost.
void crowded(const Target& target, std::chrono::seconds time, int players, int idleAddresses) {
    Attackers idle;
    idle.add(idleAddresses, [&](int k, const std::atomic<bool>& over) {
        std::vector<std::unique_ptr<RawPeer>> peers(256);
        while (!over) {
            for (auto& peer : peers)
                if (!over && (!peer || peer->closedWithin(0ms)))
                    peer = std::make_unique<RawPeer>(target.port, loopbackAddress(14, k));
            pause(over, 200ms);
        }
    });
    std::this_thread::sleep_for(2s);
    Attackers crowd;
    std::atomic<int> errors = 0;
    crowd.add(players, [&](int k, const std::atomic<bool>& over) {
        const auto body = askFrom(target.port, "127.9.6.1",
                                  formPost("login", {{"username", fmt::format("crowd-{}", k)}}), attackerPatience);
        const std::string token = body ? Json::parse(*body)["Token"].text().value_or("") : "";
        ++(token.empty() ? crowd.refused : crowd.answered);
        for (int step = 0; !token.empty() && !over; ++step) {
            const auto answer = askFrom(target.port, "127.9.6.1", dayRequest(step, token), attackerPatience);
            ++(answer ? crowd.answered : crowd.refused);
            if (answer && errorOf(answer) != 0 && errorOf(answer) != 8) ++errors;
        }
    });
    const std::string name = fmt::format("crowded {} players", players);
    Newcomers newcomers(target.port);
    pause(std::atomic<bool>(false), time);
    const std::string late = newcomers.finish(name);
    crowd.stop();
    idle.stop();
    const int lost = crowd.refused, all = crowd.answered + crowd.refused;
    fmt::print(
        "{}: {} of the players' {} requests lost ({:.1f} %), {} answered with an error, beside {} addresses "
        "of idle connections\n",
        name, lost, all, all ? 100.0 * lost / all : 0.0, errors.load(), idleAddresses);
    if (!late.empty()) fail("{}", late);
    if (lost > 0) fail("{}: {} requests of the players were lost", name, lost);
}

/// Four connections from each of many addresses that each send the head of the longest body the server takes, and
/// all of that body but its last byte, then nothing. The server must hold a bounded number of their bytes, and give
/// them back once the connections are gone.
void bigBodies(const Target& target, int addresses) {
    const std::string name = fmt::format("big bodies from {} addresses", addresses);
    constexpr std::size_t longest = (1 << 20) + (1 << 10);
    const std::string request = fmt::format(
        "POST /save HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        longest, std::string(longest - 1, 'a'));
    const std::int64_t before = kilobytesOf(target.pid, "VmRSS:");
    std::atomic<bool> sending = true;
    std::atomic<std::int64_t> most = before;
    std::thread watch([&] {
        while (sending) {
            most = std::max<std::int64_t>(most, kilobytesOf(target.pid, "VmRSS:"));
            std::this_thread::sleep_for(50ms);
        }
    });
    Newcomers newcomers(target.port);
    std::atomic<int> sent = 0;
    {
        Attackers senders;
        constexpr int threads = 25;
        senders.add(threads, [&](int k, const std::atomic<bool>&) {
            std::vector<std::unique_ptr<RawPeer>> peers;
            for (int a = k; a < addresses; a += threads)
                for (int i = 0; i < 4; ++i) {
                    peers.push_back(std::make_unique<RawPeer>(target.port, loopbackAddress(15, a)));
                    if (peers.back()->say(request, 2s)) ++sent;
                }
            // Nothing more: each waits to be cut.
            for (auto& peer : peers) peer->closedWithin(10s);
        });
    }
    sending = false;
    watch.join();
    std::this_thread::sleep_for(10s);
    const std::int64_t after = kilobytesOf(target.pid, "VmRSS:");
    const std::string late = newcomers.finish(name);
    fmt::print("{}: {} of {} sent whole; the {} held {} MB at most and {} MB 10 s after they ended, from {} MB\n", name,
               sent.load(), addresses * 4, target.pid == 0 ? "process" : "server", most / 1000, after / 1000,
               before / 1000);
    if (!late.empty()) fail("{}", late);
    // The bodies' bound, the daemon's memory for each connection, and room to spare.
    if (most - before > 192'000) fail("{}: the server took {} MB more", name, (most - before) / 1000);
    if (after - before > 32'000) fail("{}: the server kept {} MB more", name, (after - before) / 1000);
}

/// The bytes that the system's TCP sockets take, as it counts them in pages, for every process of the machine.
std::int64_t socketBytes() {
    std::ifstream sockets("/proc/net/sockstat");
    for (std::string word; sockets >> word;)
        if (word == "mem") {
            std::int64_t pages = 0;
            sockets >> pages;
            return pages * ::sysconf(_SC_PAGESIZE);
        }
    return 0;
}

/// The bytes queued, to be sent or to be read, on both ends of every connection to `port`: what the connections of
/// one server hold in the system, whatever other processes do.
std::int64_t queuedBytes(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    std::int64_t total = 0;
    while (std::getline(table, line)) {
        char local[64] = {}, remote[64] = {};
        unsigned state = 0;
        unsigned long sending = 0, reading = 0;
        if (std::sscanf(line.c_str(), " %*d: %63s %63s %x %lx:%lx", local, remote, &state, &sending, &reading) != 5)
            continue;
        const auto portOf = [](const char* address) {
            const char* colon = std::strchr(address, ':');
            return colon ? static_cast<int>(std::strtol(colon + 1, nullptr, 16)) : 0;
        };
        if (portOf(local) == port || portOf(remote) == port) total += static_cast<std::int64_t>(sending + reading);
    }
    return total;
}

/// The largest record that the server keeps for `token`, of `letter`s, found by halving the steps.
std::size_t saveLongest(int port, const std::string& from, const std::string& token, char letter) {
    std::size_t kept = 0;
    for (std::size_t step = megabyte; step >= 1000; step /= 2) {
        const auto saved =
            askFrom(port, from,
                    formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", std::string(kept + step, letter)}}),
                    attackerPatience);
        if (errorOf(saved) == 0) kept += step;
    }
    if (kept == 0) fail("{} could keep no record", from);
    if (errorOf(askFrom(port, from,
                        formPost("save", {{"Token", token}, {"datatype", "0"}, {"Info", std::string(kept, letter)}}),
                        attackerPatience)) != 0)
        fail("{} could not keep its record again", from);
    return kept;
}

/// Peers from many addresses, four of each, that ask for one account's longest answer and read none of it, asking
/// again when cut; meanwhile a player of another address loads its own record of the same length every second and
/// must have it whole within a second. What the connections hold in the system and in the server must stay under
/// 100 MB.
void unreadAnswers(const Target& target, std::chrono::seconds time, int addresses) {
    const std::string name = fmt::format("unread answers from {} addresses", addresses);
    const std::string token = tokenOf(target.port, "127.9.7.1", "hoarder");
    const std::size_t size = saveLongest(target.port, "127.9.7.1", token, 'h');
    const std::string player = tokenOf(target.port, "127.9.7.2", "own-loader");
    saveLongest(target.port, "127.9.7.2", player, 'p');
    const std::string load = formPost("load", {{"Token", token}, {"datatype", "8"}});
    const std::string ownLoad = formPost("load", {{"Token", player}, {"datatype", "8"}});
    const auto answer = askFrom(target.port, "127.9.7.1", load, attackerPatience);
    fmt::print("{}: a record of {} bytes kept, answered in {} bytes\n", name, size, answer ? answer->size() : 0);

    const std::int64_t socketsBefore = socketBytes(), queuedBefore = queuedBytes(target.port),
                       serverBefore = kilobytesOf(target.pid, "VmRSS:");
    std::atomic<bool> watching = true;
    std::atomic<std::int64_t> sockets = 0, queued = 0, server = 0;
    std::thread watch([&] {
        while (watching) {
            sockets = std::max(sockets.load(), socketBytes() - socketsBefore);
            queued = std::max(queued.load(), queuedBytes(target.port) - queuedBefore);
            server = std::max<std::int64_t>(server, 1000 * (kilobytesOf(target.pid, "VmRSS:") - serverBefore));
            std::this_thread::sleep_for(250ms);
        }
    });
    Attackers attackers;
    std::atomic<int> asked = 0;
    constexpr int threads = 25;
    attackers.add(threads, [&](int k, const std::atomic<bool>& over) {
        std::vector<std::unique_ptr<RawPeer>> peers;
        std::vector<std::string> from;
        for (int a = k; a < addresses; a += threads)
            for (int i = 0; i < 4; ++i) from.push_back(loopbackAddress(16, a));
        peers.resize(from.size());
        while (!over) {
            for (std::size_t i = 0; i < peers.size() && !over; ++i) {
                if (peers[i] && !peers[i]->closedWithin(0ms)) continue;
                peers[i] = std::make_unique<RawPeer>(target.port, from[i]);
                if (peers[i]->say(load, 2s)) ++asked;
            }
            pause(over, 200ms);
        }
    });
    std::vector<double> own;
    int ownLate = 0;
    std::thread loader([&] {
        for (const auto until = Clock::now() + time; pause(std::atomic<bool>(false), 1s) && Clock::now() < until;) {
            const auto start = Clock::now();
            const auto loaded = askFrom(target.port, "127.9.7.2", ownLoad, newcomerPatience);
            own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (errorOf(loaded) != 0 || loaded->size() < size) ++ownLate;
        }
    });
    Newcomers newcomers(target.port);
    loader.join();
    const std::string late = newcomers.finish(name);
    watching = false;
    watch.join();
    attackers.stop();
    std::sort(own.begin(), own.end());
    fmt::print(
        "{}: {} asked; the system's TCP sockets took {} MB more at most, the connections to the server held {} "
        "MB at most, and the server {} MB more\n",
        name, asked.load(), sockets / 1'000'000, queued / 1'000'000, server / 1'000'000);
    fmt::print("{}: the player's own loads answered {} of {} within {} ms, median {:.1f} ms, slowest {:.1f} ms\n", name,
               own.size() - static_cast<std::size_t>(ownLate), own.size(), newcomerPatience.count(),
               own.empty() ? 0.0 : own[own.size() / 2], own.empty() ? 0.0 : own.back());
    std::vector<std::string> faults;
    if (!late.empty()) faults.push_back(late);
    if (own.empty() || ownLate > 0)
        faults.push_back(fmt::format("{}: {} of the player's own loads were late", name, ownLate));
    // What the answers in flight may hold, in the system and in the server together.
    if (queued + server > 100'000'000)
        faults.push_back(fmt::format("{}: the answers held {} MB in the system and {} MB in the server", name,
                                     queued / 1'000'000, server / 1'000'000));
    std::string all;
    for (const std::string& fault : faults) all += (all.empty() ? "" : "\n") + fault;
    if (!all.empty()) fail("{}", all);
}

/// Peers from many addresses that each ask for a long published file and take 1 KB of it every 5 s, asking again
/// once cut, against a server that may open few files: each such connection holds its socket and the file. Newcomers
/// must still be answered in time, and no file asked for may fail to open.
void fileReaders(const Target& target, std::chrono::seconds time, int addresses, const std::string& file) {
    const std::string name = fmt::format("file readers from {} addresses", addresses);
    const std::string request = fmt::format("GET /files/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", file);
    std::atomic<int> asked = 0, cut = 0, failed = 0, reading = 0;
    Attackers readers;
    constexpr int threads = 20;
    readers.add(threads, [&](int k, const std::atomic<bool>& over) {
        struct Reader {
            std::unique_ptr<RawPeer> peer;
            std::string from;
            bool heard = false;
        };
        std::vector<Reader> own;
        for (int a = k; a < addresses; a += threads) own.push_back({.from = loopbackAddress(17, a)});
        do {
            for (Reader& reader : own) {
                if (over) break;
                if (!reader.peer) {
                    reader = {.peer = std::make_unique<RawPeer>(target.port, reader.from, 2048), .from = reader.from};
                    if (reader.peer->say(request, 2s)) ++asked;
                    ++reading;
                    continue;
                }
                char piece[1024];
                const ssize_t got = ::recv(reader.peer->socket(), piece, sizeof piece, MSG_DONTWAIT);
                if (got > 0 && !reader.heard) {
                    reader.heard = true;
                    if (!std::string_view(piece, static_cast<std::size_t>(got)).starts_with("HTTP/1.1 200")) ++failed;
                }
                if (got == 0 || (got < 0 && errno != EAGAIN)) {
                    // Cut, or refused: asked again at once.
                    ++cut;
                    --reading;
                    reader.peer.reset();
                }
            }
        } while (pause(over, 5s));
        reading -= static_cast<int>(std::count_if(own.begin(), own.end(), [](const Reader& r) { return !!r.peer; }));
    });
    std::this_thread::sleep_for(6s);
    Newcomers newcomers(target.port);
    std::int64_t most = 0;
    for (const auto until = Clock::now() + time; Clock::now() < until; std::this_thread::sleep_for(1s))
        most = std::max<std::int64_t>(most, reading);
    const std::string late = newcomers.finish(name);
    readers.stop();
    fmt::print("{}: {} asked for the file, {} cut, up to {} connections reading it at once, {} not answered 200\n",
               name, asked.load(), cut.load(), most, failed.load());
    if (!late.empty()) fail("{}", late);
    if (failed > 0) fail("{}: {} asked for the file and were not given it", name, failed.load());
}

void attack(const DriverOptions& options, const Arguments& arguments) {
    if (arguments.size() < 1) fail("attack wants the name of one");
    const std::string kind = arguments.word(0);
    const auto time = std::chrono::seconds(positiveOption(arguments, "--seconds", 20));
    Target target{.database = arguments.option("--db", ""), .pid = std::stoi(arguments.option("--pid", "0"))};
    // Without a server of its own, one in this process, on the system's clock.
    std::optional<server::Server> embedded;
    std::string url = options.server;
    if (url.empty()) {
        target.database = dataFolder::path() / "attack.db";
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(target.database.string() + suffix);
        embedded.emplace(server::Options{.database = target.database,
                                         .dataFile = content::sourceDir() / "server/server.json",
                                         .files = content::packagedDir()});
        url = embedded->url();
    }
    if (!url.starts_with("http://127.0.0.1:")) fail("attack wants --server http://127.0.0.1:PORT, or none");
    target.port = std::stoi(url.substr(url.rfind(':') + 1));

    if (kind == "slow-readers")
        slowReaders(target, time);
    else if (kind == "trickling" || kind == "silent")
        manyAddresses(target, time, positiveOption(arguments, "--addresses", kind == "silent" ? 600 : 1000),
                      kind == "silent");
    else if (kind == "flood")
        flood(target, time);
    else if (kind == "fill")
        fill(target);
    else if (kind == "statistics")
        statistics(target, time);
    else if (kind == "empty-claims")
        emptyClaims(target, time);
    else if (kind == "weixin-ids")
        weixinIds(target, time);
    else if (kind == "logins")
        logins(target, time);
    else if (kind == "codes")
        codes(target, time);
    else if (kind == "many-accounts")
        manyAccounts(target, time);
    else if (kind == "stranger")
        stranger(target);
    else if (kind == "many-addresses")
        fillFromMany(target, positiveOption(arguments, "--addresses", 120));
    else if (kind == "slow-neighbours" || kind == "queued")
        slowNeighbours(target, time, positiveOption(arguments, "--connections", kind == "queued" ? 250 : 8));
    else if (kind == "crowded")
        crowded(target, time, positiveOption(arguments, "--players", 250), positiveOption(arguments, "--idle", 17));
    else if (kind == "big-bodies")
        bigBodies(target, positiveOption(arguments, "--addresses", 250));
    else if (kind == "unread-answers")
        unreadAnswers(target, time, positiveOption(arguments, "--addresses", 100));
    else if (kind == "file-readers" && embedded)
        fail("file-readers wants a server of its own, started with few files allowed and --files");
    else if (kind == "file-readers")
        fileReaders(target, time, positiveOption(arguments, "--addresses", 300),
                    arguments.option("--file", "long.bin"));
    else
        fail("no attack is called \"{}\"", kind);
}

const DriverMode mode(
    "attack slow-readers|trickling|silent|flood|fill|slow-neighbours|queued|crowded|big-bodies|unread-answers|"
    "file-readers|statistics|empty-claims|weixin-ids|logins|codes|many-accounts|stranger|many-addresses "
    "[--server URL --db FILE --pid PID] [--seconds S] [--addresses N] [--connections N] [--players N] [--idle N] "
    "[--file NAME]",
    "attacks a stand-in server (one of its own, or a loopback one) while newcomers from fresh addresses open a game "
    "one after another; fails unless each is answered within a second. Prints what the attack achieved",
    attack);

}  // namespace
