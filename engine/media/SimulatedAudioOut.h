#pragma once
// An AudioOut without sound: a voice plays from its start for its clip's length of game time
// (a looping voice until stopped), so code that waits for a channel to fall silent behaves
// headless as it does with a speaker. A paused voice keeps its place. Voices that ended are
// forgotten on the next Start, so a long run holds only the voices still playing.

#include <vector>

#include "engine/media/AudioOut.h"

namespace engine {

class World;

class SimulatedAudioOut : public AudioOut {
  public:
    explicit SimulatedAudioOut(const World& world);

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice v) override;
    void SetVolume(Voice v, float volume) override;
    bool IsPlaying(Voice v) const override;
    void SetPaused(Voice v, bool paused) override;

    // The volume of a playing voice (0 when none); for tests and the trace.
    float VolumeOf(Voice v) const;
    // Voices still sounding.
    int playingCount() const;

  private:
    struct Entry {
        Voice id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        bool paused = false;
        int64_t startUs;  // game time the voice started (moved on by pauses)
        int64_t pausedAtUs = 0;
    };
    int64_t Now() const;
    const Entry* Find(Voice v) const;
    Entry* Find(Voice v);
    bool Sounding(const Entry& e) const;

    const World& world_;
    std::vector<Entry> voices_;
    Voice next_ = 1;
};

}  // namespace engine
