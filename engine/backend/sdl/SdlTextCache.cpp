#include "engine/backend/sdl/SdlTextCache.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

const char* SdlTextCache::FontPath() {
    static const char* bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::error_code ec;
    return std::filesystem::exists(bold, ec) ? bold : regular;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        fontMissing_ = true;
        Log::Warning(std::string("Texts are not drawn: ") + TTF_GetError());
    }
}

SdlTextCache::~SdlTextCache() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlTextCache::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    if (fontMissing_) return nullptr;
    TTF_Font* f = TTF_OpenFont(FontPath(), pixels);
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
    auto key = std::make_tuple(text, pixels, wrapWidth, int(align));
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    TTF_Font* font = Font(pixels);
    if (!font) return nullptr;
    if (texts_.size() >= kMaxTexts) {
        for (auto& [k, t] : texts_) SDL_DestroyTexture(t);
        texts_.clear();
    }
    TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s =
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrapWidth))
                      : TTF_RenderUTF8_Blended(font, text.c_str(), white);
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
