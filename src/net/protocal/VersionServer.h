#pragma once

#include <string>

#include "net/update/VersionFile.h"

/// One notice of the launch screen.
struct SystemMessage {
    std::string title, message;
};

namespace Protocal {

/// At launch: fetches the channel's versions and switches, then the published version file.
void GetVersionByChannel();
/// Asks where that game server is, and keeps the answer in `URL`.
void GetVersionServel(ServerType type);
/// After an offline launch: finds the game server that suits the installed content, and logs in to it.
void LoginGetURL();
void GetLoginVersionServel(ServerType type);

/// The reply opens the launch screen's notice panel, or lets the launch go on without it.
void GetSystemNotice();

}  // namespace Protocal
