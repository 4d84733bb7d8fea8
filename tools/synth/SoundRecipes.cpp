/*
 * Renders the game's sound effects from code and holds the styles of its five music loops. Each
 * recipe is a function without arguments that builds a clip from generators and the shared pieces
 * at the top, layering them with Mix at set times and gains. Working sounds that restart on a
 * period pass through FinishPeriod last, while the one true loop is made seamless by hand instead.
 * Seeds are fixed numbers and the recipes share no mutable state, so they can be called in any
 * order. Gains here only balance the layers of one clip; the loudness category beside each table
 * entry says how loud the whole should be.
 */
#include "tools/synth/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"
#include "tools/synth/Generators.h"
#include "tools/synth/Rng.h"
#include "tools/synth/SoundTable.h"

namespace synth {

namespace {

using gen::Constant;
using gen::Curve;
using gen::Glide;
using gen::Partial;
using gen::Perc;
using gen::Smooth;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Equal temperament around MIDI note 69 at 440 Hz: twelve steps double the frequency, so 81 gives
// 880 Hz and 60 about 261.6 Hz.
float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// ---------------------------------------------------------------------------------------
// Shared pieces

// A glockenspiel-like struck bar: bright, short, slightly inharmonic.
Clip Glock(float freq, float decay) {
    // Six decay constants bring the fundamental down to about 0.25% before the clip stops, so
    // longer decays also make longer clips. The overtones die sooner, leaving a purer tail.
    // Additive silences partials above 10 kHz, so high notes lose the top one: note 96 is 2093 Hz,
    // and 5.40 times that is about 11.3 kHz.
    return gen::Additive(
        decay * 6.0f, Constant(freq),
        {{1.0f, 1.0f, decay}, {2.76f, 0.35f, decay * 0.35f}, {5.40f, 0.12f, decay * 0.15f}},
        0.001f);
}

// A wooden creak: stick-slip pulses at a wandering rate ringing two wood resonances.
Clip Creak(float seconds, float rateLo, float rateHi, uint64_t seed) {
    Clip c(seconds);
    Rng rng(seed);
    // Both resonators are fed every sample, zeros included, because their ringing between pulses
    // is what sounds like wood.
    Biquad low, high;
    low.BandPass(650.0f, 9.0f);
    high.BandPass(1450.0f, 12.0f);
    double phase = 0.0;
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float x = t / seconds;
        // The cosine makes one and a half turns over the clip: the rate starts at rateLo, reaches
        // rateHi at a third, is back at rateLo at two thirds and climbs again. With 30 and 140, as
        // in DoorOpen, the creak speeds up, slows and speeds up once more.
        const float rate = rateLo + (rateHi - rateLo) * (0.5f - 0.5f * std::cos(kTwoPi * x * 1.5f));
        // Phase counts in pulses, not radians. The random part varies each step by up to a quarter
        // either way, which keeps the creak from sounding like a steady tone.
        phase += rate * (1.0f + 0.25f * rng.Noise()) / kSampleRate;
        float pulse = 0.0f;
        if (phase >= 1.0) {
            // Taking off one rather than resetting to zero keeps the overshoot, so the average
            // pulse rate does not drift. The pulse lasts a single sample, with a height between
            // 0.6 and 1.4.
            phase -= 1.0;
            pulse = 1.0f + 0.4f * rng.Noise();
        }
        // The envelope is applied after the filters, so it also silences their ringing and the
        // creak ends at zero.
        const float amp =
            Smooth(t, 0.0f, seconds * 0.15f) * (1.0f - Smooth(t, seconds * 0.7f, seconds));
        c[i] = amp * (low.Process(pulse) + 0.6f * high.Process(pulse));
    }
    return c;
}

// Ends a working sound that the period channel restarts every `period` seconds: exactly
// one period long, starting and ending silent so a restart cannot click.
Clip FinishPeriod(Clip c, float period) {
    // The period is rounded to whole samples. The clip is then cut or padded with silence to that
    // length, and this must come before the fades: a cut can land in mid-wave, and only a fade
    // placed on the new end hides it.
    const size_t n = static_cast<size_t>(std::lround(period * kSampleRate));
    c.Samples().resize(n, 0.0f);
    c.FadeIn(0.008f);
    c.FadeOut(0.015f);
    return c;
}

// A burst of tiny bells at random pentatonic pitches, thinning out over `seconds`.
Clip Sparkle(float seconds, int grains, uint64_t seed) {
    // The extra 0.4 s lets the last bells ring on; whatever is still sounding after that is
    // dropped by Mix.
    Clip c(seconds + 0.4f);
    Rng rng(seed);
    constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
    for (int g = 0; g < grains; ++g) {
        const float x = static_cast<float>(g) / static_cast<float>(grains);
        // Squaring x crowds the bells at the start. With 22 grains over 0.8 s the first gap is
        // about 1.5 ms and the last about 61 ms, before up to 30 ms of random delay.
        const float at = seconds * x * x * 0.9f + rng.Range(0.0f, 0.03f);
        // The upper bound of Int is excluded, so this picks one of two octaves and one of the five
        // pentatonic steps: notes 84 to 105. If the pentatonic table grows, the 5 must grow with
        // it.
        const int note = 84 + 12 * rng.Int(0, 2) + kPentatonic[rng.Int(0, 5)];
        c.Mix(Glock(NoteHz(note), rng.Range(0.05f, 0.14f)), at,
              rng.Range(0.35f, 1.0f) * (1.0f - 0.6f * x));
    }
    // A faint high hiss under the bells, on a seed of its own so that its noise does not follow
    // the bells' random draws.
    c.Mix(gen::BandNoise(
              seconds, Constant(7000.0f), 1.0f,
              [seconds](float t) { return 0.15f * Perc(t, 0.02f, seconds * 0.4f); }, seed + 1),
          0.0f);
    return c;
}

// A voiced animal sound (mouth opening or a sigh).
struct VoiceSpec {
    // Pitches are in Hz and must be above zero, because AnimalVoice works with their ratios. The
    // peak time is in seconds from the start and must come before the end, as the fall is spread
    // over what remains. Callers fill the fields by position, so their order matters.
    float seconds, pitchFrom, pitchPeak, pitchTo, peakAt;
    gen::Vowel from, to;
    float breath, growl;
    uint64_t seed;
};

// Turns a spec into the curves gen::Voice needs: a pitch that rises to a peak and then falls, a
// vowel change between 10% and 70% of the length, and a loudness swell.
Clip AnimalVoice(const VoiceSpec& s) {
    const float seconds = s.seconds;
    gen::VoiceShape v{
        seconds,
        [s](float t) {
            // Gliding by ratio makes the pitch move evenly to the ear. For the crocodile's 92 to
            // 118 Hz over 0.35 s, the halfway point is about 104.2 Hz, the geometric mean.
            if (t < s.peakAt)
                return s.pitchFrom * std::pow(s.pitchPeak / s.pitchFrom, t / s.peakAt);
            // The clamp holds the final pitch if the curve is asked for a time past the end.
            const float x = std::clamp((t - s.peakAt) / (s.seconds - s.peakAt), 0.0f, 1.0f);
            return s.pitchPeak * std::pow(s.pitchTo / s.pitchPeak, x);
        },
        s.from,
        s.to,
        [seconds](float t) { return Smooth(t, seconds * 0.1f, seconds * 0.7f); },
        [seconds](float t) {
            // Full after 80 ms, then falling from 55% of the length to silence at the very end, so
            // the voice needs no separate fade.
            return Smooth(t, 0.0f, 0.08f) * (1.0f - Smooth(t, seconds * 0.55f, seconds));
        },
        s.breath,
        s.growl,
        s.seed};
    return gen::Voice(v);
}

// Formant centres in Hz, in the order f1, f2, f3. A voice moves between two of these sets, which
// is heard as the mouth changing shape.
constexpr gen::Vowel kA{800, 1200, 2500};
constexpr gen::Vowel kO{500, 850, 2400};
constexpr gen::Vowel kU{350, 700, 2300};
constexpr gen::Vowel kE{550, 1750, 2500};
constexpr gen::Vowel kH{650, 1300, 2600};  // the open, breathy end of a sigh

// A happy sigh of relief: a lift of the voice, then a long falling "aah" into breath.
Clip Relief(float pitch, gen::Vowel from, gen::Vowel to, float growl, uint64_t seed) {
    // The voice fades between 0.77 s and 1.4 s while the breath enters at 0.8 s and lasts until
    // 1.7 s, so one dissolves into the other without a gap. The pitch argument is only the start:
    // 118 Hz lifts to about 153 Hz and sinks to about 85 Hz.
    Clip c(1.75f);
    c.Mix(
        AnimalVoice({1.4f, pitch, pitch * 1.3f, pitch * 0.72f, 0.22f, from, to, 0.3f, growl, seed}),
        0.0f);
    c.Mix(
        gen::BandNoise(
            0.9f, Glide(1400.0f, 900.0f, 0.9f), 1.2f,
            [](float t) { return 0.35f * Smooth(t, 0.0f, 0.25f) * (1.0f - Smooth(t, 0.3f, 0.9f)); },
            seed + 1),
        0.8f);
    return c;
}

// A jaw opening wide: a short creak and a big "aah".
Clip MouthOpen(VoiceSpec voice, float creakGain) {
    // The added 0.1 s matches the delay of the voice below; without it the end of the "aah" would
    // be cut off.
    Clip c(voice.seconds + 0.1f);
    c.Mix(Creak(0.35f, 22.0f, 34.0f, voice.seed + 7), 0.0f, creakGain);
    c.Mix(AnimalVoice(voice), 0.1f);
    return c;
}

// A slide of a table or tray along its rail: rumble and a little friction hiss.
Clip Slide(float seconds, float from, float to, uint64_t seed) {
    // The rumble's cutoff and the hiss's centre glide together, the hiss 2.5 times higher: 500 to
    // 1100 Hz gives 1250 to 2750 Hz. A rising glide is used for things arriving, a falling one for
    // things leaving.
    Clip c = gen::LowNoise(
        seconds, Glide(from, to, seconds),
        [seconds](float t) {
            return Smooth(t, 0.0f, seconds * 0.3f) * (1.0f - Smooth(t, seconds * 0.6f, seconds));
        },
        seed);
    c.Mix(gen::BandNoise(
              seconds, Glide(from * 2.5f, to * 2.5f, seconds), 3.0f,
              [seconds](float t) {
                  // The hiss reaches its height later than the rumble and leaves earlier, so
                  // friction is heard mainly in the middle of the move.
                  return 0.4f * Smooth(t, 0.0f, seconds * 0.4f) *
                         (1.0f - Smooth(t, seconds * 0.5f, seconds));
              },
              seed + 1),
          0.0f);
    return c;
}

// A rising or falling whoosh of air with the chair's soft hydraulic hum.
Clip Whoosh(float from, float to, float humFrom, float humTo, uint64_t seed) {
    // Being constexpr, the length can be used in the swell lambda without a capture; a length
    // computed at run time would have to be captured.
    constexpr float kLen = 1.2f;
    auto swell = [](float t) { return Smooth(t, 0.0f, 0.45f) * (1.0f - Smooth(t, 0.75f, kLen)); };
    Clip c = gen::BandNoise(kLen, Glide(from, to, 1.1f), 2.5f, swell, seed);
    // A decay of 10 s barely falls over 1.2 s, so the hum is almost level by itself. Its shape
    // comes from the loop below, which applies the air's swell to make both rise and stop
    // together.
    Clip hum = gen::Additive(kLen, Glide(humFrom, humTo, kLen),
                             {{1.0f, 1.0f, 10.0f}, {2.0f, 0.35f, 10.0f}, {3.0f, 0.15f, 10.0f}});
    for (size_t i = 0; i < hum.Size(); ++i) hum[i] *= swell(static_cast<float>(i) / kSampleRate);
    c.Mix(hum, 0.0f, 0.12f);
    return c;
}

// ---------------------------------------------------------------------------------------
// Common sounds

Clip SelectAnimal() {
    Clip c(1.3f);
    const int notes[] = {84, 88, 91, 96};  // C E G C, a bright rising chime
    // Notes start 70 ms apart, and the last is louder and rings about twice as long, so the chime
    // lands on its top note.
    for (int i = 0; i < 4; ++i)
        c.Mix(Glock(NoteHz(notes[i]), i == 3 ? 0.35f : 0.18f), 0.07f * i, i == 3 ? 1.0f : 0.7f);
    c.Mix(Sparkle(0.5f, 8, 11), 0.25f, 0.3f);
    return c;
}

// Two latch clicks come first and the creak follows at 0.12 s, as the door can only move once the
// latch is free. The creak ends at 1.22 s, inside the clip.
Clip DoorOpen() {
    Clip c(1.3f);
    c.Mix(gen::Click(2600.0f, 0.004f, 21), 0.0f, 0.25f);
    c.Mix(gen::Click(1700.0f, 0.006f, 22), 0.05f, 0.2f);
    c.Mix(Creak(1.1f, 30.0f, 140.0f, 23), 0.12f);
    return c;
}

// The thud starts at 0.38 s, just before the creak ends at 0.4 s, so the door seems to be stopped
// by its frame; the latch clicks right after.
Clip DoorClose() {
    Clip c(1.0f);
    c.Mix(Creak(0.4f, 60.0f, 90.0f, 31), 0.0f, 0.8f);
    c.Mix(gen::Thud(68.0f, 0.55f), 0.38f, 1.2f);
    c.Mix(gen::Click(2200.0f, 0.005f, 32), 0.4f, 0.6f);
    return c;
}

// Mirror of ChairDown: the same two frequency pairs with their ends swapped. Change both together
// or the chair will seem to travel differently up and down.
Clip ChairUp() {
    return Whoosh(320.0f, 2600.0f, 85.0f, 140.0f, 41);
}
Clip ChairDown() {
    return Whoosh(2600.0f, 320.0f, 140.0f, 85.0f, 42);
}

// The stop thud comes at 0.42 s, before the slide has quite ended at 0.45 s. TableHide turns this
// round, with a small knock first and then a falling slide.
Clip TableShow() {
    Clip c(0.75f);
    c.Mix(Slide(0.45f, 500.0f, 1100.0f, 51), 0.0f);
    c.Mix(gen::Thud(120.0f, 0.25f), 0.42f, 0.5f);
    return c;
}

Clip TableHide() {
    Clip c(0.75f);
    c.Mix(gen::Thud(140.0f, 0.2f), 0.0f, 0.25f);
    c.Mix(Slide(0.6f, 1100.0f, 450.0f, 61), 0.03f);
    return c;
}

// The second note is higher and slightly louder, so the ping rises, where NotYet steps down. It
// ends at 0.97 s, just within the clip.
Clip HintPing() {
    Clip c(1.0f);
    const std::vector<Partial> ping{{1.0f, 1.0f, 0.3f}, {2.0f, 0.2f, 0.1f}, {3.0f, 0.08f, 0.05f}};
    c.Mix(gen::Additive(0.8f, Constant(NoteHz(93)), ping, 0.002f), 0.0f, 0.8f);    // A6
    c.Mix(gen::Additive(0.85f, Constant(NoteHz(98)), ping, 0.002f), 0.12f, 1.0f);  // D7
    return c;
}

// A soft "uh-uh" for a tool that is not for now: two round, low notes stepping down,
// quieter and duller than the reminder's ping, so it never sounds like a mistake alarm.
Clip NotYet() {
    Clip c(0.6f);
    const std::vector<Partial> hum{{1.0f, 1.0f, 0.18f}, {2.0f, 0.12f, 0.08f}};
    for (int i = 0; i < 2; ++i) {
        Clip n = gen::Additive(0.24f, Constant(NoteHz(i == 0 ? 64 : 60)), hum, 0.02f);  // E4, C4
        // After 0.24 s the fundamental has only fallen to about a quarter, so stopping there would
        // click. The fade also covers the 40 ms in which the two notes overlap.
        n.FadeOut(0.08f);
        c.Mix(n, 0.2f * static_cast<float>(i), 0.8f);
    }
    return c;
}

Clip ParticleSparkle() {
    return Sparkle(0.8f, 22, 81);
}

// The blip rises from 900 to 1500 Hz, while PutDownClick is built from lower clicks and a thud, so
// the two actions are told apart by ear.
Clip PickUpClick() {
    Clip c(0.15f);
    c.Mix(gen::Click(3300.0f, 0.005f, 91), 0.0f);
    c.Mix(gen::Additive(0.08f, Glide(900.0f, 1500.0f, 0.05f), {{1.0f, 0.5f, 0.025f}}, 0.001f),
          0.004f);
    return c;
}

Clip PutDownClick() {
    Clip c(0.22f);
    c.Mix(gen::Click(1500.0f, 0.01f, 101), 0.0f);
    c.Mix(gen::Thud(170.0f, 0.12f), 0.0f, 0.5f);
    c.Mix(gen::Click(1900.0f, 0.006f, 102), 0.045f, 0.35f);  // a small bounce
    return c;
}

// The pitch drops from 1100 to 600 Hz in 60 ms, while the tone is still loud enough for the fall
// to be heard as a pop.
Clip ButtonPop() {
    Clip c(0.15f);
    c.Mix(gen::Additive(0.12f, Glide(1100.0f, 600.0f, 0.06f),
                        {{1.0f, 1.0f, 0.03f}, {2.0f, 0.2f, 0.015f}}, 0.001f),
          0.0f);
    c.Mix(gen::Click(4000.0f, 0.003f, 111), 0.0f, 0.3f);
    return c;
}

Clip ToothBrush() {
    // The rates below are tied to this length: 6.56 strokes a second give four in 0.61 s, and the
    // 3.28 Hz wobble of the hiss gives two turns. With another period they need new values, or the
    // brushing will stumble at each restart.
    constexpr float kPeriod = 0.61f;
    // Four brush strokes per period, hissing bristles, and foam bubbles popping.
    Clip c = gen::BandNoise(
        kPeriod, [](float t) { return 3400.0f + 900.0f * std::sin(kTwoPi * 3.28f * t); }, 0.9f,
        [](float t) {
            // The absolute sine makes one hump per stroke. The power of 0.7 broadens the humps,
            // and the floor of 0.12 keeps some hiss between strokes.
            return 0.12f +
                   0.88f *
                       std::pow(std::fabs(std::sin(std::numbers::pi_v<float> * 6.56f * t)), 0.7f);
        },
        121);
    Rng rng(122);
    // The latest start is 0.55 s and the longest bubble 0.055 s, so each one is over before the
    // period ends.
    for (int b = 0; b < 16; ++b)
        c.Mix(gen::Bubble(rng.Range(450.0f, 1400.0f), rng.Range(0.025f, 0.055f)),
              rng.Range(0.0f, kPeriod - 0.06f), rng.Range(0.3f, 0.6f));
    return FinishPeriod(c, kPeriod);
}

Clip BalloonFinish() {
    Clip c(2.8f);
    const int notes[] = {72, 76, 79, 84};  // C E G C fanfare
    // The modulation index falls from 2.3 towards 0.3, which makes the attack bright and the ring
    // mellow.
    auto pluck = [](float freq, float len) {
        return gen::Fm(
            len, Constant(freq), 1.0f, [](float t) { return 2.0f * std::exp(-t / 0.15f) + 0.3f; },
            [](float t) { return Perc(t, 0.004f, 0.25f); });
    };
    for (int i = 0; i < 4; ++i) c.Mix(pluck(NoteHz(notes[i]), 0.6f), 0.1f * i, 0.6f);
    // The held chord enters at 0.45 s, after the last pluck has started at 0.3 s, and its lowest
    // note is the one the fanfare ended on.
    for (int n : {84, 88, 91})
        c.Mix(gen::Fm(
                  1.6f, Constant(NoteHz(n)), 1.0f,
                  [](float t) { return 1.2f * std::exp(-t / 0.4f) + 0.2f; },
                  [](float t) { return Perc(t, 0.01f, 0.55f); }),
              0.45f, 0.4f);
    // Two balloons squeaking upwards.
    for (int b = 0; b < 2; ++b) {
        Clip squeak = gen::Additive(
            0.35f,
            [b](float t) {
                // Climbs two and a half octaves a second, so in 0.35 s the first balloon goes from
                // 600 to about 1100 Hz and the second from 750 to about 1375 Hz, both with a quick
                // 2% tremble.
                return (600.0f + 150.0f * b) * std::pow(2.0f, t * 2.5f) *
                       (1.0f + 0.02f * std::sin(kTwoPi * 18.0f * t));
            },
            {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 1.0f}}, 0.02f);
        // The partials have lost only about 30% by the end of the squeak, so the fade is what
        // brings it to silence.
        squeak.FadeOut(0.15f);
        c.Mix(squeak, 0.05f + 0.25f * b, 0.2f);
    }
    c.Mix(Sparkle(0.9f, 16, 131), 0.45f, 0.4f);
    return c;
}

