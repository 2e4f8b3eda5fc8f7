#pragma once

#include "engine/scene/Component.h"

class Image;

/// Dresses the play scene for the chosen level, and has its board built. It goes last in the scene, so that everything
/// it uses has been created.
class LevelStart : public Component {
public:
    /// The two halves of the background.
    Ref<Image> Up, Down;
    /// Where the character stands, and how large.
    Ref<Object> NpcPos;

    /// Starts the board build, if a level has been chosen.
    void begin();
    /// The board stands: shows it and starts the machine.
    void AfterInsMap();

    void onCreate() override;

private:
    void createCharacter();
};
