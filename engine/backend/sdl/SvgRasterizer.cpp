#include "engine/backend/sdl/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace engine {

std::vector<uint32_t> SvgRasterizer::Rasterise(const std::string& path, int width, int height,
                                               std::string* why) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        if (why) *why = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        return {};
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    std::vector<uint32_t> out;
    if (!ok) {
        if (why) *why = error ? error->message : "cannot be drawn";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    out.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a > 0 && a < 255) {  // cairo premultiplies; SDL blends straight colours
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[size_t(y) * size_t(width) + size_t(x)] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace engine
