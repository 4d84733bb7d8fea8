/*
 * Defines the SDL functions the engine calls under SDL's own names and passes each call on to an
 * SDL2 library opened at run time. At start-up each forwarder puts its function's name on the
 * Forwarded list. The first SDL call makes Library open SDL2 and hold it against that list and the
 * oldest version allowed; after that each forwarder keeps the address it looked up. If the library
 * is refused, Function returns null, the forwarders give their failure values and SDL_GetError
 * gives the reason. Listing must be over before the first SDL call, since the check runs once.
 */
#include "engine/backend/sdl/SdlLibrary.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/backend/sdl/SharedLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The SDL functions the engine calls (each forwarder below adds its name at start-up).
std::vector<const char*>& Forwarded() {
    // Built on first use, so it exists when the first listing reaches it. The bare pointers stay
    // valid because the names are string literals, made by #name.
    static std::vector<const char*> names;
    return names;
}

// The oldest SDL2 that has every function the engine calls (texture scale modes).
constexpr int kOldestVersion = SDL_VERSIONNUM(2, 0, 12);

// Why the opened library is not an SDL2 the game can use (empty when it is): an SDL of
// another major version, one older than the functions the game calls, or a library that
// lacks one of them.
std::string Incompatible(const SharedLibrary& lib) {
    std::string why;
    void (*getVersion)(SDL_version*) = nullptr;
    // Bound from lib directly: calling a forwarder anywhere in this check would enter Library
    // again while its static is still being built.
    if (!lib.Bind(getVersion, "SDL_GetVersion", &why)) return why + ": not an SDL2 library";
    SDL_version v{};
    getVersion(&v);
    const std::string version = Str(int(v.major), ".", int(v.minor), ".", int(v.patch));
    // The major version is ruled out first, because an SDL 3 would pass the comparison below,
    // which only sets a lower bound. There 2.0.10 is refused, while 2.0.12 and 2.26.5 pass.
    if (v.major != 2) return Str(lib.name(), " is SDL ", version, ", the game needs SDL 2");
    if (SDL_VERSIONNUM(v.major, v.minor, v.patch) < kOldestVersion)
        return Str(lib.name(), " is SDL ", version, ", the game needs 2.0.12 or later");
    // One missing function refuses the whole library now, instead of leaving a single forwarder to
    // fail in the middle of a game. The address found is dropped; each forwarder looks up its own
    // later.
    for (const char* name : Forwarded()) {
        void* fn = nullptr;
        if (!lib.Bind(fn, name, &why)) return Str(why, " (SDL ", version, ")");
    }
    return {};
}

// Once built, either lib is set and error is empty, or lib is null and error holds the reason.
struct Sdl {
    std::unique_ptr<SharedLibrary> lib;
    std::string error;
    Sdl() {
        lib = SharedLibrary::Open({"libSDL2-2.0.so.0"}, &error);
        if (!lib) return;
        error = Incompatible(*lib);
        // An SDL the game cannot use is no SDL: every call then fails and tells why.
        if (!error.empty()) lib.reset();
    }
};

// Opened by the first SDL call, whichever thread makes it.
const Sdl& Library() {
    // C++ builds a local static once and makes other threads wait for it, so no lock is needed. A
    // failure is kept as well: SDL2 is not tried again during the run.
    static const Sdl sdl;
    return sdl;
}

}  // namespace

// Null when no usable SDL2 was opened, which the forwarders take as their sign to fail. Bind is
// asked for no reason here, since Incompatible has already bound the listed names once.
void* SdlLibrary::Function(const char* name) {
    const Sdl& sdl = Library();
    if (!sdl.lib) return nullptr;
    void* fn = nullptr;
    sdl.lib->Bind(fn, name, nullptr);
    return fn;
}

// Opens the library itself if no SDL call has yet. The text is empty when SDL2 is usable and lives
// as long as Library's static.
const std::string& SdlLibrary::error() {
    return Library().error;
}

}  // namespace engine

namespace engine {
namespace {
// Lists a forwarded function (at start-up, before any SDL call opens the library).
bool SdlForwarded(const char* name) {
    Forwarded().push_back(name);
    // The value carries no meaning; a result is needed so that the call can initialise a static
    // variable, which makes it run at start-up.
    return true;
}
}  // namespace
}  // namespace engine

