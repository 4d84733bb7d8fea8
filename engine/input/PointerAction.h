#pragma once
// One step of the primary pointer, as input sources deliver it: a press, a move or a
// release at a position in screen pixels (origin bottom-left) or in scene units (turned into
// pixels through the main camera when it is applied). A scripted action waits for a frame
// number or a game time; with neither it applies in the next input phase.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class PointerActionKind { Press, Move, Release };
enum class PointerSpace { Screen, Scene };

struct PointerAction {
    PointerActionKind kind = PointerActionKind::Move;
    Vector2 position;
    PointerSpace space = PointerSpace::Screen;
    int64_t atFrame = -1;   // due in the input phase of this frame (World frame count)
    double atSeconds = -1;  // due in the first frame whose game time has reached this

    static PointerAction Press(Vector2 p, PointerSpace s = PointerSpace::Screen) {
        return {PointerActionKind::Press, p, s};
    }
    static PointerAction Move(Vector2 p, PointerSpace s = PointerSpace::Screen) {
        return {PointerActionKind::Move, p, s};
    }
    static PointerAction Release(Vector2 p, PointerSpace s = PointerSpace::Screen) {
        return {PointerActionKind::Release, p, s};
    }
    PointerAction AtFrame(int64_t f) const {
        PointerAction a = *this;
        a.atFrame = f;
        return a;
    }
    PointerAction AtSeconds(double t) const {
        PointerAction a = *this;
        a.atSeconds = t;
        return a;
    }
};

}  // namespace engine
