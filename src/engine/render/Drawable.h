#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldText.h"

class Painter;

enum class Blend { Normal, Additive };
ENUM_NAMES(Blend, "normal", "additive")

/// Which of the nine parts of a sprite with a border are painted: all; the frame, without the middle; or the cross,
/// without the corners. Leaving out what is clear spares a software rasteriser, which pays for every pixel of a quad.
enum class Slices { All, Frame, Cross };
ENUM_NAMES(Slices, "all", "frame", "cross")

/// A component that is seen while it is running. A subclass takes over the two fields with `BASE(Drawable)`.
class Drawable : public Component {
public:
    /// A drawable passes this to the painter itself. At alpha 0 it is not asked to draw.
    Color color;
    /// Added to the order of the scopes around it. Higher is in front.
    int sortingOrder = 0;

    /// Must change nothing the game can observe: without a window it is never called.
    virtual void draw(Painter&) {}
    /// A box in local space around all that `draw` paints. Without one, the drawable is never culled.
    virtual std::optional<Rect> localBounds() const { return std::nullopt; }
    /// The same in the world; just the object's position if there is no box.
    Rect bounds() const;
};

/// What the scopes around a drawable have made of it.
struct DrawState {
    int order = 0;
    float alpha = 1;
    /// In the world.
    std::optional<Rect> clip;

    void clipTo(const Rect& worldArea);
};

/// While running, changes the order, alpha or clip of the drawables on its object and below it.
class DrawScope : public Component {
public:
    virtual void apply(DrawState& state) const = 0;
};

struct DrawItem {
    Drawable* drawable = nullptr;
    /// `order` includes the drawable's own.
    DrawState state;
    /// World z, in the smallest steps that count.
    long depth = 0;
};

/// Takes a drawable, with what its scopes make of it, into a draw order.
using DrawFilter = std::function<bool(const Drawable&, const DrawState&)>;

/// Every running drawable from back to front: by order, then z (smaller is nearer), then tree order. Transparent and
/// off-screen ones are included. The pointers hold until the end of the frame. Without a filter the order kept from the
/// last frame is used while the tree keeps its shape; with one, the tree is walked afresh and only what it takes is
/// ordered, which is how the kept order is checked.
std::vector<DrawItem> drawOrder(const DrawFilter& keep = nullptr);

/// What the scopes on and above an object come to.
DrawState drawStateOf(const Object& object);
/// The object's place in z among the drawables of one order, as `drawOrder` compares it.
long drawDepthOf(const Object& object);

/// The upright box around a transformed one.
Rect transformed(const Mat4& matrix, const Rect& box);