// ---------------------------------------------------------------------------------------
// Crocodile

Clip CrocoMouthOpen() {
    return MouthOpen({1.0f, 92.0f, 118.0f, 96.0f, 0.35f, kO, kA, 0.2f, 0.85f, 151}, 0.6f);
}

Clip SuctionSlurp() {
    constexpr float kPeriod = 0.34f;
    Clip c = gen::LowNoise(
        kPeriod, Constant(900.0f),
        [](float t) { return 0.5f + 0.5f * std::sin(kTwoPi * 9.0f * t); }, 161);
    c.Mix(gen::BandNoise(kPeriod, Constant(1900.0f), 1.5f, Constant(0.4f), 162), 0.0f);
    Rng rng(163);
    // Bubbles start by 0.28 s and last at most 0.06 s, which just fits the period.
    for (int b = 0; b < 7; ++b)
        c.Mix(gen::Bubble(rng.Range(220.0f, 600.0f), rng.Range(0.03f, 0.06f)),
              rng.Range(0.0f, kPeriod - 0.06f), 0.5f);
    return FinishPeriod(c, kPeriod);
}

// The air suction tube: a steady hiss with a slow breathing swell and a gurgle now and
// then. Rendered as a loop: the noise and every modulation repeat exactly once per loop,
// the filters run through the loop twice and the second pass is kept, so the end flows
// into the start.
Clip AirSuctionLoop() {
    constexpr float kLoop = 4.0f;
    const size_t n = static_cast<size_t>(std::lround(kLoop * kSampleRate));
    std::vector<float> noise(n);
    Rng rng(171);
    for (float& s : noise) s = rng.Noise();
    Clip dry = Clip::OfSamples(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The swell makes exactly two turns per loop, so its value at the end meets its value at
        // the start. Any other rate here must also be a whole number of turns.
        dry[i] = noise[i] * (0.85f + 0.15f * std::sin(kTwoPi * 2.0f * t / kLoop));
    }
    Biquad hiss, rumble;
    hiss.BandPass(1300.0f, 0.7f);
    rumble.LowPass(280.0f, 0.7f);
    Clip c = Clip::OfSamples(n);
    // The first pass only fills the filters' memory and its output is overwritten. Do not reset
    // the filters between passes: the second must begin in the state the end of the loop left
    // behind.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) c[i] = hiss.Process(dry[i]) + 0.8f * rumble.Process(dry[i]);
    // Gurgles, placed on the loop's circle so one near the end carries on at the start.
    for (int b = 0; b < 6; ++b) {
        const Clip bubble = gen::Bubble(rng.Range(250.0f, 500.0f), 0.07f);
        const size_t at = static_cast<size_t>(rng.Range(0.0f, kLoop) * kSampleRate);
        // The modulo wraps the tail: a gurgle of 0.07 s starting at 3.97 s plays 0.03 s at the end
        // and 0.04 s at the beginning. FinishPeriod must not be used on this clip, since its fades
        // would leave a dip at every repeat.
        for (size_t i = 0; i < bubble.Size(); ++i) c[(at + i) % n] += 0.25f * bubble[i];
    }
    return c;
}

