/*
 * Holds the installed platform service and moves the sign-in state along. SignIn hands
 * OnAuthenticate to the service; a success passes the user to ProfileManager, and the game server
 * login may follow. Initialize must come first, since the other calls go through installed(),
 * which fails without a service.
 */
#include "net/app/PlatformSDKManager.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "net/app/ProfileManager.h"
#include "net/protocal/Session.h"

namespace PlatformSDKManager {
namespace {

IPlatformSDK& installed() {
    if (!m_PlatformSDK) fail("PlatformSDKManager is used before it is initialised");
    return *m_PlatformSDK;
}

void OnAuthenticate(bool bSuccess) {
    logs::info("OnAuthenticate:{}", bSuccess);
    if (bSuccess) {
        m_eState = ePlatforSDKState::eAuthenticated;
        logs::info("id:{}", installed().GetUserId());
        logs::info("username:{}", installed().GetUserName());
        ProfileManager::Initialize(installed().GetUserId(), installed().GetUserName());
    }
    // After a refusal the login still goes ahead if an earlier success left a user id in
    // ProfileManager.
    if (bSuccess || !ProfileManager::LoadLastUserId().empty()) Protocal::LoginToGS();
}

}  // namespace

void Initialize() {
    m_PlatformSDK = std::make_unique<DummyPlatformSDK>();
    PlatformType = ePlatformType::eNone;
    installed().Initialize();
}

void Terminate() {
    installed().Terminate();
    m_eState = ePlatforSDKState::eNotInited;
}

void SignIn() {
    logs::info("PlatformSDK SignIn");
    // Set before the call: the dummy answers inside SignIn, so a later assignment would overwrite
    // eAuthenticated.
    m_eState = ePlatforSDKState::eAuthenticating;
    installed().SignIn(OnAuthenticate);
}

void SignOut() {
    logs::info("PlatformSDK SignOut");
    installed().SignOut();
    m_eState = ePlatforSDKState::eInited;
}

}  // namespace PlatformSDKManager

namespace {

const statics::Reset resetProfile(statics::Order::Features,
                                  statics::restore(ProfileManager::UserId, ProfileManager::UserName));

}  // namespace
