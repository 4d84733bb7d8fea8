/*
 * Keeps out_ non-null from construction on, since out() dereferences it unchecked; simulated()
 * tells by a cast which kind of output is in use at the moment.
 */
#include "engine/media/AudioMixer.h"

#include "engine/core/World.h"
#include "engine/media/SimulatedAudioOut.h"

namespace engine {

AudioMixer::AudioMixer(World& world)
    : world_(world), out_(std::make_shared<SimulatedAudioOut>(world)) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::SetOutput(std::shared_ptr<AudioOut> out) {
    out_ = out ? std::move(out) : std::make_shared<SimulatedAudioOut>(world_);
}

SimulatedAudioOut* AudioMixer::simulated() {
    return dynamic_cast<SimulatedAudioOut*>(out_.get());
}

}  // namespace engine
