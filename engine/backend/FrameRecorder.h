#pragma once
// A renderer without pixels: it keeps the last frame it was given, for tests and tools that
// check what would be drawn.

#include "engine/backend/Renderer.h"

namespace engine {

class FrameRecorder : public Renderer {
  public:
    void Draw(const RenderFrame& frame) override {
        last_ = frame;
        ++frames_;
    }
    const RenderFrame& last() const { return last_; }
    int framesDrawn() const { return frames_; }

  private:
    RenderFrame last_;
    int frames_ = 0;
};

}  // namespace engine
