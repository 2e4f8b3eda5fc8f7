#pragma once

#include "engine/scene/Component.h"

/// Acts, in the home scene, on the comparison of the local record with the server's copy. Its template is
/// net/ProfileChoice.
class ProfileChoice : public Component {
public:
    /// Absent outside the home scene.
    static inline Ref<ProfileChoice> current;
    /// Finish cundang ("save file"): a comparison has been acted on in this run. The daily pop-ups wait for it.
    static inline bool finishcundang = false;

    /// Tishi fugai ("ask before overwriting"): the panel that shows both copies.
    Ref<Object> tsfg;
    /// Its two buttons: bendi, the local record, and fuwuqi, the server's copy.
    Ref<Object> dataBD, dataFWQ;

    void onCreate() override { current = this; }

    /// Whether the player is being asked.
    static bool isOpen() { return current && current->tsfg->active(); }
    /// Data fugai: carries out `DataBaseLoad::dataFG`.
    void datafg();
    void keepLocalRecord();
    void takeServerCopy();
};
