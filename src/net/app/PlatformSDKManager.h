#pragma once

#include <functional>
#include <memory>
#include <string>

// Signing in with a platform's own game service, ahead of the game server. `App` installs the dummy, and nothing asks
// for a sign-in: the game's real login is the launch screen's.

enum class ePlatformType { eNone, eGameCenter, eGooglePlay };
enum class ePlatforSDKState { eNotInited, eInited, eAuthenticating, eAuthenticated };

class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;
    virtual void Initialize() {}
    virtual void Terminate() {}
    virtual void SignIn(std::function<void(bool success)> callback) = 0;
    virtual void SignOut() {}
    virtual std::string GetUserName() const = 0;
    virtual std::string GetUserId() const = 0;
};

class DummyPlatformSDK : public IPlatformSDK {
public:
    void SignIn(std::function<void(bool)> callback) override { callback(true); }
    std::string GetUserName() const override { return "LocalUserName"; }
    std::string GetUserId() const override { return "LocalUserId"; }
};

namespace PlatformSDKManager {

inline std::unique_ptr<IPlatformSDK> m_PlatformSDK;
inline ePlatforSDKState m_eState = ePlatforSDKState::eNotInited;
inline ePlatformType PlatformType = ePlatformType::eNone;

void Initialize();
// Nothing calls the three below: with the dummy installed there is no platform to sign in to. A build with a
// platform's game service would sign in from a button, which no scene here has.
void Terminate();
/// Logs in to the game server once the platform has answered, provided that it knows, or once knew, the user.
void SignIn();
void SignOut();

}  // namespace PlatformSDKManager
