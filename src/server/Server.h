#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    std::filesystem::path database = ":memory:";
    /// Versions, switches, notices, advert chances and offers; see docs/SERVER.md.
    std::filesystem::path dataFile;
    /// A JSON merge patch laid over the data file.
    std::string dataPatch;
    /// The one folder served under /files/.
    std::filesystem::path files;
    /// Unix time in milliseconds, asked on the server's threads. The system's clock when empty.
    std::function<std::int64_t()> clock;
};

/// The stand-in for the version server, the game server and the statistics endpoint. It serves on threads of its own
/// from construction, which throws when the data file, the database or the port cannot be had, until destruction.
class Server {
public:
    explicit Server(Options options);
    ~Server();

    int port() const;
    /// "http://host:port", without a final "/".
    std::string url() const;
    /// What the files that the process may open allow it to hold, in a sentence.
    std::string room() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace server
