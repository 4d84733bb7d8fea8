/*
 * Turns linear progress into eased progress with one closed formula per curve, and finds a curve
 * by its authored name in a small constant table. Nothing is kept between calls, so the same input
 * gives the same result; a tween step multiplies the distance from start to end by the value
 * returned here.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr float kBack = 1.70158f;  // the usual back overshoot constant
}

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5: 2 * 0.25 and 1 - 2 * 0.25.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            if (t >= 1.0f) return 1.0f;
            float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::OutExpo:
            // The power alone is still about 0.001 at t = 1, so the end is returned as an exact 1.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    struct Entry {
        std::string_view name;
        Ease ease;
    };
    static constexpr Entry kEases[] = {
        {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack},
        {"OutExpo", Ease::OutExpo},
    };
    for (const Entry& e : kEases)
        if (e.name == name) return e.ease;
    return std::nullopt;
}

}  // namespace engine
