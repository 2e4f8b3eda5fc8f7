/*
 * Loads, renders, shrinks and combines images whose pixels live in a cairo surface. Pixels are
 * reached in two ways, through cairo and directly through `at`, so the two have to be kept in
 * step: a flush after cairo has drawn, and a dirty mark before cairo sees pixels written directly.
 */
#include "content/art/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace baking {

// Takes over the surface. Cairo reports a failure as a surface with an error status rather than a
// null pointer, so the status is checked before anything else is read from it.
Picture::Picture(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface))
        fail("cannot make a picture: {}", cairo_status_to_string(status));
    cairo_surface_flush(surface);
    size_ = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

Picture::Picture(glm::ivec2 size) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)) {}

Picture Picture::fromPng(const std::filesystem::path& file) {
    return Picture(cairo_image_surface_create_from_png(file.c_str()));
}

Picture Picture::fromSvg(std::string_view svg, glm::ivec2 size) {
    Picture picture(size);
    GError* failure = nullptr;
    // The stream refers to the caller's text without copying it, which is enough because the
    // handle is read completely before this returns.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr);
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &failure);
    g_object_unref(stream);
    if (handle) {
        cairo_t* canvas = cairo_create(picture.surface());
        // The drawing is scaled to fit this rectangle, whatever size it states itself.
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
        rsvg_handle_render_document(handle, canvas, &viewport, &failure);
        cairo_destroy(canvas);
        g_object_unref(handle);
    }
    if (failure) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string message = failure->message;
        g_error_free(failure);
        fail("cannot render: {}", message);
    }
    cairo_surface_flush(picture.surface_.get());
    return picture;
}

cairo_surface_t* Picture::surface() const {
    // Pixels may have been written through `at` since the last call. Whoever draws on the surface
    // must flush it before using `at` again, as `fromSvg` does.
    cairo_surface_mark_dirty(surface_.get());
    return surface_.get();
}

void Picture::savePng(const std::filesystem::path& file) const {
    if (const cairo_status_t status = cairo_surface_write_to_png(surface(), file.c_str()))
        fail("cannot write {}: {}", file.string(), cairo_status_to_string(status));
}

bool Picture::opaque() const {
    return std::all_of(pixels_, pixels_ + size_.x * size_.y, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Picture Picture::reduced(int factor) const {
    // The division rounds down, so rows and columns that do not fill a whole block are left out.
    Picture small(size_ / factor);
    const unsigned count = factor * factor;
    for (int y = 0; y < small.size_.y; ++y)
        for (int x = 0; x < small.size_.x; ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting with half the count rounds to the nearest value: for 255, 255, 0 and 0
                // the sum is 512, which gives 128. As colours are premultiplied, transparent
                // pixels add no colour of their own.
                unsigned sum = count / 2;
                for (int down = 0; down < factor; ++down)
                    for (int across = 0; across < factor; ++across)
                        sum += at(x * factor + across, y * factor + down) >> shift & 255;
                small.at(x, y) |= sum / count << shift;
            }
    return small;
}

// `at` does not check its range, so the page needs room for the gutter on all sides. With a gutter
// of 2 and a width of 10, `x` runs from -2 to 11 and reads columns 0 to 9.
void Picture::paste(const Picture& other, glm::ivec2 corner, int gutter) {
    const glm::ivec2 last = other.size_ - 1;
    for (int y = -gutter; y <= last.y + gutter; ++y)
        for (int x = -gutter; x <= last.x + gutter; ++x)
            at(corner.x + x, corner.y + y) = other.at(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
}

}  // namespace baking