Clip DrillWhine() {
    constexpr float kPeriod = 3.61f;
    auto freq = [](float t) {
        // The motor starts at 65% speed, about 1460 Hz, and is within 2% of full speed after 0.15
        // s. As the clip is restarted every period, this run-up is heard each time.
        const float spin = 1.0f - 0.35f * std::exp(-t / 0.05f);
        return 2250.0f * spin *
               (1.0f + 0.004f * std::sin(kTwoPi * 6.0f * t) + 0.01f * std::sin(kTwoPi * 1.7f * t));
    };
    // Decay constants of 100 s, here and in other steady tones, mean practically no decay: over
    // 3.61 s the level falls by under 4%.
    Clip c = gen::Additive(kPeriod, freq,
                           {{1.0f, 1.0f, 100.0f}, {2.0f, 0.3f, 100.0f}, {3.0f, 0.1f, 100.0f}});
    c.Mix(gen::Additive(kPeriod, Constant(180.0f),
                        {{1.0f, 0.15f, 100.0f}, {2.0f, 0.12f, 100.0f}, {3.0f, 0.08f, 100.0f}}),
          0.0f);
    c.Mix(gen::BandNoise(kPeriod, Constant(5000.0f), 0.8f, Constant(0.12f), 181), 0.0f);
    return FinishPeriod(c, kPeriod);
}

