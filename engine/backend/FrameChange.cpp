#include "engine/backend/FrameChange.h"

namespace engine {

bool FrameChange::NeedsDraw(const RenderFrame& frame, Textures textures) {
    const bool same = valid_ && textures.settled && textures.changes == changes_ &&
                      frame.width == last_.width && frame.height == last_.height &&
                      frame.viewport == last_.viewport && frame.commands == last_.commands;
    if (same) return false;
    last_.width = frame.width;
    last_.height = frame.height;
    last_.viewport = frame.viewport;
    last_.commands = frame.commands;
    changes_ = textures.changes;
    // A frame drawn while its textures are still coming is no picture to keep.
    valid_ = textures.settled;
    return true;
}

}  // namespace engine
