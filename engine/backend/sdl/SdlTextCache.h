#pragma once
// Text textures of one SDL renderer through SDL2_ttf with DejaVu Sans Bold (DejaVu Sans when
// the bold face is absent): one font per pixel size and one white texture per string, size
// and wrap width, tinted when drawn. The cache is emptied when it grows past kMaxTexts (a
// countdown makes a new string every second). SDL2_ttf is loaded and started with the first
// text drawn.

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

class SdlTextCache {
  public:
    static constexpr size_t kMaxTexts = 256;
    static const char* FontPath();

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    enum class Align { Left, Center, Right };
    // The texture of a string at a pixel size, wrapped at wrapWidth pixels (0: no wrap) with
    // its lines aligned; null when no font could be opened (warned once) or the string is
    // empty.
    SDL_Texture* Get(const std::string& text, int pixels, int wrapWidth, Align align);
    // False once a text could not be drawn for want of SDL2_ttf or the font.
    bool hasFont() const { return !fontMissing_; }

  private:
    bool StartTtf();  // false (warned once) when SDL2_ttf cannot be loaded or started
    TTF_Font* Font(int pixels);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    bool fontMissing_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, int>, SDL_Texture*> texts_;
};

}  // namespace engine