Clip LaserZap() {
    constexpr float kPeriod = 1.0f;
    Clip c = gen::Fm(0.3f, Glide(2600.0f, 380.0f, 0.22f), 1.5f, Constant(3.0f),
                     [](float t) { return Perc(t, 0.002f, 0.1f); });
    // The beam's sizzle after the zap.
    Clip sizzle =
        gen::Additive(kPeriod, Constant(1600.0f), {{1.0f, 0.3f, 100.0f}, {1.5f, 0.15f, 100.0f}});
    Clip crackle = gen::BandNoise(kPeriod, Constant(4500.0f), 1.2f, Constant(0.6f), 191);
    for (size_t i = 0; i < sizzle.Size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The sizzle is silent from 0.98 s, before the closing fade of FinishPeriod begins at
        // 0.985 s, so that fade does not clip it.
        const float env = Smooth(t, 0.1f, 0.25f) * (1.0f - Smooth(t, 0.6f, 0.98f));
        // Only the tone flickers, between 0.2 and 1 of its level at 30 Hz; the crackle stays
        // steady beneath it.
        sizzle[i] = env * (sizzle[i] * (0.6f + 0.4f * std::sin(kTwoPi * 30.0f * t)) + crackle[i]);
    }
    // The zap is only 0.3 s long and Mix drops what lies past the end, so the clip must be
    // lengthened before the sizzle is added.
    c.Samples().resize(sizzle.Size(), 0.0f);
    c.Mix(sizzle, 0.0f, 0.6f);
    return FinishPeriod(c, kPeriod);
}

