#pragma once

#include "engine/scene/Component.h"

/// The offer to go on when the steps have run out.
class ContinueOffer : public Component {
public:
    /// Lays it out and shows it.
    void SetCountState();
    bool isShown() const;
    void hide();
    /// Shows "+num" at an object.
    void InsAddStepEffect(Ref<Object> at, int num);
};
