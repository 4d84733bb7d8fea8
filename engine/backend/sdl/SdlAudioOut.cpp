/*
 * Plays clips through SDL2_mixer, opened at run time, with a worker thread that converts sounds
 * ahead to the device's format. Prepare queues a clip, Work converts it into ready_, and ChunkOf
 * takes that result, or converts on the spot, and keeps the chunk until the output is destroyed.
 * Start plays the chunk and returns a voice, which the later calls turn back into a channel.
 * mutex_ covers what the worker shares: the queue, ready_, converting_ and stopping_. The worker
 * never touches chunks_, owner_ or held_, which are also used without the lock, so playback calls
 * belong on one thread.
 */
#include "engine/backend/sdl/SdlAudioOut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/SharedLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/media/AudioClip.h"

namespace engine {

namespace {

// SDL2_mixer and its codecs, opened with the first sound output (only a window opens one).
struct MixerLibrary {
    std::unique_ptr<SharedLibrary> lib;
    std::string error;  // why it could not be opened, empty when it was
    // decltype takes each signature from the SDL_mixer header without calling the function or
    // needing it at link time.
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Paused) paused = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;

    MixerLibrary() {
        lib = SharedLibrary::Open({"libSDL2_mixer-2.0.so.0"}, &error);
        if (!lib) return;
        // Binding stops at the first missing function, so error names that one.
        bool ok = lib->Bind(openAudio, "Mix_OpenAudio", &error) &&
                  lib->Bind(closeAudio, "Mix_CloseAudio", &error) &&
                  lib->Bind(querySpec, "Mix_QuerySpec", &error) &&
                  lib->Bind(allocateChannels, "Mix_AllocateChannels", &error) &&
                  lib->Bind(quickLoadRaw, "Mix_QuickLoad_RAW", &error) &&
                  lib->Bind(freeChunk, "Mix_FreeChunk", &error) &&
                  lib->Bind(playChannel, "Mix_PlayChannel", &error) &&
                  lib->Bind(haltChannel, "Mix_HaltChannel", &error) &&
                  lib->Bind(volume, "Mix_Volume", &error) &&
                  lib->Bind(playing, "Mix_Playing", &error) &&
                  lib->Bind(paused, "Mix_Paused", &error) &&
                  lib->Bind(pause, "Mix_Pause", &error) && lib->Bind(resume, "Mix_Resume", &error);
        // All or nothing: a set lib means every pointer above is bound, so callers test lib alone.
        if (!ok) lib.reset();
    }
};

// Only an SdlAudioOut reaches it, and only once the library opened.
const MixerLibrary& Mix() {
    // Built once, on first use. A failed opening is remembered too and not tried again.
    static const MixerLibrary mixer;
    return mixer;
}

// The game goes on without sound; say so once, with the reason.
std::shared_ptr<SdlAudioOut> SoundOff(const std::string& why) {
    Log::Warning("No audio device opened, sound is off: " + why);
    return nullptr;
}

}  // namespace

std::shared_ptr<SdlAudioOut> SdlAudioOut::Open() {
    if (!Mix().lib) return SoundOff(Mix().error);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SoundOff(SDL_GetError());
    // 16-bit stereo at 44100 Hz; a buffer of 1024 frames is about 23 ms of sound.
    if (Mix().openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The error is read before the subsystem is shut down, which could replace its text.
        std::shared_ptr<SdlAudioOut> none = SoundOff(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    std::shared_ptr<SdlAudioOut> out(new SdlAudioOut());
    // The device may have opened with other values than requested, and Convert must aim at the
    // real ones, because raw chunks are played without further conversion.
    Mix().querySpec(&out->rate_, &out->format_, &out->channels_);
    Mix().allocateChannels(kChannels);
    std::string why;
    out->convertersSetUp_ = SetUpConverters(why);
    if (!out->convertersSetUp_)
        Log::Warning("Sounds are converted when first played, not ahead: " + why);
    return out;
}

// Runs one small conversion on the calling thread before any worker exists, so what SDL sets up on
// first use is not set up by two threads at once.
bool SdlAudioOut::SetUpConverters(std::string& why) {
    // Mono 16-bit at 22050 Hz to stereo float at 44100 Hz passes through every stage of SDL's
    // converter: to float, channel conversion and the resampler.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100) < 0) {
        why = SDL_GetError();
        return false;
    }
    // Without a conversion the trial would have set nothing up.
    if (!cvt.needed) {
        why = "SDL reports no conversion needed from 16-bit to float";
        return false;
    }
    cvt.len = int(64 * sizeof(int16_t));  // 64 samples of silence
    // SDL converts in place, so the buffer needs len_mult times the 128 source bytes.
    std::vector<Uint8> bytes(size_t(cvt.len) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1), 0);
    cvt.buf = bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        why = SDL_GetError();
        return false;
    }
    return true;
}

