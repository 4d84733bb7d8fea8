// dentist_synth: writes every sound slot and music loop of the game as 16-bit mono WAV
// files under the given resources folder ("<out>/<path>.wav"). Run by the build; the
// output is the same bytes on every run.
//
//   dentist_synth --out <resources folder> [--summary]
//   dentist_synth --summary          (render and print, write nothing)
//
// --summary prints one line per clip: slot or track, duration, peak and RMS level.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/synth/Loudness.h"
#include "tools/synth/SoundRecipes.h"
#include "tools/synth/SoundTable.h"

namespace {

using namespace synth;

float Db(float v) {
    return v > 0.0f ? 20.0f * std::log10(v) : -120.0f;
}

// Every slot with a clip has exactly one recipe, and the empty slots have none.
void CheckRecipesMatchTable() {
    std::set<int> seen;
    for (const SoundRecipe& r : SoundRecipes()) {
        if (r.slot < 0 || r.slot >= kSoundSlotCount)
            throw std::logic_error("recipe for unknown slot " + std::to_string(r.slot));
        if (!seen.insert(r.slot).second)
            throw std::logic_error("two recipes for slot " + std::to_string(r.slot));
        if (kSoundSlots[static_cast<size_t>(r.slot)].use == ClipUse::Empty)
            throw std::logic_error("recipe for empty slot " + std::to_string(r.slot));
    }
    for (const SoundSlot& s : kSoundSlots)
        if (s.use != ClipUse::Empty && !seen.count(s.slot))
            throw std::logic_error("no recipe for slot " + std::to_string(s.slot));
}

void Emit(const Clip& clip, std::string_view label, std::string_view path,
          const std::optional<std::filesystem::path>& out, bool summary) {
    if (out) clip.WriteWav(*out / (std::string(path) + ".wav"));
    if (summary)
        std::printf("%-6s %-42s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n",
                    std::string(label).c_str(), std::string(path).c_str(), clip.Seconds(),
                    Db(clip.Peak()), Db(clip.Rms()));
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> out;
    bool summary = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--summary") {
            summary = true;
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s --out <resources folder> [--summary]\n", argv[0]);
            return 2;
        }
    }
    if (!out && !summary) {
        std::fprintf(stderr, "usage: %s --out <resources folder> [--summary]\n", argv[0]);
        return 2;
    }
    try {
        CheckRecipesMatchTable();
        for (const SoundRecipe& r : SoundRecipes()) {
            Clip clip = r.render();
            // A one-shot ends silent even when its last ring is still fading.
            if (kSoundSlots[static_cast<size_t>(r.slot)].use == ClipUse::OneShot)
                clip.FadeOut(std::min(0.05f, 0.1f * clip.Seconds()));
            Normalise(clip, r.loudness);
            Emit(clip, std::to_string(r.slot), kSoundSlots[static_cast<size_t>(r.slot)].path, out,
                 summary);
        }
        for (size_t t = 0; t < kMusicTracks.size(); ++t) {
            Clip clip = Song(MusicStyles()[t]).Render();
            Normalise(clip, Loudness::Music);
            Emit(clip, "music", kMusicTracks[t].path, out, summary);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dentist_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
