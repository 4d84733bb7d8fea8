#pragma once
// Easing curves for tweens: map the clamped progress t in [0, 1] to the share of the way from
// the start value to the end value. Every curve gives 0 at t = 0 and exactly 1 at t = 1;
// the back curves leave [0, 1] on the way (in-back dips to about -0.1, out-back overshoots
// to about 1.1).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default when a tween sets no ease
    InOutQuad,
    InBack,
    OutBack,
    OutExpo,
};

// The eased value of t; t is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);
// Ease by its authored name ("Linear", "OutBack", ...); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
