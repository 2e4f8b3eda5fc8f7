#pragma once

#include <memory>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

struct Plat;

/// A glass of the bar panel. Pressing it shows its stage reward; releasing it asks the server for the chances left,
/// and the answer opens the level pop-up of the glass, if it is the next one and is still held.
class JiubaMapObj : public Component, public PointerHandler {
public:
    /// The level that the pop-up shows: the glass's number, and the first of its levels.
    std::shared_ptr<Plat> map;
    /// The glass, 1 to 5.
    int day = 1;
    bool is_MouseHover = false;
    /// The panel's reward tooltip.
    Ref<Object> Prop;

    /// No glass is held. The tooltip that opens with the panel stays until a glass is pressed and released.
    static inline bool isup = true;
    /// Closing the level pop-up of a glass brings the panel back.
    static inline bool JiubaToMap = false;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    /// The press, which the panel also runs for the next glass as it opens.
    void press();
    /// The server's answer: the chances left, and when the next comes back.
    void OpenMap(int chance, DateTime dt);

private:
    void showReward();

    bool pressed_ = false;
};
