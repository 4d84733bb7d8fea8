/*
 * Turns a frame's command list into SDL calls. Draw first decides whether the frame needs drawing,
 * then clears the target, clips to the viewport and hands each command to the method for its kind,
 * so later commands cover earlier ones. Images and texts come as textures from the two caches and
 * are tinted just before they are copied, while fills go straight to the renderer. The result
 * stays in SDL's back buffer until the window presents it.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <cmath>

namespace engine {

namespace {

// Clamping comes first because a value outside 0 to 1 would wrap around in eight bits; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) {
    return Uint8(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SDL_Rect Snap(float x, float y, float w, float h) {
    int left = int(std::lround(x)), top = int(std::lround(y));
    int right = int(std::lround(x + w)), bottom = int(std::lround(y + h));
    return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, ImageCatalog& catalog)
    : renderer_(renderer), images_(renderer, catalog), texts_(renderer) {}

void SdlRenderer::Draw(const RenderFrame& frame) {
    drew_ = !skipUnchanged_ ||
            change_.NeedsDraw(frame, FrameChange::Textures{images_.changes(), images_.settled()});
    // Leaves before BeginFrame, so the image cache sees its begin and end calls only in pairs,
    // around frames that are really drawn.
    if (!drew_) return;
    ++drawnFrames_;
    images_.BeginFrame(frame.viewport);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
    SDL_RenderClear(renderer_);
    const Viewport& v = frame.viewport;
    SDL_Rect clip{v.x, v.y, v.w, v.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const DrawCommand& c : frame.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Image:
                DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c);
                break;
            case DrawCommand::Kind::Fill:
                DrawFill(c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    images_.EndFrame();
}

void SdlRenderer::DrawImage(const DrawCommand& c) {
    SDL_Texture* t = images_.Get(c.image, c.rasterScale);
    if (!t) return;
    // The tint is stored in the cached texture, which several commands may share, so it is set
    // before every copy.
    SDL_SetTextureColorMod(t, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
    SDL_SetTextureAlphaMod(t, Byte(c.color.a));
    // Whole pixels: crisp edges, and the GPU and the software renderer place alike.
    SDL_Rect dst = Snap(c.x - c.w * 0.5f, c.y - c.h * 0.5f, c.w, c.h);
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.fill < 1.0f) {
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        // Only the left part of the texture is copied, yet it covers the whole of dst: a texture
        // 200 wide at fill 0.25 supplies its first 50 columns.
        SDL_Rect src{0, 0, std::max(1, int(std::lround(float(tw) * c.fill))), th};
        // The null centre makes SDL turn the picture around the middle of dst, in line with c.x
        // and c.y being its centre.
        SDL_RenderCopyEx(renderer_, t, &src, &dst, double(c.angle), nullptr,
                         SDL_RendererFlip(flip));
        return;
    }
    if (c.angle == 0 && flip == 0)
        SDL_RenderCopy(renderer_, t, nullptr, &dst);
    else
        SDL_RenderCopyEx(renderer_, t, nullptr, &dst, double(c.angle), nullptr,
                         SDL_RendererFlip(flip));
}

void SdlRenderer::DrawText(const DrawCommand& c) {
    int column = 0, row = 0;  // 0 left/top, 1 centre, 2 right/bottom
    switch (c.alignment) {
        case TextAnchor::UpperLeft:
            break;
        case TextAnchor::UpperCenter:
            column = 1;
            break;
        case TextAnchor::UpperRight:
            column = 2;
            break;
        case TextAnchor::MiddleLeft:
            row = 1;
            break;
        case TextAnchor::MiddleCenter:
            column = row = 1;
            break;
        case TextAnchor::MiddleRight:
            column = 2, row = 1;
            break;
        case TextAnchor::LowerLeft:
            row = 2;
            break;
        case TextAnchor::LowerCenter:
            column = 1, row = 2;
            break;
        case TextAnchor::LowerRight:
            column = row = 2;
            break;
    }
    // At least 1, because the text cache takes 0 as no wrapping at all.
    int wrap = std::max(1, int(std::floor(c.w)));
    // The cast relies on Align listing Left, Center and Right in the same order as column's 0, 1
    // and 2.
    SDL_Texture* t = texts_.Get(c.text, c.fontPixels, wrap, SdlTextCache::Align(column));
    if (!t) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // Here c.x and c.y are the box's top left corner. Half the spare room is taken column times: a
    // text 80 wide in a box 200 wide at x 100 lands at 100, 160 or 220.
    float x = c.x + (c.w - float(tw)) * 0.5f * float(column);
    float y = c.y + (c.h - float(th)) * 0.5f * float(row);
    SDL_SetTextureColorMod(t, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
    SDL_SetTextureAlphaMod(t, Byte(c.color.a));
    SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), tw, th};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

void SdlRenderer::DrawFill(const DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b),
                           Byte(c.color.a));
    SDL_Rect r = Snap(c.x, c.y, c.w, c.h);
    SDL_RenderFillRect(renderer_, &r);
}

}  // namespace engine
