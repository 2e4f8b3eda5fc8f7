#pragma once

#include <filesystem>
#include <string>

/// Hosts, keys and switches of this installation. "settings.json" in the data folder may give any of them by name.
struct Settings {
    /// The version server and the maker's statistics and account hosts, without a final "/". One left empty is
    /// the server the game was started with.
    static inline std::string versionHost, statisticsHost, accountHost;
    /// Eight ASCII characters, shared with the game server.
    static inline std::string DESKey = "Orchard8";
    static inline std::string projectKey = "OrchardHouse0001";
    static inline std::string appStoreUrl;
    /// The pages of the points event and of the customer-service chat.
    static inline std::string eventHost = "https://events.example.org", betaEventHost = "https://beta.example.org";
    static inline std::string chatHost = "https://chat.example.org",
                              chatKey = "T3JjaGFyZCBIb3VzZSBjdXN0b21lciBjaGF0IDAx";
    /// The page that a share leads to.
    static inline std::string shareHost = "https://share.example.org";
    /// The development server that is told of each start, without a final "/"; empty, it is told nothing.
    static inline std::string developmentHost;
    /// Where a downloaded package goes; empty for "Download" in the data folder.
    static inline std::string packageFolder;
    /// Takes the place of the id made for this data folder.
    static inline std::string deviceId;
    /// No network is reachable.
    static inline bool offline = false;

    /// Does nothing without the file. Throws `Error`, naming file and key, for one that makes no sense.
    static void load(const std::filesystem::path& file);
};