// Each SDL function the engine uses, forwarded to SDL2's own (looked up once, on its first
// call). Without SDL2 a function returns its failure value and does nothing.
#define SDL_FORWARD(ret, name, params, args, fail)                                  \
    [[maybe_unused]] static const bool name##_listed = engine::SdlForwarded(#name); \
    extern "C" ret name params {                                                    \
        static const auto real =                                                    \
            reinterpret_cast<decltype(&name)>(engine::SdlLibrary::Function(#name)); \
        return real ? real args : fail;                                             \
    }
// For functions without a result, which have no failure value to give. The pointer's type comes
// from SDL's header through decltype, and args brings its own parentheses, so "real args" becomes
// a call such as real(texture). Without SDL2, output parameters stay untouched: after
// SDL_GetWindowSize, w and h still hold the caller's values.
#define SDL_FORWARD_VOID(name, params, args)                                        \
    [[maybe_unused]] static const bool name##_listed = engine::SdlForwarded(#name); \
    extern "C" void name params {                                                   \
        static const auto real =                                                    \
            reinterpret_cast<decltype(&name)>(engine::SdlLibrary::Function(#name)); \
        if (real) real args;                                                        \
    }

// The reason SDL2 could not be loaded, or SDL's own last error.
extern "C" const char* SDL_GetError(void) {
    // Falling back to the loading error lets callers log one text in either case: without SDL2, a
    // message that appends SDL_GetError ends with the reason the library was refused.
    static const auto real =
        reinterpret_cast<decltype(&SDL_GetError)>(engine::SdlLibrary::Function("SDL_GetError"));
    return real ? real() : engine::SdlLibrary::error().c_str();
}

// The last argument is what a caller gets without SDL2: -1 for a status, null for a created
// object, 0 from SDL_PollEvent so that an event loop ends. SDL_GetPerformanceFrequency gives 1, so
// dividing the counter's 0 by it yields 0 and not a division by zero. Adding a line here also
// tightens Incompatible: an SDL2 that lacks the new function is refused, whatever its version.
SDL_FORWARD(int, SDL_BuildAudioCVT,
            (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
             SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
            (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate), -1)
SDL_FORWARD(int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt), -1)
SDL_FORWARD(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
            (Uint32 flags, int width, int height, int depth, Uint32 format),
            (flags, width, height, depth, format), nullptr)
SDL_FORWARD(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
            (window, index, flags), nullptr)
SDL_FORWARD(SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface), nullptr)
SDL_FORWARD(SDL_Texture*, SDL_CreateTexture,
            (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
            (renderer, format, access, w, h), nullptr)
SDL_FORWARD(SDL_Texture*, SDL_CreateTextureFromSurface,
            (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface), nullptr)
SDL_FORWARD(SDL_Window*, SDL_CreateWindow,
            (const char* title, int x, int y, int w, int h, Uint32 flags),
            (title, x, y, w, h, flags), nullptr)
SDL_FORWARD_VOID(SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
SDL_FORWARD_VOID(SDL_DestroyTexture, (SDL_Texture * texture), (texture))
SDL_FORWARD_VOID(SDL_DestroyWindow, (SDL_Window * window), (window))
SDL_FORWARD_VOID(SDL_FreeSurface, (SDL_Surface * surface), (surface))
SDL_FORWARD(const char*, SDL_GetCurrentVideoDriver, (), (), nullptr)
SDL_FORWARD(Uint64, SDL_GetPerformanceCounter, (), (), 0)
SDL_FORWARD(Uint64, SDL_GetPerformanceFrequency, (), (), 1)
SDL_FORWARD(int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info),
            (renderer, info), -1)
SDL_FORWARD(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
            (renderer, w, h), -1)
SDL_FORWARD(int, SDL_GetWindowDisplayMode, (SDL_Window * window, SDL_DisplayMode* mode),
            (window, mode), -1)
SDL_FORWARD(Uint32, SDL_GetWindowID, (SDL_Window * window), (window), 0)
SDL_FORWARD_VOID(SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
SDL_FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
SDL_FORWARD(int, SDL_LockSurface, (SDL_Surface * surface), (surface), -1)
SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event), 0)
SDL_FORWARD(int, SDL_PushEvent, (SDL_Event * event), (event), -1)
SDL_FORWARD(int, SDL_QueryTexture,
            (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
            (texture, format, access, w, h), -1)
SDL_FORWARD_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
SDL_FORWARD(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
SDL_FORWARD(int, SDL_RenderCopy,
            (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
             const SDL_Rect* dstrect),
            (renderer, texture, srcrect, dstrect), -1)
SDL_FORWARD(int, SDL_RenderCopyEx,
            (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
             const SDL_Rect* dstrect, const double angle, const SDL_Point* center,
             const SDL_RendererFlip flip),
            (renderer, texture, srcrect, dstrect, angle, center, flip), -1)
SDL_FORWARD(int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
            (renderer, rect), -1)
SDL_FORWARD(int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer), -1)
SDL_FORWARD_VOID(SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
SDL_FORWARD(int, SDL_RenderReadPixels,
            (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
            (renderer, rect, format, pixels, pitch), -1)
SDL_FORWARD(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
            (renderer, rect), -1)
SDL_FORWARD(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode blendMode),
            (renderer, blendMode), -1)
SDL_FORWARD(int, SDL_SetRenderDrawColor,
            (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a),
            -1)
SDL_FORWARD(int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha), -1)
SDL_FORWARD(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode),
            (texture, blendMode), -1)
SDL_FORWARD(int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),
            (texture, r, g, b), -1)
SDL_FORWARD(int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode scaleMode),
            (texture, scaleMode), -1)
SDL_FORWARD(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags), -1)
SDL_FORWARD_VOID(SDL_SetWindowMinimumSize, (SDL_Window * window, int min_w, int min_h),
                 (window, min_w, min_h))
SDL_FORWARD_VOID(SDL_SetWindowPosition, (SDL_Window * window, int x, int y), (window, x, y))
SDL_FORWARD_VOID(SDL_UnlockSurface, (SDL_Surface * surface), (surface))
SDL_FORWARD(int, SDL_UpdateTexture,
            (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
            (texture, rect, pixels, pitch), -1)
SDL_FORWARD(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout), 0)
