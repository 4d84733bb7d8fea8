#pragma once
// The port a frame is drawn through: a target of width x height pixels, the letterboxed
// viewport the game occupies in it, and the draw commands back to front. The window and the
// off-screen screenshot renderer implement it with SDL; FrameRecorder keeps frames headless.

#include <vector>

#include "engine/backend/DrawCommand.h"
#include "engine/backend/Viewport.h"

namespace engine {

struct RenderFrame {
    int width = 1920, height = 1080;
    Viewport viewport;
    std::vector<DrawCommand> commands;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws the whole frame (bars, then the commands in order) onto the target.
    virtual void Draw(const RenderFrame& frame) = 0;
};

}  // namespace engine
