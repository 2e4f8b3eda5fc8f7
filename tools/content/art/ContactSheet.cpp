/*
 * Lays the pictures out row by row in equal cells on one image at most 1500 pixels wide and saves
 * it as a PNG. The chequer is written straight into the pixels first; then one cairo context over
 * the same surface draws the cells. writeContactSheet moves the origin to a cell's corner, and
 * drawCell works in coordinates local to it.
 */
#include "content/art/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "content/art/Picture.h"
#include "engine/base/Error.h"

namespace baking {
namespace {

constexpr int sheetWidth = 1500, labelHeight = 18, margin = 4;

void drawCell(cairo_t* canvas, const LabelledPicture& entry, int side) {
    cairo_rectangle(canvas, 0, 0, side, side + labelHeight);
    // Keeps a long label out of the next cell; the caller's cairo_restore lifts the clip again.
    cairo_clip(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, margin, side + labelHeight - 6);
    cairo_show_text(canvas, entry.label.c_str());

    const Picture picture = Picture::fromPng(entry.png);
    const glm::dvec2 size = picture.size();
    // The longer side is fitted between the margins, but a small picture grows by half at most.
    const double scale = std::min((side - 2.0 * margin) / std::max(size.x, size.y), 1.5);
    cairo_translate(canvas, side / 2.0, side / 2.0);
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, picture.surface(), -size.x / 2, -size.y / 2);
    cairo_paint(canvas);
}

}  // namespace

void writeContactSheet(const std::vector<LabelledPicture>& pictures, const std::filesystem::path& file) {
    const int count = static_cast<int>(pictures.size());
    if (count == 0) fail("there is nothing to put on the contact sheet");
    // For 40 pictures the root of 56 is about 7.5, which gives 8 columns of 187 pixels and 5 rows.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.4))), 4, 15);
    const int side = sheetWidth / columns, rows = (count + columns - 1) / columns;

    const Picture sheet({side * columns, (side + labelHeight) * rows});
    for (int y = 0; y < sheet.size().y; ++y)
        for (int x = 0; x < sheet.size().x; ++x)
            sheet.at(x, y) = (x / side + y / (side + labelHeight)) % 2 ? 0xff66788c : 0xff74879b;

    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.surface()), cairo_destroy);
    cairo_select_font_face(canvas.get(), "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 13);
    for (int i = 0; i < count; ++i) {
        cairo_save(canvas.get());
        const int column = i % columns, row = i / columns;
        cairo_translate(canvas.get(), column * side, row * (side + labelHeight));
        drawCell(canvas.get(), pictures[i], side);
        cairo_restore(canvas.get());
    }
    sheet.savePng(file);
}

}  // namespace baking
