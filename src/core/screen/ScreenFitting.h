#pragma once

#include "engine/scene/Component.h"

/// The base of the corrections for screens narrower than 9:16. Each runs once; sizes are design pixels.
class NarrowScreenFit : public Component {
public:
    float standard_width = 1080, standard_height = 1920;
    float device_width = 0, device_height = 0;
    /// How many times narrower the screen is; 0 if it is not. A scene may preset it, to force the correction.
    float adjustor = 0;

    /// For a subclass's `COMPONENT` block.
    static void describe(ComponentType& type, NarrowScreenFit& self);

protected:
    /// Takes the screen's size; true if the correction applies.
    bool measure();
    bool isNarrow() const { return device_width * standard_height < standard_width * device_height; }
    Vec2 standardSize() const { return {standard_width, standard_height}; }
};

/// On a canvas: chooses its scaling, stretches some objects with it and pushes others out to its edges.
class ScreenCorrection : public NarrowScreenFit {
public:
    /// Moved up.
    List<Ref<Object>> title;
    /// Wenzi: a caption, moved down. May be unbound.
    Ref<Object> wenzi;
    /// Resized with the canvas, from the widths and heights they were given.
    List<Ref<Object>> ChSizeObj;
    List<float> Transx, Transy;

    void onCreate() override;

private:
    void CSSizeByScreen();
    void ChangeSizeByScreen();
    void ScreenChangePos();
    Routine waitstart();
};

/// Shrinks its object as the screen grows taller.
class ScaleCorrection : public NarrowScreenFit {
public:
    void onStart() override;
};

/// Enlarges its rectangle to cover the screen.
class ScrollViewCorrection : public NarrowScreenFit {
public:
    void onStart() override;
};

/// Shrinks its particles as the screen grows taller.
class EffectCorrection : public NarrowScreenFit {
public:
    void onStart() override;
};

/// A marker without behaviour.
class ScrollviewScaleCtrl : public Component {};
