/*
 * Composes and renders a looping piece of music from a style's tempo, key, chord progression,
 * voices and seed. Render places notes on a grid of eighths and adds them to four circular buses
 * for melody, chords, bass and drums, then sums the buses. A tail that runs past the end wraps
 * round to the start, which makes the loop join smoothly. Random choices come from generators
 * seeded by the style, so the same style gives the same tune.
 */
#include "tools/synth/Song.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/synth/Generators.h"
#include "tools/synth/Rng.h"
#include "tools/synth/SoundTable.h"

namespace synth {

namespace {

using gen::Constant;
using gen::Glide;
using gen::Perc;
using gen::Smooth;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Semitones above the tonic for the seven degrees of a major scale.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

float NoteHz(int midi) {
    // Note 69 is 440 Hz and twelve notes double the frequency, so 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// MIDI note of scale degree `d` (may be negative or above 6) in the key of `tonic`.
int DegreeNote(int tonic, int d) {
    // Rounds down for negative degrees too, so that step stays within 0 to 6. Degree -1 gives
    // octave -1 and step 6, one semitone below the tonic; degree 9 gives octave 1 and step 2, or
    // tonic + 16.
    const int octave = (d >= 0) ? d / 7 : -((-d + 6) / 7);
    const int step = d - 7 * octave;
    return tonic + 12 * octave + kMajor[step];
}

// A loop-length mix bus; notes are added modulo its length.
class Bus {
  public:
    explicit Bus(size_t n) : s_(n, 0.0f) {}
    void Add(const Clip& note, size_t at, float gain) {
        const size_t n = s_.size();
        // A note that starts near the end continues at the beginning of the loop. The bus must not
        // be empty when a note with samples is added.
        for (size_t i = 0; i < note.Size(); ++i) s_[(at + i) % n] += gain * note[i];
    }
    // Echo taps read backwards around the circle.
    void Echo(size_t delay, float first, float second) {
        const size_t n = s_.size();
        // The taps read this copy, so echoes aren't echoed again and the result doesn't depend on
        // the order of the loop.
        const std::vector<float> dry = s_;
        // Adding n or 2 * n first keeps the unsigned subtraction from going below zero. With n =
        // 100, delay = 30 and i = 10 the taps read samples 80 and 50.
        for (size_t i = 0; i < n; ++i)
            s_[i] += first * dry[(i + n - delay % n) % n] +
                     second * dry[(i + 2 * n - (2 * delay) % n) % n];
    }
    const std::vector<float>& Samples() const { return s_; }

  private:
    std::vector<float> s_;
};

// Shapes a held note: the body's envelope times a release after `held` seconds.
Clip WithRelease(Clip c, float held, float release) {
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The level falls in a straight line and reaches zero at held + release. The clip must
        // last at least that long, or the note is cut off; the note builders below choose their
        // lengths to match.
        if (t > held) c[i] *= std::max(0.0f, 1.0f - (t - held) / release);
    }
    return c;
}

Clip LeadNote(LeadVoice voice, float f, float held) {
    switch (voice) {
        case LeadVoice::ElectricPiano:
            return WithRelease(gen::Fm(
                                   held + 0.5f, Constant(f), 1.0f,
                                   [](float t) { return 1.4f * std::exp(-t / 0.25f) + 0.25f; },
                                   [](float t) { return Perc(t, 0.004f, 0.7f); }),
                               held, 0.5f);
        // The struck and plucked voices pass a later release point than `held`, so they ring on
        // past the written length of the note.
        case LeadVoice::Marimba:
            return WithRelease(
                gen::Additive(held + 0.6f, Constant(f),
                              {{1.0f, 1.0f, 0.45f}, {4.0f, 0.25f, 0.05f}, {10.0f, 0.05f, 0.015f}},
                              0.002f),
                held + 0.3f, 0.3f);
        case LeadVoice::Flute: {
            Clip c = gen::Additive(
                held + 0.12f,
                [f](float t) {
                    // The 5 Hz vibrato swells in between 0.12 and 0.35 s, so short notes stay
                    // steady. At full depth it moves the pitch by 0.6%, about 2.6 Hz at 440.
                    return f *
                           (1.0f + 0.006f * Smooth(t, 0.12f, 0.35f) * std::sin(kTwoPi * 5.0f * t));
                },
                {{1.0f, 1.0f, 100.0f}, {2.0f, 0.18f, 100.0f}, {3.0f, 0.06f, 100.0f}}, 0.06f);
            // The breath noise is seeded from the pitch, so repeats of a note at the same length
            // sound identical.
            c.Mix(
                gen::BandNoise(
                    held + 0.12f, Constant(f * 2.0f), 2.0f,
                    [](float t) { return 0.08f * Perc(t, 0.03f, 0.2f); }, static_cast<uint64_t>(f)),
                0.0f);
            // The partials' 100 s decay keeps the tone practically level, which leaves this
            // release to end it.
            return WithRelease(c, held, 0.12f);
        }
        case LeadVoice::MusicBox:
            return WithRelease(
                gen::Additive(held + 0.9f, Constant(f),
                              {{1.0f, 1.0f, 0.7f}, {3.0f, 0.12f, 0.2f}, {5.8f, 0.08f, 0.06f}},
                              0.001f),
                held + 0.6f, 0.3f);
        case LeadVoice::Kalimba:
            return WithRelease(
                gen::Additive(held + 0.7f, Constant(f),
                              {{1.0f, 1.0f, 0.5f}, {2.0f, 0.15f, 0.15f}, {5.9f, 0.18f, 0.03f}},
                              0.001f),
                held + 0.4f, 0.3f);
    }
    // Reached only by a value outside the cases above; an empty clip adds nothing to the bus.
    return Clip();
}

Clip PadNote(float f, float held) {
    // The partials at 1.003 and 0.997 beat slowly against the main one, which makes the pad
    // shimmer. At 200 Hz each is 0.6 Hz away from it.
    Clip c = gen::Additive(held + 0.5f, Constant(f),
                           {{1.0f, 0.5f, 100.0f},
                            {1.003f, 0.35f, 100.0f},
                            {0.997f, 0.35f, 100.0f},
                            {2.0f, 0.12f, 100.0f}},
                           0.25f);
    return WithRelease(c, held, 0.5f);
}

// The FM index dies away faster than the loudness, so the note starts bright and quickly turns
// mellow.
Clip PluckNote(float f, float held) {
    return WithRelease(
        gen::Fm(
            held + 0.3f, Constant(f), 2.0f, [](float t) { return 0.9f * std::exp(-t / 0.08f); },
            [](float t) { return Perc(t, 0.003f, 0.18f); }),
        held, 0.2f);
}

Clip BassNote(float f, float held) {
    return WithRelease(
        gen::Additive(held + 0.15f, Constant(f),
                      {{1.0f, 1.0f, 0.9f}, {2.0f, 0.3f, 0.3f}, {3.0f, 0.1f, 0.15f}}, 0.006f),
        held, 0.15f);
}

Clip Kick() {
    // The fast drop in pitch gives the drum its punch; the tone then settles at 52 Hz.
    return gen::Additive(0.3f, Glide(130.0f, 52.0f, 0.06f), {{1.0f, 1.0f, 0.12f}}, 0.002f);
}
Clip Hat(uint64_t seed) {
    return gen::BandNoise(
        0.08f, Constant(8000.0f), 1.0f, [](float t) { return Perc(t, 0.001f, 0.02f); }, seed);
}
// The slower attack, 12 ms against the hat's 1 ms, makes this a soft swish instead of a tick.
Clip Shaker(uint64_t seed) {
    return gen::BandNoise(
        0.1f, Constant(6000.0f), 1.5f, [](float t) { return Perc(t, 0.012f, 0.03f); }, seed);
}
Clip Rim(uint64_t seed) {
    Clip c = gen::BandNoise(
        0.1f, Constant(1800.0f), 3.0f, [](float t) { return Perc(t, 0.001f, 0.025f); }, seed);
    c.Mix(gen::Additive(0.06f, Constant(900.0f), {{1.0f, 0.3f, 0.012f}}, 0.0005f), 0.0f);
    return c;
}
// Starts 30% sharp and settles within 20 ms, so a 220 Hz drum begins at 286 Hz.
Clip Bongo(float f) {
    return gen::Additive(0.25f, Glide(f * 1.3f, f, 0.02f),
                         {{1.0f, 1.0f, 0.07f}, {1.5f, 0.3f, 0.04f}}, 0.001f);
}

// One bar of melody rhythm: onsets and lengths in eighths.
struct Cell {
    // Only the first `count` entries of the two arrays are used.
    int count;
    int onset[6];
    int length[6];
};
// Each note ends where the next begins and the last ends at 8, the end of the bar. The last cell
// starts with a rest. Render picks by a fixed range, so a cell added here needs that range
// widened.
constexpr Cell kCells[] = {
    {4, {0, 2, 4, 7}, {2, 2, 3, 1}},
    {5, {0, 1, 2, 4, 6}, {1, 1, 2, 2, 2}},
    {3, {0, 3, 4}, {3, 1, 4}},
    {4, {0, 2, 3, 4}, {2, 1, 1, 4}},
    {5, {0, 2, 4, 5, 6}, {2, 2, 1, 1, 2}},
    {4, {1, 2, 4, 6}, {1, 2, 2, 2}},
};
// Calmer rhythms that close each four-bar phrase.
constexpr Cell kLongCells[] = {
    {2, {0, 6}, {6, 2}},
    {1, {0}, {8}},
    {2, {0, 4}, {4, 4}},
};

}  // namespace

size_t Song::BeatSamples() const {
    // One beat in whole samples. Render builds its bar length from this rounded value, so the
    // rounding error is the same in every bar. The tempo must be above zero.
    return static_cast<size_t>(std::lround(60.0 * kSampleRate / style_.bpm));
}

Clip Song::Render() const {
    const size_t beat = BeatSamples();
    const size_t eighth = beat / 2;
    const size_t bar = beat * 4;
    const size_t n = LoopSamples();
    const float beatSec = static_cast<float>(beat) / kSampleRate;
    const float eighthSec = beatSec / 2.0f;
    const int tonic = style_.tonic;
    const bool swing = style_.groove == Groove::Shuffle;
    // A swung off-beat eighth comes a third of an eighth late.
    auto eighthAt = [&](int e) { return e * eighth + ((swing && e % 2 == 1) ? eighth / 3 : 0); };

    Bus melody(n), chords(n), bass(n), drums(n);

    // Melody: four four-bar phrases; phrases 1 and 3 reuse phrase 0's random choices so the
    // tune comes back, phrase 2 is the contrasting middle.
    int pos = 4;  // scale degree above the melody's tonic
    // Equal seeds repeat the rhythm and the moves, but pos carries over from the phrase before and
    // the chords may differ, so the returning tune can vary in pitch.
    const uint64_t phraseSeeds[4] = {style_.seed, style_.seed, style_.seed + 101, style_.seed};
    for (int phrase = 0; phrase < 4; ++phrase) {
        Rng rng(phraseSeeds[phrase]);
        for (int b = 0; b < 4; ++b) {
            const int barIndex = phrase * 4 + b;
            const int root = style_.progression[static_cast<size_t>(barIndex)];
            // The upper bound of Int is excluded, so these pick from the three long cells and the
            // six ordinary ones.
            const Cell& cell = (b == 3) ? kLongCells[rng.Int(0, 3)] : kCells[rng.Int(0, 6)];
            for (int k = 0; k < cell.count; ++k) {
                const bool strong = cell.onset[k] % 4 == 0;
                // Drawn for strong and weak notes alike, a step from -2 to 2.
                const int move = rng.Int(-2, 3);
                if (strong) {
                    // The chord tone nearest to where the tune is heading.
                    const int target = pos + move;
                    int best = target, bestDist = 100;
                    // rel is the degree's distance above the chord root, folded into 0 to 6; 0, 2
                    // and 4 are the triad. With root 0 and target 5 the candidates are 0, 2, 4, 7
                    // and 9, and 4 wins. On a tie the strict comparison keeps the lower degree.
                    for (int d = 0; d <= 10; ++d) {
                        const int rel = ((d - root) % 7 + 7) % 7;
                        if (rel != 0 && rel != 2 && rel != 4) continue;
                        if (std::abs(d - target) < bestDist)
                            bestDist = std::abs(d - target), best = d;
                    }
                    pos = best;
                } else {
                    // Weak notes move a single step in the direction of `move`. When it is 0 the
                    // tune heads for the middle of its range: up from below 5, otherwise down.
                    pos += move > 0 ? 1 : (move < 0 ? -1 : (pos < 5 ? 1 : -1));
                }
                pos = std::clamp(pos, 0, 10);
                const size_t at = barIndex * bar + eighthAt(cell.onset[k]);
                // Sounding for 90% of the written length leaves a little air before the next note.
                const float held = eighthSec * static_cast<float>(cell.length[k]) * 0.9f;
                const float gain = strong ? 0.5f : 0.4f;
                melody.Add(LeadNote(style_.lead, NoteHz(DegreeNote(tonic, pos)), held), at, gain);
            }
        }
    }
    // Runs once all melody notes are in, since it works on the finished bus. The repeats come
    // three and six eighths later.
    melody.Echo(eighth * 3, 0.28f, 0.1f);

    for (int barIndex = 0; barIndex < kBars; ++barIndex) {
        const int root = style_.progression[static_cast<size_t>(barIndex)];
        const size_t start = barIndex * bar;
        // The chord, voiced close below the melody.
        std::vector<float> tones;
        for (int d : {root, root + 2, root + 4}) {
            // Folds the note into tonic - 10 to tonic + 2. The window is wider than an octave, so
            // the two loops can't undo each other, and neighbouring chords stay close in pitch.
            int midi = DegreeNote(tonic - 12, d);
            while (midi > tonic + 2) midi -= 12;
            while (midi < tonic - 10) midi += 12;
            tones.push_back(NoteHz(midi));
        }
        // Folding can change the order of the tones. Root 5 gives -3, 0 and +4 around the tonic,
        // and the +4 drops to -8. The arpeggio relies on low to high.
        std::sort(tones.begin(), tones.end());
        switch (style_.chords) {
            case ChordVoice::Pad:
                for (float f : tones) chords.Add(PadNote(f, beatSec * 4.0f), start, 0.22f);
                break;
            case ChordVoice::Offbeat:
                for (int e = 1; e < 8; e += 2)
                    for (float f : tones)
                        chords.Add(PluckNote(f, eighthSec * 0.8f), start + eighthAt(e), 0.2f);
                // A quiet pad under the plucks fills the gaps between them.
                for (float f : tones) chords.Add(PadNote(f, beatSec * 4.0f), start, 0.07f);
                break;
            case ChordVoice::Arpeggio: {
                // Climbs the chord to the lowest tone an octave up, then comes back down.
                const float arp[8] = {tones[0], tones[1], tones[2], tones[0] * 2.0f,
                                      tones[2], tones[1], tones[0], tones[1]};
                for (int e = 0; e < 8; ++e)
                    chords.Add(PluckNote(arp[e], eighthSec * 1.5f), start + eighthAt(e), 0.2f);
                for (float f : tones) chords.Add(PadNote(f, beatSec * 4.0f), start, 0.06f);
                break;
            }
        }
        // Bass: root on one, fifth on three, a step toward the next chord on four-and.
        const int next = style_.progression[static_cast<size_t>((barIndex + 1) % kBars)];
        auto bassHz = [&](int d) {
            int midi = DegreeNote(tonic - 24, d);
            while (midi > tonic - 12) midi -= 12;
            while (midi < tonic - 26) midi += 12;
            return NoteHz(midi);
        };
        bass.Add(BassNote(bassHz(root), beatSec * 1.6f), start, 0.5f);
        bass.Add(BassNote(bassHz(root + 4), beatSec * 0.9f), start + 2 * beat, 0.42f);
        // Approaches from below when the next root is a higher degree, otherwise from above: going
        // from 0 to 3 it plays degree 2.
        bass.Add(BassNote(bassHz(next + (next > root ? -1 : 1)), eighthSec * 0.9f),
                 start + eighthAt(7), 0.35f);

        // Percussion.
        const uint64_t s = style_.seed * 131 + static_cast<uint64_t>(barIndex) * 17;
        switch (style_.groove) {
            case Groove::Soft:
                drums.Add(Kick(), start, 0.55f);
                drums.Add(Kick(), start + 2 * beat, 0.35f);
                // Off-beat hats are the louder ones, which gives the groove its lift.
                for (int e = 0; e < 8; ++e)
                    drums.Add(Hat(s + e), start + eighthAt(e), e % 2 ? 0.22f : 0.12f);
                drums.Add(Rim(s + 9), start + beat, 0.18f);
                drums.Add(Rim(s + 10), start + 3 * beat, 0.18f);
                break;
            case Groove::Shuffle:
                drums.Add(Kick(), start, 0.5f);
                drums.Add(Kick(), start + 2 * beat, 0.45f);
                // This groove turns swing on, so eighthAt delays the odd eighths here as it does
                // in the melody, chords and bass.
                for (int e = 0; e < 8; ++e)
                    drums.Add(Shaker(s + e), start + eighthAt(e), e % 2 ? 0.3f : 0.18f);
                drums.Add(Rim(s + 9), start + beat, 0.22f);
                drums.Add(Rim(s + 10), start + 3 * beat, 0.22f);
                break;
            case Groove::Bongos: {
                drums.Add(Kick(), start, 0.45f);
                // 1 picks the 330 Hz drum and 0 the 220 Hz one, one entry per eighth.
                constexpr int kHigh[8] = {0, 1, 0, 1, 1, 0, 1, 1};
                for (int e = 0; e < 8; ++e) {
                    drums.Add(Bongo(kHigh[e] ? 330.0f : 220.0f), start + eighthAt(e),
                              e % 2 ? 0.2f : 0.3f);
                    drums.Add(Shaker(s + e), start + eighthAt(e), 0.12f);
                }
                break;
            }
        }
    }

    // The output is exactly one loop long, with the tails already folded in. The sum is not
    // levelled here, so its peak may pass full scale.
    Clip out = Clip::OfSamples(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = melody.Samples()[i] + chords.Samples()[i] + 0.9f * bass.Samples()[i] +
                 0.5f * drums.Samples()[i];
    return out;
}

}  // namespace synth
