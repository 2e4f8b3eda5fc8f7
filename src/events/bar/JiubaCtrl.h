#pragma once

#include "engine/scene/Component.h"

class JiebaQCICtrl;

/// Jiuba: the bar panel, five glasses on a counter and the bartender behind it. Each opening builds it anew from the
/// template "Prefabs/Jiuba", laid out by the glasses cleared; coming back from a won glass it plays the celebration.
class JiubaCtrl : public Component {
public:
    static constexpr int glassCount = 5;

    static inline Ref<JiubaCtrl> _jiuba;

    /// The open panel; empty while it is closed.
    Ref<Object> Jiuba;
    List<Ref<Object>> JiubeiList;
    /// Where panels open.
    Ref<Object> canvasmark;
    /// The panel's reward tooltip and the dim layer behind it, while it is open.
    Ref<Object> jiubaprop, jiubapauseui, Jiubadawanle;

    void onCreate() override { _jiuba = this; }

    void ShowActivityBar();
    /// Ignored while the click lock runs.
    void CloseActivityBar();
    /// The panel's close button.
    void CloseButton();
    bool isOpen() const { return static_cast<bool>(Jiuba); }

private:
    void layOut(int cleared);
    void celebrate(int glass, int standPoint);
    Ref<Object> standPoint(int glass) const;
};
