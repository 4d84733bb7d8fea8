/*
 * Plays pointer actions from a single queue: Tap and Drag append to it, and Poll takes from its
 * front what is due.
 */
#include "engine/input/ScriptedPointerSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

void ScriptedPointerSource::Tap(Vector2 p, PointerSpace s) {
    Push(PointerAction::Press(p, s));
    Push(PointerAction::Release(p, s));
}

void ScriptedPointerSource::Drag(Vector2 from, Vector2 to, int moves, int64_t startFrame,
                                 PointerSpace s) {
    Push(PointerAction::Press(from, s).AtFrame(startFrame));
    // Four moves from x = 0 to 100 starting in frame 10 give 25, 50, 75 and 100 in frames 11 to
    // 14, with the release in 15. With no moves the release comes in frame 11.
    for (int i = 1; i <= moves; ++i) {
        float t = float(i) / float(moves);
        Push(PointerAction::Move(from + (to - from) * t, s).AtFrame(startFrame + i));
    }
    Push(PointerAction::Release(to, s).AtFrame(startFrame + std::max(moves, 0) + 1));
}

void ScriptedPointerSource::Poll(const World& world, std::vector<PointerAction>& due) {
    const TimeState& t = world.time();
    while (!queue_.empty()) {
        const PointerAction& a = queue_.front();
        // An action whose frame has already passed is still played, not dropped.
        if (a.atFrame >= 0 && int64_t(t.frameCount) < a.atFrame) break;
        if (a.atSeconds >= 0 && t.timeUs < std::llround(a.atSeconds * 1e6)) break;
        due.push_back(a);
        queue_.pop_front();
    }
}

}  // namespace engine
