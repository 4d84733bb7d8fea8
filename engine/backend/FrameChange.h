#pragma once
// Whether a window frame needs drawing again. A picture is a function of the frame's draw
// commands, its size and viewport, and the textures behind the commands; when none of those
// changed since the last drawn frame, the window still shows that frame and drawing it again
// would only cost. Anything unsure counts as a change: the textures still being made (on the
// worker, going up band by band), a last frame that lacked a picture, the window asking for
// a fresh picture (exposed, a screenshot to take), the first frame.

#include <cstdint>

#include "engine/backend/Renderer.h"

namespace engine {

class FrameChange {
  public:
    // What the textures behind a frame look like: a count that moves with every texture
    // made, replaced or freed, and whether all asked for are made and the last frame had
    // every picture it drew.
    struct Textures {
        uint64_t changes = 0;
        bool settled = true;
    };

    // True when this frame must be drawn (it is then remembered as the one on screen).
    bool NeedsDraw(const RenderFrame& frame, Textures textures);
    // The next frame is drawn whatever it holds.
    void Invalidate() { valid_ = false; }

  private:
    bool valid_ = false;
    RenderFrame last_;
    uint64_t changes_ = 0;
};

}  // namespace engine
