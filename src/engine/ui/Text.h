#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

enum class Align { Left, Center, Right };
ENUM_NAMES(Align, "left", "center", "right")
enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, "top", "middle", "bottom")

/// A label in the object's rectangle. Without a width it is simply aligned on the object.
class Text : public Graphic {
public:
    Text() { blocksTaps = false; }

    std::string text;
    float fontSize = 44;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = true;
    /// Draws smaller rather than outside the rectangle. A rectangle too low for two lines then keeps one.
    bool shrink = true;
    /// What the rectangle cannot hold, shrunk a little, is cut at its edge with "…": after the last line that
    /// fits, or, where it does not wrap, on its one line, with any line breaks in it drawn as blanks.
    bool cut = false;
    float lineSpacing = 1, letterSpacing = 0;
    /// Transparent for none.
    Color outline{0, 0, 0, 0}, shadow{0, 0, 0, 0};
    /// Zero follows the font size.
    float outlineWidth = 0;
    Vec2 shadowOffset;
    /// The byte before which a caret blinks; negative for none.
    int caret = -1;

    /// At full size, without wrapping.
    float preferredWidth() const;
    /// At full size, in the rectangle's width.
    float preferredHeight() const;
    /// As it is drawn.
    const TextLayout& layout() const;
    /// Lays it out anew; needed only after a `TextEffect` has changed.
    void refresh() { shown_.valid = false; }

    void draw(Painter& painter) override;

private:
    /// A layout, and what it was made from.
    struct Cached {
        bool valid = false;
        std::string text;
        TextStyle style;
        Vec2 limit;
        bool cut = false;
        TextLayout layout;

        /// Takes them over; true if they differ.
        bool renew(const std::string& newText, const TextStyle& newStyle, Vec2 newLimit, bool newCut = false);
    };

    TextStyle style(bool wrapped) const;
    Vec2 measure(Cached& cache, bool wrapped) const;
    void drawCaret(Painter& painter, Vec2 origin) const;

    mutable Cached shown_, unwrapped_, wrapped_;
};

/// Beside a `Text`: moves or colours its glyphs each time it is laid out, while enabled.
class TextEffect : public Component {
public:
    virtual void modify(TextLayout& layout) = 0;
};
