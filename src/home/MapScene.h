#pragma once

#include "engine/scene/Component.h"

class ButtonAnim;

/// Gives the home world its frames, in a fixed order, once it has been built.
class MapScene : public Component {
public:
    static inline Ref<MapScene> _map;

    /// The buttons that breathe.
    List<Ref<ButtonAnim>> ButtonList;
    bool Is_ini = false;

    void onCreate() override { _map = this; }
    void onUpdate() override;
    /// Starts the frames. Call it again after adding a character or a pet.
    void Initialization();

private:
    List<Ref<Object>> NpcList, PetList;
};
