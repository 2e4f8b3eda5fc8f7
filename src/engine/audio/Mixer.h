#pragma once

#include "engine/assets/AudioClip.h"

/// The sound device. Every operation does nothing while it is closed.
namespace mixer {

/// Names one playing of a clip. 0 is none, and a handle whose sound has ended is harmless.
using Handle = unsigned long;

/// From memory. Gives 0 if every channel is busy.
Handle play(AudioClip clip, float volume, bool loops);
/// From its file, for music. There is one stream, so this ends the one before.
Handle stream(AudioClip clip, float volume, bool loops);

void setVolume(Handle sound, float volume);
void stop(Handle sound);

}  // namespace mixer
