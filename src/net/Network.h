#pragma once

#include <memory>
#include <string>

namespace server {
class Server;
}

/// The program's tie to its servers. Make one once the data folder is open, and keep it until the game has ended.
class Network {
public:
    /// Reads the settings, then uses the server at `serverUrl` ("http://host:port"). Without one it starts the
    /// stand-in on a loopback port, with its database in the data folder; if that fails, the game plays offline.
    explicit Network(std::string serverUrl = "");
    /// Lets the last requests go out.
    ~Network();

    /// A JSON merge patch laid over the stand-in's data file when it starts, as `orchard-server --data` allows.
    static inline std::string standInPatch;

    /// Takes the embedded stand-in away, so that every request finds no server, and brings it back on its port with
    /// its database, as an outage that ends would. False when the game talks to another server, or when there is no
    /// stand-in to stop or start.
    static bool stopStandIn();
    static bool startStandIn();

private:
    static inline Network* running_ = nullptr;
    std::unique_ptr<server::Server> standIn_;
    /// The stand-in's port, kept while it is stopped.
    int standInPort_ = 0;
};
