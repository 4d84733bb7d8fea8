/*
 * Levels a clip with one gain: the smaller of the gain that reaches the category's RMS and the
 * gain that lifts the peak to the ceiling.
 */
#include "tools/synth/Loudness.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}
}  // namespace

float TargetRms(Loudness category) {
    switch (category) {
        case Loudness::Click:
            return FromDb(-20.0f);
        case Loudness::Cue:
            return FromDb(-19.0f);
        case Loudness::Foley:
            return FromDb(-19.0f);
        case Loudness::Work:
            return FromDb(-22.0f);
        case Loudness::Voice:
            return FromDb(-18.0f);
        case Loudness::Music:
            return FromDb(-20.0f);
    }
    return FromDb(-20.0f);
}

void Normalise(Clip& clip, Loudness category) {
    const float rms = clip.Rms();
    const float peak = clip.Peak();
    if (rms <= 0.0f || peak <= 0.0f) return;
    // For a Click with RMS 0.1 and peak 0.9 the gains are 1.0 and about 0.99, so the peak decides.
    clip.Scale(std::min(TargetRms(category) / rms, kPeakCeiling / peak));
}

}  // namespace synth
