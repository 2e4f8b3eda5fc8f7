#pragma once

#include "engine/scene/Component.h"

/// The scripted lessons of the first levels. A scene may have none.
class PlayGuideCtrl : public Component {
public:
    static inline Ref<PlayGuideCtrl> _guide;

    Ref<Object> SettingBtn;
    /// A step is on screen.
    bool is_start = false;

    /// Ends the current step, when its swap is accepted.
    void GotoNext();
    bool CheckGuideDone() const;

    void onCreate() override;
};
