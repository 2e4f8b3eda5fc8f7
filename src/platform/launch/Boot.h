#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The first scene: starts the crash reports and goes on to the launch scene.
class LoadWaiting : public Component {
public:
    void onCreate() override;
    void onStart() override;
};

namespace GameInit {

/// What the host knows of the channel, for the maker's statistics.
inline std::string e1 = "0", e2 = "0", e3 = "0";

/// The host's report: the three, apart by "&". Those it leaves out keep their values.
void GetChannelInfo(const std::string& code);

}  // namespace GameInit

/// Would play an intro film. No scene has one, and the game links no video library.
class MovieObj : public Component {
public:
    std::string videoToPlay;

    void onStart() override;
};
