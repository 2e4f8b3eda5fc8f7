#pragma once

namespace scenes {

/// Carries out a pending load, if there is one. `sceneLeft` runs between the old scene and the new.
void switchIfAsked(void (*sceneLeft)());

}  // namespace scenes
