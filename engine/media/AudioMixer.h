#pragma once
// The world's sound output: the AudioOut that every AudioSource plays through. A world
// service (world.Service<AudioMixer>()); it starts with a SimulatedAudioOut, and the window
// hands it its real mixer with SetOutput before the first scene loads. Without an audio
// device the simulated output stays: the game runs the same, silently.

#include <memory>

#include "engine/media/AudioOut.h"

namespace engine {

class World;
class SimulatedAudioOut;

class AudioMixer {
  public:
    explicit AudioMixer(World& world);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioOut& out() { return *out_; }
    // Replaces the output (null: back to the simulated one). Voices of the old output are
    // not carried over.
    void SetOutput(std::shared_ptr<AudioOut> out);
    // The simulated output when it is the one in use, else null.
    SimulatedAudioOut* simulated();

  private:
    World& world_;
    std::shared_ptr<AudioOut> out_;
};

}  // namespace engine
