#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

/// Works out the least drawing that turns the last frame into the next, for a software rasteriser, where every pixel
/// and every draw call is dear. It divides the surface into tiles, and cuts away whatever falls on a tile that looks
/// as it did before, or that something solid covers later.
class Repainter {
public:
    /// Where the last frame is kept: in a copy that is then shown whole, or on the screen itself.
    enum class Keeping { Copy, InPlace };

    Repainter();
    ~Repainter();

    /// `background` is what shows where the frame has nothing. When most of the surface has changed, mending the copy
    /// and then showing it costs more than drawing the frame straight onto the screen: the plan then paints the whole
    /// frame, still in its two parts, and false is returned. The next plan that mends the copy repaints all of it.
    /// Kept in place, the last frame is always mended, and true is returned.
    ///
    /// `settled`, if given, is a texture of the surface's size on which the plan keeps, for each tile, what has lain
    /// still under all that changes there: it paints that once, in `settling`, and from then on copies it in one draw.
    bool plan(const DrawList& frame, Color background, Keeping keeping = Keeping::Copy,
              const SpritePage* settled = nullptr);
    /// The next plan treats every tile as changed, and as having nothing settled.
    void forget();

    /// Whether a large plan is shared out among a few threads. The plan is the same either way.
    bool sharesOut = true;

    /// To be drawn in turn: the upright rectangles under any other shape; the other shapes, and what lies between
    /// them; the upright rectangles over them. Mesa is several times slower on all the layers of a spot that holds
    /// one other shape, unless it is given those layers apart.
    const std::array<DrawList, 3>& parts() const;
    /// One of them. A busy plan may still be cutting the later ones while the first is drawn.
    const DrawList& part(int index) const;
    /// To be drawn on the settled texture, in turn, before the parts are drawn: they copy from it.
    const std::array<DrawList, 3>& settling() const { return settling_; }
    /// What the last plan paints, in a few rectangles of whole tiles within the surface: all that must be shown again.
    const std::vector<Rect>& changedAreas() const { return changedAreas_; }
    /// How far the change spreads, in pixels: those of its tiles where they lie in a few runs, or else the box around
    /// them all.
    float changedSpread() const { return changedSpread_; }

private:
    struct Memory;

    /// What the last plan found on each tile, and the shapes it found that from: the next plan looks again only where
    /// shapes differ.
    std::unique_ptr<Memory> memory_;
    /// A digest of what each tile shows.
    std::vector<std::uint64_t> looks_;
    /// Whether the copy missed a frame that was drawn straight onto the screen.
    bool copyIsStale_ = false;
    std::array<DrawList, 3> parts_, settling_;
    /// The crew's job that cuts the parts, if one does.
    long cutting_ = 0;
    /// For each tile, the digest of the layers that its settled picture holds; zero for none.
    std::vector<std::uint64_t> settledLooks_;
    /// For each tile, the digest of each of its layers in the last frame, from the bottom.
    std::vector<std::vector<std::uint64_t>> lastLayers_;
    DrawList settledCopy_;
    std::vector<Rect> changedAreas_;
    float changedSpread_ = 0;
};
