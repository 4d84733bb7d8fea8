#pragma once
// The engine's sound port through SDL2_mixer: each voice is a mixer channel playing its clip
// (converted once to the device's format and kept), looping voices repeat until stopped,
// one-shots mix on free channels, volumes are the channel's. Clips handed to Prepare are
// converted ahead on a worker thread (a music clip takes several milliseconds to resample); a
// clip started before its turn is converted on the spot, one being converted is waited for. A voice
// plays while its channel really does: it ends when the clip runs out, when stopped, or when its
// channel was taken over by a later voice. A paused voice is not playing.
//
// Threads: SDL fills its table of sample converters lazily, the first time a conversion is
// built, and takes no lock for it; a conversion built on the worker and one built on the main
// thread at the same moment can find the table half filled ("No conversion from source format
// to float available") and a sound would be lost. Open therefore fills the table on the main
// thread with one small conversion through every stage (to float, resampled, more channels)
// before any worker exists. Should that conversion fail, no worker is ever started and every
// clip is converted on the main thread when it is first played.
//
// SDL2_mixer (and the codec libraries behind it) is loaded by the first Open, so a run without
// a window never loads it. Open returns null when the library cannot be loaded or no audio
// device opens (CI, a machine without sound) and logs one warning that sound is off, with the
// reason; the world keeps its simulated mixer then, which times every voice as usual and
// plays nothing.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
    void Prepare(std::shared_ptr<const AudioClip> clip) override;

    // Holds every sounding voice while the game is paused (window minimised or unfocused),
    // and lets exactly those go on again; voices the game paused itself stay paused.
    void HoldAll(bool hold);

    // The channel's volume of a voice (0..1; 0 when the voice is gone).
    float VolumeOf(Voice v) const;

    // Whether Open has set up SDL's sample converters on this (the opening) thread.
    bool convertersSetUp() const { return convertersSetUp_; }
    // Whether the conversion worker has been started (by the first Prepare).
    bool workerStarted() const;

  private:
    SdlAudioOut() = default;
    // Fills SDL's converter table with one conversion of a little silence; false when SDL
    // cannot convert (why set).
    static bool SetUpConverters(std::string& why);
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    // The clip's samples in the device's format; false (why set) when SDL cannot convert,
    // when the result would be too large or memory runs out. Never throws (it runs on the
    // worker too).
    bool Convert(const AudioClip& clip, std::vector<Uint8>& bytes, std::string& why) const;
    bool ConvertOrThrow(const AudioClip& clip, std::vector<Uint8>& bytes, std::string& why) const;
    // No clip converts to more than this (a minute of music is about 10 MB).
    static constexpr size_t kMaxConvertedBytes = size_t(256) << 20;
    // Waits for the worker's result of the clip, or takes the clip back from its queue.
    bool TakePrepared(const AudioClip* clip, std::vector<Uint8>& bytes, std::string& why);
    void Work();
    int ChannelOf(Voice v) const;  // -1 when the voice no longer owns a channel

    bool convertersSetUp_ = false;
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

    // The conversion worker, started by the first Prepare. Guarded by mutex_.
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;
        std::string why;  // empty when converted
    };
    mutable std::mutex mutex_;
    std::condition_variable converted_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<const AudioClip>> queue_;
    const AudioClip* converting_ = nullptr;
    std::map<const AudioClip*, Converted> ready_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
