/*
 * Parses an SVG text, takes its natural size, draws it with cairo at the scaled size and converts
 * the result into the straight RGBA that the atlas code works on. Each step that fails throws an
 * error naming the file, and the library objects are released on that path as well.
 */
#include "baker/atlas/SvgRaster.h"

#include "baker/framework/BakeError.h"

#include <cairo.h>
#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace bake {

namespace {

// Frees the handle, surface and context however the function leaves.
struct RsvgParts {
    // Each member stays null until its object has been created, so the destructor frees only what
    // exists.
    RsvgHandle* handle = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
    ~RsvgParts() {
        if (cairo) cairo_destroy(cairo);
        if (surface) cairo_surface_destroy(surface);
        if (handle) g_object_unref(handle);
    }
};

// Takes over the error: the text is copied before the GError is freed, so the caller must not use
// the pointer again. A null error gives a fallback text.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown fault";
    if (error) g_error_free(error);
    return message;
}

} // namespace

SvgPicture RasteriseSvg(const std::string& text, const std::string& file, double scale) {
    RsvgParts parts;
    GError* error = nullptr;
    parts.handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!parts.handle) throw BakeError(file, "", "is not a readable SVG document: " + TakeMessage(error));
    // At 72 dots an inch a "pt" and a plain user unit are the same point.
    rsvg_handle_set_dpi(parts.handle, 72.0);
    SvgPicture picture;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(parts.handle, &picture.widthPoints,
                                                  &picture.heightPoints) ||
        picture.widthPoints <= 0 || picture.heightPoints <= 0) {
        throw BakeError(file, "", "needs a width and a height in points on its <svg> element");
    }
    // Rounded to the nearest pixel: 10.4 points at scale 1.5 are 15.6 and give 16. A tiny sprite
    // can round to 0, which the check below refuses.
    int width = int(std::lround(picture.widthPoints * scale));
    int height = int(std::lround(picture.heightPoints * scale));
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        throw BakeError(file, "",
                        fmt::format("drawn at {} x {} pixels, which no atlas can hold", width, height));
    }
    parts.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    parts.cairo = cairo_create(parts.surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(parts.handle, parts.cairo, &viewport, &error)) {
        throw BakeError(file, "", "cannot be drawn: " + TakeMessage(error));
    }
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(parts.surface);

    // Cairo keeps premultiplied native-endian ARGB; the atlas holds straight RGBA.
    picture.image = Image(width, height);
    const uint8_t* data = cairo_image_surface_get_data(parts.surface);
    // The stride is the distance between rows in bytes and may be more than width * 4, so rows are
    // found through it.
    int stride = cairo_image_surface_get_stride(parts.surface);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t argb = row[x];
            uint32_t a = argb >> 24;
            uint8_t* out = picture.image.At(x, y);
            out[3] = uint8_t(a);
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                // The shifts are 16, 8 and 0 for red, green and blue.
                uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xFF;
                // Undoes the premultiplication, with a / 2 added to round to nearest: 64 at alpha
                // 128 gives (16320 + 64) / 128 = 128. The cap keeps a value above its alpha from
                // wrapping in the byte.
                out[c] = uint8_t(std::min<uint32_t>(255, (premultiplied * 255 + a / 2) / a));
            }
        }
    }
    return picture;
}

} // namespace bake
