#pragma once

#include <optional>
#include <string>

#include "engine/base/List.h"

/// The profile that goes with a platform sign-in (PlatformSDKManager.h), and as idle. The game's own is `Player`.
namespace ProfileManager {

struct LevelData {
    int m_Id = 0, m_Star = 0;
    bool m_bPass = false;
};

struct EpisodeData {
    List<LevelData> m_listLevel;
};

struct UserData {
    int m_nSoap = 0, m_nHeart = 0, m_nMaxHeart = 0, m_nCurHeroId = 0, m_nLastPassedLevelId = 0;
    List<int> m_listHeros;
    List<EpisodeData> m_listEpisodeData;
};

inline std::string UserId, UserName;
/// The local record and the server's.
inline std::optional<UserData> m_LocalUserData, m_UserData;

// Only a platform sign-in fills and reads the user, and nothing starts one (PlatformSDKManager.h).
inline void Initialize(const std::string& strUserId, const std::string& strUserName) {
    UserId = strUserId;
    UserName = strUserName;
}

inline std::string LoadLastUserId() {
    return UserId;
}

inline bool IsLocalDataNew() {
    return m_LocalUserData && m_UserData && m_UserData->m_nLastPassedLevelId < m_LocalUserData->m_nLastPassedLevelId;
}

inline void OverrideFromLocalData() {
    m_UserData = m_LocalUserData;
}

inline void FillHeart() {
    if (m_UserData) m_UserData->m_nHeart = m_UserData->m_nMaxHeart;
}

}  // namespace ProfileManager
