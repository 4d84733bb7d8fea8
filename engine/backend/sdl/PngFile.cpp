/*
 * Converts between straight-alpha pixels and the premultiplied surfaces that cairo writes to and
 * reads from PNG files. Save and Load first ask Cairo() for the table of functions and give up
 * when it is null. Save multiplies the colours by alpha into a new surface and writes that; Load
 * brings the file's surface to ARGB32 and divides the alpha out again. Both destroy the surfaces
 * they made before returning.
 */
#include "engine/backend/sdl/PngFile.h"

#include <cairo.h>

#include "engine/backend/sdl/SharedLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// cairo, opened on the first picture written or read: a run without pictures never loads it.
struct CairoLibrary {
    std::unique_ptr<SharedLibrary> lib;
    std::string error;  // why it could not be opened, empty when it was
    // decltype only takes the signatures from cairo's header, so these fields do not link against
    // the library; the constructor fills in the addresses.
    decltype(&cairo_image_surface_create) surfaceCreate = nullptr;
    decltype(&cairo_image_surface_create_from_png) surfaceFromPng = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
    decltype(&cairo_surface_flush) surfaceFlush = nullptr;
    decltype(&cairo_surface_mark_dirty) surfaceMarkDirty = nullptr;
    decltype(&cairo_surface_write_to_png) writeToPng = nullptr;
    decltype(&cairo_status_to_string) statusText = nullptr;
    decltype(&cairo_image_surface_get_data) surfaceData = nullptr;
    decltype(&cairo_image_surface_get_stride) surfaceStride = nullptr;
    decltype(&cairo_image_surface_get_width) surfaceWidth = nullptr;
    decltype(&cairo_image_surface_get_height) surfaceHeight = nullptr;
    decltype(&cairo_image_surface_get_format) surfaceFormat = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_set_source_surface) setSourceSurface = nullptr;
    decltype(&cairo_paint) paint = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;

    CairoLibrary() {
        lib = SharedLibrary::Open({"libcairo.so.2"}, &error);
        if (!lib) {
            Log::Error("PNG pictures cannot be written or read: " + error);
            return;
        }
        // The chain stops at the first function that cannot be bound, so error is left with that
        // one's reason for the log.
        bool ok = lib->Bind(surfaceCreate, "cairo_image_surface_create", &error) &&
                  lib->Bind(surfaceFromPng, "cairo_image_surface_create_from_png", &error) &&
                  lib->Bind(surfaceStatus, "cairo_surface_status", &error) &&
                  lib->Bind(surfaceDestroy, "cairo_surface_destroy", &error) &&
                  lib->Bind(surfaceFlush, "cairo_surface_flush", &error) &&
                  lib->Bind(surfaceMarkDirty, "cairo_surface_mark_dirty", &error) &&
                  lib->Bind(writeToPng, "cairo_surface_write_to_png", &error) &&
                  lib->Bind(statusText, "cairo_status_to_string", &error) &&
                  lib->Bind(surfaceData, "cairo_image_surface_get_data", &error) &&
                  lib->Bind(surfaceStride, "cairo_image_surface_get_stride", &error) &&
                  lib->Bind(surfaceWidth, "cairo_image_surface_get_width", &error) &&
                  lib->Bind(surfaceHeight, "cairo_image_surface_get_height", &error) &&
                  lib->Bind(surfaceFormat, "cairo_image_surface_get_format", &error) &&
                  lib->Bind(create, "cairo_create", &error) &&
                  lib->Bind(setSourceSurface, "cairo_set_source_surface", &error) &&
                  lib->Bind(paint, "cairo_paint", &error) &&
                  lib->Bind(destroy, "cairo_destroy", &error);
        if (ok) return;
        // Without the library Cairo() returns null, so a half-filled table is never called
        // through.
        lib.reset();
        Log::Error("PNG pictures cannot be written or read: " + error);
    }
};

