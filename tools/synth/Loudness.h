#pragma once
// Loudness levelling: every clip of a category is brought to the category's RMS level, but
// never above the peak ceiling of -1 dBFS, so sounds of one kind are heard equally loud and
// none clips when it is written as 16-bit.

#include "tools/synth/Clip.h"

namespace synth {

enum class Loudness {
    Click,  // pick-up, put-down and button clicks
    Cue,    // chimes, pings, sparkles, alerts
    Foley,  // door, chair, tables, trays, squirts and other action sounds
    Work,   // working sounds of tools, heard for long stretches
    Voice,  // the animals' mouths and sighs
    Music,  // the background loops
};

inline constexpr float kPeakCeiling = 0.8913f;  // -1 dBFS

// The RMS level (linear, full scale 1) a category is levelled to.
float TargetRms(Loudness category);

// Scales `clip` to the category's level, limited by the peak ceiling. A silent clip stays
// silent.
void Normalise(Clip& clip, Loudness category);

}  // namespace synth
