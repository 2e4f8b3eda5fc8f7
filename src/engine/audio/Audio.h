#pragma once

#include <string>

#include "engine/base/List.h"

namespace audio {

/// Opens the sound device. Without this call, or without a device, the game runs just the same in silence.
bool open();
void close();

struct Played {
    /// The clip's path.
    std::string clip;
    /// 0 if the source was muted.
    float volume = 1;
    bool loops = false;
    long frame = 0;
};
/// The latest thousand or so clips that were started, oldest first.
const List<Played>& played();
void forgetPlayed();

}  // namespace audio
