#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "net/Network.h"
#include "platform/desktop/StandInHost.h"

/// What surrounds one run of the game on a desktop, for the player and the driver alike: its data folder, its
/// servers and its host. Destroying it ends the game and saves.
class DesktopRun {
public:
    static constexpr const char* title = "果香家园";

    /// An empty `dataDir` is a temporary folder, and an empty `serverUrl` the embedded stand-in.
    /// Throws, with a line fit for the terminal, if the folder cannot be used.
    DesktopRun(const std::filesystem::path& dataDir, const std::string& serverUrl);
    ~DesktopRun();

    /// The next frame loads it.
    void loadFirstScene();
    /// Decodes the picture that the first scene's first frame shows, on the thread that calls, while another makes
    /// the window.
    static void readAheadFirstPicture();

private:
    std::optional<Network> network_;
    StandInHost host_;
};