// Opened once, by whichever thread needs it first.
const CairoLibrary* Cairo() {
    // A static local is initialised once even when several threads arrive together. A failed open
    // is kept as well: it is logged once and not tried again.
    static const CairoLibrary cairo;
    return cairo.lib ? &cairo : nullptr;
}

}  // namespace

bool PngFile::Save(const std::string& path, const uint32_t* pixels, int width, int height,
                   int pitchBytes) {
    const CairoLibrary* cairo = Cairo();
    if (!cairo) return false;
    cairo_surface_t* s = cairo->surfaceCreate(CAIRO_FORMAT_ARGB32, width, height);
    // cairo returns an error surface rather than null, so the status tells of the failure and the
    // surface is destroyed even then.
    if (cairo->surfaceStatus(s) != CAIRO_STATUS_SUCCESS) {
        cairo->surfaceDestroy(s);
        Log::Error("Cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture for " + path);
        return false;
    }
    // Direct access to the pixels goes between a flush and a mark_dirty, which keep cairo's own
    // view of the surface in step.
    cairo->surfaceFlush(s);
    unsigned char* data = cairo->surfaceData(s);
    int stride = cairo->surfaceStride(s);
    for (int y = 0; y < height; ++y) {
        // Source and surface each step by their own row length, as cairo may pad its rows.
        auto* src = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const unsigned char*>(pixels) + size_t(y) * size_t(pitchBytes));
        auto* dst = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            // For a straight 0x80FF0000, a is 128 and r becomes 255 * 128 / 255 = 128, stored as
            // 0x80800000.
            uint32_t p = src[x];
            uint32_t a = p >> 24;
            // cairo keeps colours premultiplied by alpha.
            uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255,
                     b = (p & 0xFF) * a / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo->surfaceMarkDirty(s);
    cairo_status_t st = cairo->writeToPng(s, path.c_str());
    // Destroyed before the status is looked at, so success and failure both release it.
    cairo->surfaceDestroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        Log::Error("Cannot write " + path + ": " + cairo->statusText(st));
        return false;
    }
    return true;
}

std::optional<PngFile::Image> PngFile::Load(const std::string& path) {
    const CairoLibrary* cairo = Cairo();
    if (!cairo) return std::nullopt;
    cairo_surface_t* s = cairo->surfaceFromPng(path.c_str());
    // A missing file and an unreadable one both end here without a log line, unlike a failure in
    // Save.
    if (cairo->surfaceStatus(s) != CAIRO_STATUS_SUCCESS) {
        cairo->surfaceDestroy(s);
        return std::nullopt;
    }
    cairo_surface_t* argb = s;
    if (cairo->surfaceFormat(s) != CAIRO_FORMAT_ARGB32) {
        // RGB24 and others: draw onto an ARGB32 surface.
        argb = cairo->surfaceCreate(CAIRO_FORMAT_ARGB32, cairo->surfaceWidth(s),
                                    cairo->surfaceHeight(s));
        // Painting one surface onto the other lets cairo convert the format; argb then takes over
        // as the surface to read and destroy.
        cairo_t* cr = cairo->create(argb);
        cairo->setSourceSurface(cr, s, 0, 0);
        cairo->paint(cr);
        cairo->destroy(cr);
        cairo->surfaceDestroy(s);
    }
    cairo->surfaceFlush(argb);
    Image img;
    img.width = cairo->surfaceWidth(argb);
    img.height = cairo->surfaceHeight(argb);
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    const unsigned char* data = cairo->surfaceData(argb);
    int stride = cairo->surfaceStride(argb);
    for (int y = 0; y < img.height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < img.width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Alpha 0 would divide by zero and 255 needs no change. The divisions drop fractions,
            // so a round trip can lose a little: a red of 100 at alpha 128 is saved as 50 and
            // loads as 99.
            if (a > 0 && a < 255) {
                r = r * 255 / a;
                g = g * 255 / a;
                b = b * 255 / a;
            }
            img.pixels[size_t(y) * size_t(img.width) + size_t(x)] =
                (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo->surfaceDestroy(argb);
    return img;
}

}  // namespace engine
