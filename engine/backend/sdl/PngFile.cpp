#include "engine/backend/sdl/PngFile.h"

#include <cairo.h>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Save(const std::string& path, const uint32_t* pixels, int width, int height,
                   int pitchBytes) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        Log::Error("Cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture for " + path);
        return false;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        auto* src = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const unsigned char*>(pixels) + size_t(y) * size_t(pitchBytes));
        auto* dst = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = src[x];
            uint32_t a = p >> 24;
            // cairo keeps colours premultiplied by alpha.
            uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255,
                     b = (p & 0xFF) * a / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        Log::Error("Cannot write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

std::optional<PngFile::Image> PngFile::Load(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    cairo_surface_t* argb = s;
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // RGB24 and others: draw onto an ARGB32 surface.
        argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                          cairo_image_surface_get_height(s));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    cairo_surface_flush(argb);
    Image img;
    img.width = cairo_image_surface_get_width(argb);
    img.height = cairo_image_surface_get_height(argb);
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    const unsigned char* data = cairo_image_surface_get_data(argb);
    int stride = cairo_image_surface_get_stride(argb);
    for (int y = 0; y < img.height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < img.width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a > 0 && a < 255) {
                r = r * 255 / a;
                g = g * 255 / a;
                b = b * 255 / a;
            }
            img.pixels[size_t(y) * size_t(img.width) + size_t(x)] =
                (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_destroy(argb);
    return img;
}

}  // namespace engine
