/*
 * Keeps a list of keys ordered by time and interpolates a factor from it. Evaluate relies on that
 * order, which SetKeys gets by sorting and Read by checking the authored points.
 */
#include "game/treatment/CameraMotionHelper.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace game::treatment {

ENGINE_REGISTER_COMPONENT(CameraMotionHelper);

void CameraMotionHelper::SetKeys(std::vector<Key> keys) {
    // The stable sort leaves keys of equal time in the order they were given.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    curve = std::move(keys);
}

void CameraMotionHelper::Read(const engine::Settings& s) {
    std::vector<engine::Vector3> points;
    if (!s.Get("curve", points)) return;
    std::vector<Key> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0 && points[i].x <= points[i - 1].x) s.Fail("keys must rise in share", "curve");
        keys.push_back({points[i].x, points[i].y});
    }
    curve = std::move(keys);
}

// Slope across the two neighbours, or one-sided at either end. With keys (0, 0.4), (0.5, 1), (1,
// 0.5) the middle slope is 0.1 and the first 1.2. A zero time gap gives 0 instead of a division by
// zero.
float CameraMotionHelper::Slope(size_t i) const {
    size_t lo = i > 0 ? i - 1 : i;
    size_t hi = i + 1 < curve.size() ? i + 1 : i;
    float dt = curve[hi].time - curve[lo].time;
    return dt > 0 ? (curve[hi].value - curve[lo].value) / dt : 0.0f;
}

float CameraMotionHelper::Evaluate(float t) const {
    if (curve.empty()) return 1.0f;
    if (t <= curve.front().time) return curve.front().value;
    if (t >= curve.back().time) return curve.back().value;
    // The loop ends because t is below the last time, and a.time < t <= b.time keeps span above
    // zero even with duplicate times.
    size_t i = 1;
    while (curve[i].time < t) ++i;
    const Key& a = curve[i - 1];
    const Key& b = curve[i];
    float span = b.time - a.time;
    float u = (t - a.time) / span;
    float u2 = u * u, u3 = u2 * u;
    // Cubic Hermite between the two keys.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * Slope(i - 1) +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * Slope(i);
}

}  // namespace game::treatment
