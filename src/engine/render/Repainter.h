#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

/// Works out the least drawing that turns the last frame into the next, for a software rasteriser, where every pixel
/// and every draw call is dear. It divides the surface into tiles, and cuts away whatever falls on a tile that looks
/// as it did before, or that something solid covers later.
class Repainter {
public:
    /// `background` is what shows where the frame has nothing.
    void plan(const DrawList& frame, Color background);
    /// The next plan paints everything.
    void forget() { looks_.clear(); }

    /// Upright rectangles, to be drawn first. Mesa is several times slower on all the layers of a spot that holds one
    /// other shape, unless it is given those layers apart.
    const DrawList& upright() const { return upright_; }
    /// The other shapes, and what lies over them.
    const DrawList& rest() const { return rest_; }

private:
    /// A digest of what each tile shows.
    std::vector<std::uint64_t> looks_;
    DrawList upright_, rest_;
};
