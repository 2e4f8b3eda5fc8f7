#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

/// Works out the least drawing that turns the last frame into the next, for a software rasteriser, where every pixel
/// and every draw call is dear. It divides the surface into tiles, and cuts away whatever falls on a tile that looks
/// as it did before, or that something solid covers later.
class Repainter {
public:
    /// Where the last frame is kept: in a copy that is then shown whole, or on the screen itself.
    enum class Keeping { Copy, InPlace };

    /// `background` is what shows where the frame has nothing. When most of the surface has changed, mending the copy
    /// and then showing it costs more than drawing the frame straight onto the screen: the plan then paints the whole
    /// frame, still in its two parts, and false is returned. The next plan that mends the copy repaints all of it.
    /// Kept in place, the last frame is always mended, and true is returned.
    bool plan(const DrawList& frame, Color background, Keeping keeping = Keeping::Copy);
    /// The next plan treats every tile as changed.
    void forget() { looks_.clear(); }

    /// To be drawn in turn: the upright rectangles under any other shape; the other shapes, and what lies between
    /// them; the upright rectangles over them. Mesa is several times slower on all the layers of a spot that holds
    /// one other shape, unless it is given those layers apart.
    const std::array<DrawList, 3>& parts() const { return parts_; }
    /// What the last plan paints, in a few rectangles of whole tiles within the surface: all that must be shown again.
    const std::vector<Rect>& changedAreas() const { return changedAreas_; }
    /// How far the change spreads, in pixels: those of its tiles where they lie in a few runs, or else the box around
    /// them all.
    float changedSpread() const { return changedSpread_; }

private:
    /// A digest of what each tile shows.
    std::vector<std::uint64_t> looks_;
    /// Whether the copy missed a frame that was drawn straight onto the screen.
    bool copyIsStale_ = false;
    std::array<DrawList, 3> parts_;
    std::vector<Rect> changedAreas_;
    float changedSpread_ = 0;
};
