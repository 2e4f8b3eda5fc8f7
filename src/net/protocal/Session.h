#pragma once

#include <functional>
#include <string>

#include "engine/http/Request.h"

/// One entry of the game server's version list.
struct VersionCtrl {
    int id = 0;
    std::string versionnum;
};

namespace Protocal {

/// What each start of the map scene does: with a network, logs in, first finding the game server if need be.
void connect();
/// Success stores the token and sends the session's first requests, the profile's among them.
void LoginToGS();
/// The game never logs out: a session ends with the process, and the next login replaces its token. Nothing calls it.
void LogoutFromGS();

/// Gives the server's date to the home controller. A reply that comes after the scene is left is dropped. `settled`
/// runs in the scene that asked once the request has ended, with a date or without one (refused, unreadable, lost).
void LoadServerdatetime(std::function<void()> settled = {});

// The game server can also list its versions and hand out bundles itself. The launch takes both from the version
// server and its version file instead, so nothing calls these two.

/// What `LoadVersion` fetched last.
inline List<VersionCtrl> _version;
void LoadVersion();
/// Jiexi AB: `Jiexiab` unpacks the bundle that comes.
void DownLoadABToGS(const std::string& filename, http::Callback Jiexiab);

}  // namespace Protocal
