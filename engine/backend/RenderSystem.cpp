/*
 * Joins a world to a renderer; SetTargetSize keeps the letterboxed viewport, the world's screen
 * and its canvas at one size, which BuildFrame then draws with.
 */
#include "engine/backend/RenderSystem.h"

#include "engine/core/World.h"

#include "engine/input/Screen.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

RenderSystem::RenderSystem(World& world, ImageCatalog& catalog, Renderer* renderer)
    : world_(world), builder_(catalog), renderer_(renderer) {
    world_.AddSystem(this);
    SetTargetSize(width_, height_);
}

RenderSystem::~RenderSystem() {
    world_.RemoveSystem(this);
}

void RenderSystem::SetTargetSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
    viewport_ = Viewport::Letterbox(width_, height_);
    // Both services get the viewport's size, not the target's: a 2000 x 1000 target gives them
    // 1778 x 1000, with the bars left out.
    world_.Service<Screen>().SetSize(viewport_.w, viewport_.h);
    world_.Service<CanvasSystem>().SetScreenSize({float(viewport_.w), float(viewport_.h)});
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