// The overtones are not whole multiples of the base, which makes it ring like metal. TrayIn and
// TrayOut use this clip as their rattle, so changing it changes them too.
Clip ProbeTink() {
    Clip c = gen::Additive(
        0.25f, Constant(3100.0f),
        {{1.0f, 1.0f, 0.05f}, {1.47f, 0.5f, 0.03f}, {2.09f, 0.35f, 0.02f}, {2.56f, 0.2f, 0.015f}},
        0.0005f);
    c.Mix(gen::Click(5000.0f, 0.002f, 201), 0.0f, 0.5f);
    return c;
}

Clip FillingSquish() {
    Clip c(0.55f);
    // Each squish gets its own seed, so the second, softer one is not a plain echo of the first.
    auto squish = [](float len, uint64_t seed) {
        return gen::BandNoise(
            len, Glide(900.0f, 380.0f, len), 2.0f, [](float t) { return Perc(t, 0.02f, 0.09f); },
            seed);
    };
    c.Mix(squish(0.3f, 211), 0.0f);
    c.Mix(gen::Additive(0.2f, Glide(320.0f, 160.0f, 0.12f), {{1.0f, 1.0f, 0.06f}}, 0.005f), 0.02f,
          0.6f);
    c.Mix(squish(0.25f, 212), 0.22f, 0.6f);
    return c;
}

