/*
 * Draws an SVG file onto a cairo surface and copies it out as straight-alpha pixels, calling
 * librsvg, cairo and glib through function pointers bound at run time. The first Rasterise call
 * opens the library through Svg(); a failure is kept, so later calls return empty pixels with the
 * same reason. Each call creates its own handle, surface and context and releases them on every
 * way out, so calls share only the table of pointers, which is not changed once built.
 */
#include "engine/backend/sdl/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/backend/sdl/SharedLibrary.h"

namespace engine {

namespace {

// librsvg and what it draws with (cairo, glib), opened on the first picture: a run that
// draws nothing never loads them. glib's and cairo's functions are found through librsvg,
// which links them.
struct SvgLibrary {
    // Null means that none of the pointers below may be called; Rasterise tests this first.
    std::unique_ptr<SharedLibrary> lib;
    std::string error;  // why it could not be opened, empty when it was
    // decltype takes each signature from the library's header without evaluating the address, so
    // these fields do not make the program link against librsvg, cairo or glib.
    decltype(&rsvg_handle_new_from_file) newFromFile = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&cairo_image_surface_create) surfaceCreate = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_surface_flush) surfaceFlush = nullptr;
    decltype(&cairo_image_surface_get_data) surfaceData = nullptr;
    decltype(&cairo_image_surface_get_stride) surfaceStride = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;

    SvgLibrary() {
        lib = SharedLibrary::Open({"librsvg-2.so.2"}, &error);
        if (!lib) return;
        // The chain stops at the first name that does not bind, so error is not touched by later
        // ones.
        bool ok = lib->Bind(newFromFile, "rsvg_handle_new_from_file", &error) &&
                  lib->Bind(renderDocument, "rsvg_handle_render_document", &error) &&
                  lib->Bind(objectUnref, "g_object_unref", &error) &&
                  lib->Bind(errorFree, "g_error_free", &error) &&
                  lib->Bind(surfaceCreate, "cairo_image_surface_create", &error) &&
                  lib->Bind(surfaceStatus, "cairo_surface_status", &error) &&
                  lib->Bind(create, "cairo_create", &error) &&
                  lib->Bind(destroy, "cairo_destroy", &error) &&
                  lib->Bind(surfaceFlush, "cairo_surface_flush", &error) &&
                  lib->Bind(surfaceData, "cairo_image_surface_get_data", &error) &&
                  lib->Bind(surfaceStride, "cairo_image_surface_get_stride", &error) &&
                  lib->Bind(surfaceDestroy, "cairo_surface_destroy", &error);
        // One missing function makes the whole library count as absent, so a single test of lib
        // covers every pointer. Those already bound stay set but must not be used.
        if (!ok) lib.reset();
    }
};

// Opened once, by whichever thread draws first (a function's static is built exactly once).
const SvgLibrary& Svg() {
    static const SvgLibrary svg;
    return svg;
}

}  // namespace

std::vector<uint32_t> SvgRasterizer::Rasterise(const std::string& path, int width, int height,
                                               std::string* why) {
    const SvgLibrary& svg = Svg();
    if (!svg.lib) {
        if (why) *why = "vector pictures cannot be drawn: " + svg.error;
        return {};
    }
    // Has to start null: glib's convention is that a failing call stores a new error here, which
    // the caller then frees.
    GError* error = nullptr;
    RsvgHandle* handle = svg.newFromFile(path.c_str(), &error);
    if (!handle) {
        if (why) *why = error ? error->message : "unreadable";
        if (error) svg.errorFree(error);
        return {};
    }
    // cairo does not return null on failure but a surface in an error state, so the status is what
    // tells, and even a failed surface is destroyed. Negative and oversized dimensions end here
    // too, before they are cast to size_t below.
    cairo_surface_t* surface = svg.surfaceCreate(CAIRO_FORMAT_ARGB32, width, height);
    if (svg.surfaceStatus(surface) != CAIRO_STATUS_SUCCESS) {
        if (why)
            *why = "no memory for a " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture";
        svg.surfaceDestroy(surface);
        svg.objectUnref(handle);
        return {};
    }
    cairo_t* cr = svg.create(surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    gboolean ok = svg.renderDocument(handle, cr, &viewport, &error);
    // Context and handle are finished with whether or not the drawing worked, so both are released
    // before ok is looked at. The surface stays, since the pixels are still to be read from it.
    svg.destroy(cr);
    svg.objectUnref(handle);
    std::vector<uint32_t> out;
    if (!ok) {
        if (why) *why = error ? error->message : "cannot be drawn";
        if (error) svg.errorFree(error);
        svg.surfaceDestroy(surface);
        return out;
    }
    // cairo may hold back drawing, so it must be flushed before its memory is read directly.
    svg.surfaceFlush(surface);
    const unsigned char* data = svg.surfaceData(surface);
    int stride = svg.surfaceStride(surface);
    out.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may be larger than width * 4, so source rows are found by
        // stride while out is packed without gaps.
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Alpha 0 would divide by zero, and at 255 both forms are equal, so only the values
            // between are converted.
            if (a > 0 && a < 255) {  // cairo premultiplies; SDL blends straight colours
                // Adding a / 2 rounds to nearest: with a = 128 a stored red of 64 gives (16320 +
                // 64) / 128 = 128, where plain division would give 127.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[size_t(y) * size_t(width) + size_t(x)] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    svg.surfaceDestroy(surface);
    return out;
}

}  // namespace engine
