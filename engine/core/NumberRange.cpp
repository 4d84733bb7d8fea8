/*
 * Maps a field's name to the limits its number must keep and words the refusal when it doesn't.
 * ForKey picks the range from one static table, then Refuse tests a value against it and returns
 * the message for the caller to report.
 */
#include "engine/core/NumberRange.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr NumberRange kPosition{-1e4, 1e4, "a position or size"};
constexpr NumberRange kScale{-1e3, 1e3, "a scale"};
constexpr NumberRange kAngle{-3600, 3600, "an angle in degrees"};
constexpr NumberRange kTime{0, 1e4, "a time in seconds"};
constexpr NumberRange kSpeed{0, 1e4, "a speed"};
// How many of something are made at once (memory is set aside for all of them).
constexpr NumberRange kCount{0, 1e5, "a count"};
// Anything a float holds.
constexpr NumberRange kFinite{-FLT_MAX, FLT_MAX, nullptr};

// Names match exactly, case included. For an array field such as "points" the range applies to
// each number in it.
const std::pair<std::string_view, const NumberRange*> kKeys[] = {
    {"position", &kPosition},   {"my_position", &kPosition},
    {"offset", &kPosition},     {"points", &kPosition},
    {"size", &kPosition},       {"radius", &kPosition},
    {"length", &kPosition},     {"orthographicSize", &kPosition},
    {"fontSize", &kPosition},   {"scale", &kScale},
    {"m_scalePress", &kScale},  {"rotation", &kAngle},
    {"angle", &kAngle},         {"duration", &kTime},
    {"delay", &kTime},          {"lifetime", &kTime},
    {"updateInterval", &kTime}, {"CountDownTime", &kTime},
    {"speed", &kSpeed},         {"rate", &kSpeed},
    {"maxParticles", &kCount},  {"burst", &kCount},
    {"playArea", &kPosition},
};

}  // namespace

NumberRange NumberRange::ForKey(std::string_view key) {
    for (auto& [name, range] : kKeys)
        if (name == key) return *range;
    return kFinite;
}

std::optional<std::string> NumberRange::Refuse(double v) const {
    // This must come first: NaN compares false with both limits and would pass the range test
    // below.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return "expected a finite number";
    // Both limits are allowed. For "speed", 10000 passes and -1 gives "expected a speed from 0 to
    // 10000, got -1".
    if (v < lo || v > hi)
        return Str("expected ", what ? what : "a number", " from ", lo, " to ", hi, ", got ", v);
    return std::nullopt;
}

}  // namespace engine
