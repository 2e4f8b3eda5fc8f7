#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// Guanggao: an on-screen log for trying out adverts. No scene of the game has one.
class GuanggaoCtrl : public Component {
public:
    static inline Ref<GuanggaoCtrl> _ins;

    Ref<Text> logField;

    void onCreate() override { _ins = this; }
    /// Writes to the log, and adds a line to `logField`, which starts afresh once it is full. Only a test scene
    /// for adverts would call it; the game has none.
    void Log(const std::string& message);
};