Clip CrocoRelief() {
    return Relief(118.0f, kA, kH, 0.5f, 221);
}

// ---------------------------------------------------------------------------------------
// Lion

Clip LionMouthOpen() {
    return MouthOpen({1.1f, 140.0f, 175.0f, 110.0f, 0.3f, kA, kO, 0.25f, 0.6f, 231}, 0.4f);
}

Clip SyringeSquirt() {
    Clip c(0.45f);
    c.Mix(gen::BandNoise(
              0.35f, Glide(5200.0f, 1800.0f, 0.25f), 1.8f,
              [](float t) { return Perc(t, 0.003f, 0.08f); }, 241),
          0.0f);
    c.Mix(gen::Bubble(900.0f, 0.05f), 0.24f, 0.3f);  // a drop landing
    return c;
}

Clip ForcepsSnip() {
    Clip c(0.3f);
    // The scrape swells for 50 ms and leads straight into the first click; the lower second click
    // follows 70 ms later.
    c.Mix(gen::BandNoise(
              0.06f, Constant(6500.0f), 3.0f, [](float t) { return 0.4f * Smooth(t, 0.0f, 0.05f); },
              251),
          0.0f);
    c.Mix(gen::Click(4300.0f, 0.004f, 252), 0.05f);
    c.Mix(gen::Click(3000.0f, 0.007f, 253), 0.12f, 0.8f);
    return c;
}

Clip PolisherHum() {
    constexpr float kPeriod = 7.7f;
    // The cup presses on the tooth about once a second, slowing the motor a little.
    auto load = [](float t) { return 0.5f + 0.5f * std::sin(kTwoPi * t / 0.9625f); };
    auto freq = [load](float t) {
        // At full press the motor sinks 5%, from 620 to 589 Hz, while the noise below grows from
        // 0.15 to 0.6. Both read the same load curve, which keeps them in step.
        return 620.0f * (1.0f - 0.3f * std::exp(-t / 0.06f)) * (1.0f - 0.05f * load(t));
    };
    Clip c = gen::Additive(
        kPeriod, freq,
        {{1.0f, 1.0f, 100.0f}, {2.0f, 0.4f, 100.0f}, {3.0f, 0.2f, 100.0f}, {4.0f, 0.1f, 100.0f}});
    c.Mix(gen::BandNoise(
              kPeriod, Constant(2600.0f), 0.8f, [load](float t) { return 0.15f + 0.45f * load(t); },
              261),
          0.0f);
    return FinishPeriod(c, kPeriod);
}

Clip LionRelief() {
    return Relief(165.0f, kA, kO, 0.3f, 271);
}

Clip GelSqueeze() {
    Clip c = gen::LowNoise(
        0.6f, Glide(400.0f, 1400.0f, 0.35f),
        [](float t) {
            // The 18 Hz flutter moves the level between 0.2 and 1, giving the paste a sputter as
            // its cutoff opens.
            return Smooth(t, 0.0f, 0.1f) * (1.0f - Smooth(t, 0.3f, 0.6f)) *
                   (0.6f + 0.4f * std::sin(kTwoPi * 18.0f * t));
        },
        281);
    Rng rng(282);
    for (int b = 0; b < 3; ++b)
        c.Mix(gen::Bubble(rng.Range(300.0f, 500.0f), 0.06f), 0.1f + 0.12f * b, 0.4f);
    return c;
}

Clip TrayIn() {
    Clip c(0.8f);
    c.Mix(Slide(0.42f, 700.0f, 1300.0f, 291), 0.0f);
    c.Mix(gen::Thud(150.0f, 0.2f), 0.38f, 0.4f);
    // The instruments on the tray rattle as it stops.
    c.Mix(ProbeTink(), 0.39f, 0.35f);
    // Each tink is quieter than the one before, so the instruments seem to settle. The last ends
    // at 0.75 s, inside the clip.
    c.Mix(ProbeTink(), 0.45f, 0.2f);
    c.Mix(ProbeTink(), 0.5f, 0.12f);
    return c;
}

