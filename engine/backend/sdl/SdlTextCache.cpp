/*
 * Renders strings to textures and keeps them for later frames. Get looks for a finished texture
 * first; on a miss it asks Font for the size, which starts SDL2_ttf through StartTtf when no font
 * of that size is open yet. The loaded library is shared by the whole process, while fonts,
 * textures and the started state belong to one cache. A returned texture stays the cache's own and
 * may be destroyed by the next Get, so it has to be drawn before another text is asked for.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include <filesystem>

#include "engine/backend/sdl/SharedLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// SDL2_ttf, opened by the first text cache (the window's or the pictures'): a run that draws
// nothing never loads it or the font libraries behind it.
struct TtfLibrary {
    std::unique_ptr<SharedLibrary> lib;
    std::string error;  // why it could not be opened, empty when it was
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontWrappedAlign) setWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended) renderBlended = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderBlendedWrapped = nullptr;

    TtfLibrary() {
        lib = SharedLibrary::Open({"libSDL2_ttf-2.0.so.0"}, &error);
        if (!lib) return;
        // The chain stops at the first function that is missing, so error names that one.
        bool ok = lib->Bind(init, "TTF_Init", &error) && lib->Bind(quit, "TTF_Quit", &error) &&
                  lib->Bind(openFont, "TTF_OpenFont", &error) &&
                  lib->Bind(closeFont, "TTF_CloseFont", &error) &&
                  lib->Bind(setWrappedAlign, "TTF_SetFontWrappedAlign", &error) &&
                  lib->Bind(renderBlended, "TTF_RenderUTF8_Blended", &error) &&
                  lib->Bind(renderBlendedWrapped, "TTF_RenderUTF8_Blended_Wrapped", &error);
        // A library lacking one function counts as not loaded, so a non-null lib means that every
        // pointer above can be called.
        if (!ok) lib.reset();
    }
};

const TtfLibrary& Ttf() {
    static const TtfLibrary ttf;
    return ttf;
}

}  // namespace

const char* SdlTextCache::FontPath() {
    static const char* bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::error_code ec;
    // The error_code form keeps a failed check from throwing. The regular face is returned
    // unchecked, so its absence only shows when the font is opened.
    return std::filesystem::exists(bold, ec) ? bold : regular;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

bool SdlTextCache::StartTtf() {
    // Either flag settles the matter, so a failed load or start is neither tried nor logged again.
    if (ttfStarted_ || fontMissing_) return ttfStarted_;
    const TtfLibrary& ttf = Ttf();
    if (!ttf.lib) {
        fontMissing_ = true;
        Log::Warning("Texts are not drawn: " + ttf.error);
    } else if (ttf.init() == 0) {
        ttfStarted_ = true;
    } else {
        fontMissing_ = true;
        // TTF_GetError is a macro for SDL_GetError, which is why it is not among the functions
        // looked up.
        Log::Warning(std::string("Texts are not drawn: ") + TTF_GetError());
    }
    return ttfStarted_;
}

// Has to run while the SDL renderer still exists, since the textures belong to it. Fonts are
// closed before quit, and quit is skipped when this cache never started the library; SDL2_ttf
// counts its starts, so other caches keep working.
SdlTextCache::~SdlTextCache() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t);
    if (!ttfStarted_) return;
    for (auto& [k, f] : fonts_) Ttf().closeFont(f);
    Ttf().quit();
}

TTF_Font* SdlTextCache::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    if (!StartTtf()) return nullptr;
    TTF_Font* f = Ttf().openFont(FontPath(), pixels);
    if (!f) {
        fontMissing_ = true;
        Log::Warning(std::string("Texts are not drawn: ") + TTF_GetError());
        return nullptr;
    }
    fonts_[pixels] = f;
    return f;
}

SDL_Texture* SdlTextCache::Get(const std::string& text, int pixels, int wrapWidth, Align align) {
    if (text.empty() || pixels < 1) return nullptr;
    // The colour is not part of the key, because the glyphs are white and tinted when drawn.
    // Alignment is, as it changes where wrapped lines sit.
    auto key = std::make_tuple(text, pixels, wrapWidth, int(align));
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    TTF_Font* font = Font(pixels);
    if (!font) return nullptr;
    // Checked only on a miss: with 256 texts held, the next new one empties the map and is then
    // stored alone. Fonts are kept.
    if (texts_.size() >= kMaxTexts) {
        for (auto& [k, t] : texts_) SDL_DestroyTexture(t);
        texts_.clear();
    }
    const TtfLibrary& ttf = Ttf();
    // The alignment is a setting of the font, which all texts of this size share, so it is set
    // before each rendering.
    ttf.setWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                              : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrapWidth > 0
                         ? ttf.renderBlendedWrapped(font, text.c_str(), white, Uint32(wrapWidth))
                         : ttf.renderBlended(font, text.c_str(), white);
    // A failure is not stored, so the next Get for the same text tries again.
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    texts_.emplace(std::move(key), t);
    return t;
}

}  // namespace engine
