#pragma once
// A background music loop: sixteen bars in a major key with a melody over chords, a bass
// line and light percussion, written so that its last sample flows into its first. Every
// note is added on the loop's circle (a note still ringing at the end carries on at the
// start) and the echo reads around the circle too, so the repeat has no seam.

#include <array>
#include <cstdint>

#include "tools/synth/Clip.h"

namespace synth {

enum class LeadVoice { ElectricPiano, Marimba, Flute, MusicBox, Kalimba };
enum class ChordVoice { Pad, Offbeat, Arpeggio };
enum class Groove { Soft, Shuffle, Bongos };

struct SongStyle {
    int tonic;  // MIDI note of the key's tonic in the melody's octave (65 = F4)
    int bpm;
    LeadVoice lead;
    ChordVoice chords;
    Groove groove;
    std::array<int, 16> progression;  // scale degree of each bar's chord, 0 = I
    uint64_t seed;
};

class Song {
  public:
    static constexpr int kBars = 16;

    explicit Song(const SongStyle& style) : style_(style) {}

    // Samples per beat; the tempo is rounded to whole samples so bars line up exactly.
    size_t BeatSamples() const;
    size_t LoopSamples() const { return BeatSamples() * 4 * kBars; }

    // The whole loop, not yet levelled.
    Clip Render() const;

  private:
    SongStyle style_;
};

}  // namespace synth
