#pragma once
// How each clip is made. Sounds: one row per slot that has a clip, in slot order: the slot
// number (its path and use are in SoundTable.h), its loudness category and the function
// that renders it. Music: one style per track of kMusicTracks, in the same order. Every
// render is deterministic: noise and melodies come from fixed seeds.

#include <vector>

#include "tools/synth/Clip.h"
#include "tools/synth/Loudness.h"
#include "tools/synth/Song.h"

namespace synth {

struct SoundRecipe {
    int slot;
    Loudness loudness;
    Clip (*render)();
};

const std::vector<SoundRecipe>& SoundRecipes();

// Keys and tempos differ from track to track: F, G, D, B flat and A major.
const std::array<SongStyle, 5>& MusicStyles();

}  // namespace synth