Clip TrayOut() {
    Clip c(0.7f);
    c.Mix(ProbeTink(), 0.0f, 0.25f);
    c.Mix(Slide(0.5f, 1300.0f, 600.0f, 301), 0.04f);
    return c;
}

// ---------------------------------------------------------------------------------------
// Hippo

Clip HippoMouthOpen() {
    // The lowest voice of the four animals, here and in HippoRelief.
    return MouthOpen({1.2f, 78.0f, 100.0f, 84.0f, 0.45f, kU, kO, 0.2f, 0.35f, 321}, 0.5f);
}

Clip HippoRelief() {
    return Relief(96.0f, kO, kA, 0.2f, 331);
}

Clip SoreToothAlert() {
    Clip c(0.55f);
    // Odd harmonics alone give a hollow, electronic tone. It hardly decays, so each beep needs its
    // own fade; with 0.17 s beeps starting 0.2 s apart, 30 ms of silence parts them.
    const std::vector<Partial> beep{
        {1.0f, 1.0f, 100.0f}, {3.0f, 0.2f, 100.0f}, {5.0f, 0.06f, 100.0f}};
    for (int i = 0; i < 2; ++i) {
        Clip b = gen::Additive(0.17f, Constant(i == 0 ? NoteHz(83) : NoteHz(79)), beep,
                               0.005f);  // B5, G5
        b.FadeOut(0.04f);
        c.Mix(b, 0.2f * i);
    }
    return c;
}

Clip XrayShow() {
    Clip c(1.1f);
    c.Mix(gen::Fm(0.8f, Glide(300.0f, 1200.0f, 0.5f), 2.0f, Constant(1.5f),
                  [](float t) { return Smooth(t, 0.0f, 0.05f) * (1.0f - Smooth(t, 0.45f, 0.8f)); }),
          0.0f, 0.6f);
    c.Mix(gen::BandNoise(
              0.7f, Glide(1000.0f, 4000.0f, 0.6f), 4.0f,
              [](float t) { return Smooth(t, 0.0f, 0.1f) * (1.0f - Smooth(t, 0.4f, 0.7f)); }, 351),
          0.0f, 0.5f);
    // The bell comes while the sweep is dying away, between 0.45 and 0.8 s, so it marks the moment
    // the picture is there.
    c.Mix(Glock(NoteHz(91), 0.25f), 0.55f, 0.6f);
    return c;
}

Clip PusGloop() {
    Clip c(0.75f);
    c.Mix(gen::Additive(
              0.5f,
              [](float t) {
                  // The pitch sinks from 240 Hz to 144 Hz at 0.4 s, with a 15% wobble seven times
                  // a second that makes it sound thick and wet.
                  return 240.0f * std::pow(0.6f, t / 0.4f) *
                         (1.0f + 0.15f * std::sin(kTwoPi * 7.0f * t));
              },
              {{1.0f, 1.0f, 0.15f}, {2.0f, 0.3f, 0.08f}}, 0.01f),
          0.0f);
    Rng rng(361);
    for (int b = 0; b < 5; ++b)
        c.Mix(gen::Bubble(rng.Range(150.0f, 350.0f), 0.08f), 0.08f + 0.1f * b, 0.5f);
    return c;
}

Clip GentleSpray() {
    constexpr float kPeriod = 0.5f;
    Clip c = gen::BandNoise(
        kPeriod, Constant(6000.0f), 0.7f,
        [](float t) {
            return Smooth(t, 0.0f, 0.04f) * (1.0f - Smooth(t, 0.36f, kPeriod)) *
                   (0.85f + 0.15f * std::sin(kTwoPi * 11.0f * t));
        },
        371);
    return FinishPeriod(c, kPeriod);
}

Clip SwabWipe() {
    constexpr float kPeriod = 0.3f;
    Clip c = gen::BandNoise(
        kPeriod, Glide(1200.0f, 2200.0f, 0.28f), 1.0f,
        [](float t) {
            // A squared half sine is zero at both ends and fullest at 0.15 s, so each period is
            // one complete wipe.
            const float s = std::sin(std::numbers::pi_v<float> * t / kPeriod);
            return s * s;
        },
        381);
    return FinishPeriod(c, kPeriod);
}

Clip UvLampHum() {
    constexpr float kPeriod = 1.0f;
    // Each partial is a multiple of 100 Hz and the buzz swells at 2 Hz, so all of them complete
    // whole turns in the one-second period.
    Clip c = gen::Additive(kPeriod, Constant(100.0f),
                           {{1.0f, 0.5f, 100.0f},
                            {2.0f, 0.4f, 100.0f},
                            {3.0f, 0.25f, 100.0f},
                            {4.0f, 0.15f, 100.0f},
                            {6.0f, 0.1f, 100.0f}});
    c.Mix(gen::BandNoise(
              kPeriod, Constant(3000.0f), 0.8f,
              [](float t) { return 0.5f + 0.3f * std::sin(kTwoPi * 2.0f * t); }, 391),
          0.0f);
    return FinishPeriod(c, kPeriod);
}

// ---------------------------------------------------------------------------------------
// Gorilla

