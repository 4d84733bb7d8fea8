/*
 * Keeps a target size, its letterboxed viewport and the world's screen in step, and turns the
 * world into a frame for the renderer, if there is one.
 */
#include "engine/backend/RenderSystem.h"

#include "engine/core/World.h"

#include "engine/input/Screen.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

RenderSystem::RenderSystem(World& world, ImageCatalog& catalog, Renderer* renderer)
    : world_(world), builder_(catalog), renderer_(renderer) {
    world_.AddSystem(this);
    // Gives the world its screen from the start, at the default 1920 x 1080.
    SetTargetSize(width_, height_);
}

RenderSystem::~RenderSystem() {
    world_.RemoveSystem(this);
}

void RenderSystem::SetTargetSize(int width, int height) {
    // A zero or negative size becomes 1, so 0 x 720 is kept as 1 x 720.
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
    viewport_ = ApplyScreen(world_, width_, height_);
}

Viewport RenderSystem::ApplyScreen(World& world, int width, int height) {
    Viewport v = Viewport::Letterbox(width, height);
    world.Service<Screen>().SetSize(v.w, v.h);
    world.Service<CanvasSystem>().SetScreenSize({float(v.w), float(v.h)});
    return v;
}

RenderFrame RenderSystem::BuildFrame() {
    RenderFrame f;
    f.width = width_;
    f.height = height_;
    f.viewport = viewport_;
    builder_.Append(world_, viewport_, f.commands);
    return f;
}

void RenderSystem::Render() {
    if (renderer_) renderer_->Draw(BuildFrame());
}

}  // namespace engine
