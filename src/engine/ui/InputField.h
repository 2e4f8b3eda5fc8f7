#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

class Text;

/// One line of typed text. A click gives it the focus; Enter or a press elsewhere takes it away.
class InputField : public Control {
public:
    /// Writing it changes the label but tells nobody.
    std::string text;
    /// In UTF-16 units; 0 for no limit.
    int maxLength = 0;
    bool digitsOnly = false;
    Ref<Text> label;
    /// Shown while there is no text. May be unbound.
    Ref<Text> placeholder;
    Event<std::string> onChange, onEndEdit;

    void focus();
    bool focused() const;

    void onPointerClick(const PointerEvent&) override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    void endEdit();
    void type(const input::Keystroke& stroke);
    void insert(const std::string& typed);
    std::size_t caret() const;

    /// Counted from the end, so that it stays valid when the game writes `text`.
    std::size_t bytesAfterCaret_ = 0;
};