// Takes the lock because Prepare assigns worker_ under it.
bool SdlAudioOut::workerStarted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return worker_.joinable();
}

SdlAudioOut::~SdlAudioOut() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    queued_.notify_all();
    // A conversion under way is finished first; clips still queued are dropped.
    if (worker_.joinable()) worker_.join();
    // Every channel is halted before its chunk is freed. The sample bytes belong to chunks_ and
    // outlast this body.
    Mix().haltChannel(-1);
    for (auto& [k, l] : chunks_) Mix().freeChunk(l.chunk);
    Mix().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOut::Convert(const AudioClip& clip, std::vector<Uint8>& bytes,
                          std::string& why) const {
    // Nothing a sound file says may end the game: what cannot be converted is not played.
    try {
        // The worker calls this too, and an exception leaving its thread function would end the
        // process.
        return ConvertOrThrow(clip, bytes, why);
    } catch (const std::bad_alloc&) {
        why = "not enough memory to convert it";
    } catch (const std::exception& e) {
        why = e.what();
    }
    bytes.clear();
    bytes.shrink_to_fit();
    return false;
}

bool SdlAudioOut::ConvertOrThrow(const AudioClip& clip, std::vector<Uint8>& bytes,
                                 std::string& why) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels()), clip.sampleRate(), format_,
                          Uint8(channels_), rate_) < 0) {
        why = SDL_GetError();
        return false;
    }
    size_t srcBytes = clip.samples().size() * sizeof(int16_t);
    const size_t mult = size_t(cvt.len_mult > 0 ? cvt.len_mult : 1);
    // Dividing the limit instead of multiplying the size keeps the test itself from overflowing.
    // The first bound is there because cvt.len is an int.
    if (srcBytes > size_t(INT32_MAX) || srcBytes > kMaxConvertedBytes / mult) {
        why = "too long to play";
        return false;
    }
    cvt.len = int(srcBytes);
    bytes.resize(srcBytes * mult);
    std::memcpy(bytes.data(), clip.samples().data(), srcBytes);
    cvt.buf = bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        why = SDL_GetError();
        return false;
    }
    // Cuts the work buffer to the real result: one second of 16-bit mono at 22050 Hz is 44100
    // bytes and becomes about 176400 as 16-bit stereo at 44100 Hz.
    bytes.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    return true;
}

void SdlAudioOut::Prepare(std::shared_ptr<const AudioClip> clip) {
    // Without the converter table set up ahead, conversions stay on the main thread.
    if (!convertersSetUp_) return;
    if (!clip || clip->samples().empty() || clip->channels() < 1 || clip->sampleRate() < 1) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // A clip is known by its address and may be in one of four places: a finished chunk, a waiting
    // result, the worker's hands or the queue. In any of them it is not queued again.
    if (chunks_.count(clip.get()) || ready_.count(clip.get()) || converting_ == clip.get()) return;
    for (const auto& queued : queue_)
        if (queued == clip) return;
    queue_.push_back(std::move(clip));
    // The thread starts with the first clip queued, so an output that never prepares one has none.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    queued_.notify_one();
}

void SdlAudioOut::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping wins over a queue that still has clips.
        if (stopping_) return;
        Converted done;
        done.clip = std::move(queue_.front());
        queue_.pop_front();
        // Marks the clip while the lock is released, so that Prepare does not queue it again and
        // TakePrepared knows to wait.
        converting_ = done.clip.get();
        lock.unlock();
        // ChunkOf reads an empty reason as success, so a failure must carry some text.
        if (!Convert(*done.clip, done.bytes, done.why) && done.why.empty()) done.why = "unknown";
        lock.lock();
        // Cleared under the same lock that files the result, so a waiting TakePrepared wakes to
        // find it in ready_.
        converting_ = nullptr;
        const AudioClip* key = done.clip.get();
        ready_.emplace(key, std::move(done));
        converted_.notify_all();
    }
}

