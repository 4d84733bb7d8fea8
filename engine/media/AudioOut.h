#pragma once
// The port sounds go out through. Headless, a SimulatedAudioOut times each voice by its
// clip's length on game time; the window replaces it with a mixer that really plays.
// Voices are numbered from 1; 0 is no voice. Calls with a voice that ended are ignored.

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class AudioOut {
  public:
    using Voice = uint64_t;
    virtual ~AudioOut() = default;
    // Starts the clip from its beginning at this volume (0..1); a looping voice runs until
    // stopped.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(Voice v) = 0;
    virtual void SetVolume(Voice v, float volume) = 0;
    // Still sounding (a paused voice is not).
    virtual bool IsPlaying(Voice v) const = 0;
    virtual void SetPaused(Voice v, bool paused) = 0;
    // The clip will be played: an output that must convert clips may do it ahead, off the
    // frame, so its first Start costs no frame time. Nothing else changes.
    virtual void Prepare(std::shared_ptr<const AudioClip> /*clip*/) {}
};

}  // namespace engine