Clip GorillaMouthOpen() {
    return MouthOpen({1.0f, 125.0f, 170.0f, 130.0f, 0.4f, kU, kO, 0.3f, 0.35f, 401}, 0.45f);
}

Clip GorillaRelief() {
    return Relief(140.0f, kO, kE, 0.25f, 411);
}

Clip BracketOk() {
    Clip c(0.95f);
    c.Mix(gen::Click(2600.0f, 0.005f, 421), 0.0f, 0.8f);
    c.Mix(Glock(NoteHz(88), 0.2f), 0.05f, 0.8f);  // E6
    c.Mix(Glock(NoteHz(93), 0.3f), 0.17f, 1.0f);  // A6
    return c;
}

}  // namespace

// Ties slot numbers to a category and a function; nothing is rendered until a function is called.
// Slots 14, 31, 43 and 44 have no entry. For slots checked against a period, the tests want a clip
// no longer than the period and at least 90% of it, so a kPeriod above must change together with
// its slot. The list is built on the first call and the reference stays valid.
const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes{
        {0, Loudness::Cue, &SelectAnimal},        {1, Loudness::Foley, &DoorOpen},
        {2, Loudness::Foley, &DoorClose},         {3, Loudness::Foley, &ChairUp},
        {4, Loudness::Foley, &ChairDown},         {5, Loudness::Foley, &TableShow},
        {6, Loudness::Foley, &TableHide},         {7, Loudness::Cue, &HintPing},
        {8, Loudness::Cue, &ParticleSparkle},     {9, Loudness::Click, &PickUpClick},
        {10, Loudness::Click, &PutDownClick},     {11, Loudness::Click, &ButtonPop},
        {12, Loudness::Work, &ToothBrush},        {13, Loudness::Cue, &BalloonFinish},
        {15, Loudness::Voice, &CrocoMouthOpen},   {16, Loudness::Work, &SuctionSlurp},
        {17, Loudness::Work, &AirSuctionLoop},    {18, Loudness::Work, &DrillWhine},
        {19, Loudness::Work, &LaserZap},          {20, Loudness::Click, &ProbeTink},
        {21, Loudness::Foley, &FillingSquish},    {22, Loudness::Voice, &CrocoRelief},
        {23, Loudness::Voice, &LionMouthOpen},    {24, Loudness::Foley, &SyringeSquirt},
        {25, Loudness::Foley, &ForcepsSnip},      {26, Loudness::Work, &PolisherHum},
        {27, Loudness::Voice, &LionRelief},       {28, Loudness::Foley, &GelSqueeze},
        {29, Loudness::Foley, &TrayIn},           {30, Loudness::Foley, &TrayOut},
        {32, Loudness::Voice, &HippoMouthOpen},   {33, Loudness::Voice, &HippoRelief},
        {34, Loudness::Cue, &SoreToothAlert},     {35, Loudness::Cue, &XrayShow},
        {36, Loudness::Foley, &PusGloop},         {37, Loudness::Work, &GentleSpray},
        {38, Loudness::Work, &SwabWipe},          {39, Loudness::Work, &UvLampHum},
        {40, Loudness::Voice, &GorillaMouthOpen}, {41, Loudness::Voice, &GorillaRelief},
        {42, Loudness::Cue, &BracketOk},          {45, Loudness::Cue, &NotYet},
    };
    return recipes;
}

// Entries carry no scene name, so only their position tells them apart. Sixteen bars are 64 beats,
// 40 s at 96 bpm; the tests accept 30 to 60 s, which means 64 to 128 bpm, and want no two loops
// equally long. Each progression starts on degree 0 and ends on 4, so the repeat resolves from
// dominant to tonic.
const std::array<SongStyle, 5>& MusicStyles() {
    // A progression with fewer than sixteen numbers would still compile, its missing bars silently
    // becoming degree 0.
    static const std::array<SongStyle, 5> styles{{
        // Waiting room: an unhurried electric piano over soft chords.
        {65,
         96,
         LeadVoice::ElectricPiano,
         ChordVoice::Pad,
         Groove::Soft,
         {0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 2, 5, 1, 4, 0, 4},
         1001},
        // Crocodile: a swung marimba with off-beat chords.
        {67,
         108,
         LeadVoice::Marimba,
         ChordVoice::Offbeat,
         Groove::Shuffle,
         {0, 3, 4, 0, 5, 3, 1, 4, 3, 4, 0, 5, 1, 3, 4, 4},
         2002},
        // Lion: a flute over rippling arpeggios.
        {62,
         100,
         LeadVoice::Flute,
         ChordVoice::Arpeggio,
         Groove::Soft,
         {0, 4, 5, 3, 0, 4, 3, 4, 5, 2, 3, 0, 1, 4, 0, 4},
         3003},
        // Hippo: a slow music box over a warm pad.
        {70,
         84,
         LeadVoice::MusicBox,
         ChordVoice::Pad,
         Groove::Soft,
         {0, 2, 3, 4, 0, 2, 1, 4, 3, 0, 3, 4, 5, 3, 1, 4},
         4004},
        // Gorilla: a kalimba with bongos.
        {69,
         112,
         LeadVoice::Kalimba,
         ChordVoice::Offbeat,
         Groove::Bongos,
         {0, 3, 0, 4, 0, 3, 4, 0, 5, 3, 4, 0, 3, 4, 1, 4},
         5005},
    }};
    return styles;
}

}  // namespace synth