// True means the worker has dealt with the clip, even if it failed; why is then not empty. False
// leaves the conversion to the caller.
bool SdlAudioOut::TakePrepared(const AudioClip* clip, std::vector<Uint8>& bytes, std::string& why) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (it->get() == clip) {
            queue_.erase(it);  // its turn has not come: the caller converts it now
            return false;
        }
    // Waits for the worker when it is on this very clip, rather than converting it twice.
    converted_.wait(lock, [&] { return converting_ != clip; });
    auto it = ready_.find(clip);
    if (it == ready_.end()) return false;
    bytes = std::move(it->second.bytes);
    why = std::move(it->second.why);
    ready_.erase(it);
    return true;
}

Mix_Chunk* SdlAudioOut::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    if (clip->samples().empty() || clip->channels() < 1 || clip->sampleRate() < 1) return nullptr;
    Loaded l;
    l.clip = clip;
    std::string why;
    bool converted =
        TakePrepared(clip.get(), l.bytes, why) ? why.empty() : Convert(*clip, l.bytes, why);
    if (!converted) {
        Log::Warning("Sound \"" + clip->name() + "\" cannot be played: " + why);
        return nullptr;
    }
    // The chunk points into l.bytes without copying. Moving the vector into chunks_ keeps its
    // buffer in place, so the pointer stays good, but the bytes must not be resized afterwards.
    l.chunk = Mix().quickLoadRaw(l.bytes.data(), Uint32(l.bytes.size()));
    if (!l.chunk) return nullptr;
    Mix_Chunk* c = l.chunk;
    chunks_.emplace(clip.get(), std::move(l));
    return c;
}

// Returns 0, which is no voice, when nothing could be started.
AudioOut::Voice SdlAudioOut::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    // Channel -1 picks a free one; a loop count of -1 repeats until halted and 0 plays once.
    int ch = Mix().playChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix().volume(ch, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
    Voice v = next_++;
    // A new owner cuts off the channel's earlier voice, whose later calls then find no channel.
    owner_[size_t(ch)] = v;
    return v;
}

// A sound that ends by itself keeps its entry until the channel is reused, so callers also ask
// whether the channel is playing.
int SdlAudioOut::ChannelOf(Voice v) const {
    if (v == 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (owner_[size_t(ch)] == v) return ch;
    return -1;
}

void SdlAudioOut::Stop(Voice v) {
    int ch = ChannelOf(v);
    if (ch < 0) return;
    Mix().haltChannel(ch);
    owner_[size_t(ch)] = 0;
    // Otherwise releasing a hold could resume a later sound on the same channel.
    held_.erase(std::remove(held_.begin(), held_.end(), ch), held_.end());
}

void SdlAudioOut::SetVolume(Voice v, float volume) {
    int ch = ChannelOf(v);
    if (ch < 0 || !Mix().playing(ch)) return;
    Mix().volume(ch, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

float SdlAudioOut::VolumeOf(Voice v) const {
    int ch = ChannelOf(v);
    if (ch < 0 || !Mix().playing(ch)) return 0;
    // A volume of -1 only asks. Steps are 1/128, so 0.3 is stored as 38 and reads back as about
    // 0.297.
    return float(Mix().volume(ch, -1)) / float(MIX_MAX_VOLUME);
}

bool SdlAudioOut::IsPlaying(Voice v) const {
    int ch = ChannelOf(v);
    // The mixer counts a paused channel as playing, hence the second test.
    return ch >= 0 && Mix().playing(ch) && !Mix().paused(ch);
}

// Notes only the channels it pauses itself, so sounds the game had paused stay paused on release.
// A second hold finds nothing left to pause and adds no duplicates.
void SdlAudioOut::HoldAll(bool hold) {
    if (hold) {
        for (int ch = 0; ch < kChannels; ++ch)
            if (owner_[size_t(ch)] != 0 && Mix().playing(ch) && !Mix().paused(ch)) {
                Mix().pause(ch);
                held_.push_back(ch);
            }
        return;
    }
    for (int ch : held_) Mix().resume(ch);
    held_.clear();
}

void SdlAudioOut::SetPaused(Voice v, bool paused) {
    int ch = ChannelOf(v);
    if (ch < 0 || !Mix().playing(ch)) return;
    // The game's own pause or resume wins over a hold.
    held_.erase(std::remove(held_.begin(), held_.end(), ch), held_.end());
    if (paused)
        Mix().pause(ch);
    else
        Mix().resume(ch);
}

}  // namespace engine
