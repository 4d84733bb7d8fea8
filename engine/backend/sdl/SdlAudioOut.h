#pragma once
// The engine's sound port through SDL2_mixer: each voice is a mixer channel playing its clip
// (converted once to the device's format and kept), looping voices repeat until stopped,
// one-shots mix on free channels, volumes are the channel's. A voice plays while its channel
// really does: it ends when the clip runs out, when stopped, or when its channel was taken
// over by a later voice. A paused voice is not playing.
//
// SDL2_mixer (and the codec libraries behind it) is loaded by the first Open, so a run without
// a window never loads it. Open returns null when the library cannot be loaded or no audio
// device opens (CI, a machine without sound) and logs one warning that sound is off, with the
// reason; the world keeps its simulated mixer then, which times every voice as usual and
// plays nothing.

#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "engine/media/AudioOut.h"

namespace engine {

class SdlAudioOut : public AudioOut {
  public:
    static constexpr int kChannels = 32;

    static std::shared_ptr<SdlAudioOut> Open();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice v) override;
    void SetVolume(Voice v, float volume) override;
    bool IsPlaying(Voice v) const override;
    void SetPaused(Voice v, bool paused) override;

    // Holds every sounding voice while the game is paused (window minimised or unfocused),
    // and lets exactly those go on again; voices the game paused itself stay paused.
    void HoldAll(bool hold);

    // The channel's volume of a voice (0..1; 0 when the voice is gone).
    float VolumeOf(Voice v) const;

  private:
    SdlAudioOut() = default;
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(Voice v) const;  // -1 when the voice no longer owns a channel

    int rate_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    struct Loaded {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address taken
        Mix_Chunk* chunk = nullptr;
        std::vector<Uint8> bytes;
    };
    std::map<const AudioClip*, Loaded> chunks_;
    std::vector<Voice> owner_ = std::vector<Voice>(kChannels, 0);  // voice per channel
    std::vector<int> held_;                                        // channels HoldAll paused
    Voice next_ = 1;
};

}  // namespace engine
