#include "engine/backend/sdl/SdlAudioOut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/media/AudioClip.h"

namespace engine {

namespace {
// The game goes on without sound; say so once, with SDL's reason.
std::shared_ptr<SdlAudioOut> SoundOff() {
    Log::Warning(std::string("No audio device opened, sound is off: ") + SDL_GetError());
    return nullptr;
}
}  // namespace

std::shared_ptr<SdlAudioOut> SdlAudioOut::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SoundOff();
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::shared_ptr<SdlAudioOut> none = SoundOff();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    std::shared_ptr<SdlAudioOut> out(new SdlAudioOut());
    Mix_QuerySpec(&out->rate_, &out->format_, &out->channels_);
    Mix_AllocateChannels(kChannels);
    return out;
}

SdlAudioOut::~SdlAudioOut() {
    Mix_HaltChannel(-1);
    for (auto& [k, l] : chunks_) Mix_FreeChunk(l.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOut::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    if (clip->samples().empty() || clip->channels() < 1 || clip->sampleRate() < 1) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels()), clip->sampleRate(), format_,
                          Uint8(channels_), rate_) < 0) {
        Log::Warning("Sound \"" + clip->name() + "\" cannot be played: " + SDL_GetError());
        return nullptr;
    }
    Loaded l;
    l.clip = clip;
    size_t srcBytes = clip->samples().size() * sizeof(int16_t);
    cvt.len = int(srcBytes);
    l.bytes.resize(srcBytes * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(l.bytes.data(), clip->samples().data(), srcBytes);
    cvt.buf = l.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Sound \"" + clip->name() + "\" cannot be played: " + SDL_GetError());
        return nullptr;
    }
    l.bytes.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    l.chunk = Mix_QuickLoad_RAW(l.bytes.data(), Uint32(l.bytes.size()));
    if (!l.chunk) return nullptr;
    Mix_Chunk* c = l.chunk;
    chunks_.emplace(clip.get(), std::move(l));
    return c;
}

AudioOut::Voice SdlAudioOut::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(ch, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
    Voice v = next_++;
    owner_[size_t(ch)] = v;
    return v;
}

int SdlAudioOut::ChannelOf(Voice v) const {
    if (v == 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (owner_[size_t(ch)] == v) return ch;
    return -1;
}

void SdlAudioOut::Stop(Voice v) {
    int ch = ChannelOf(v);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[size_t(ch)] = 0;
    held_.erase(std::remove(held_.begin(), held_.end(), ch), held_.end());
}

void SdlAudioOut::SetVolume(Voice v, float volume) {
    int ch = ChannelOf(v);
    if (ch < 0 || !Mix_Playing(ch)) return;
    Mix_Volume(ch, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

float SdlAudioOut::VolumeOf(Voice v) const {
    int ch = ChannelOf(v);
    if (ch < 0 || !Mix_Playing(ch)) return 0;
    return float(Mix_Volume(ch, -1)) / float(MIX_MAX_VOLUME);
}

bool SdlAudioOut::IsPlaying(Voice v) const {
    int ch = ChannelOf(v);
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

void SdlAudioOut::HoldAll(bool hold) {
    if (hold) {
        for (int ch = 0; ch < kChannels; ++ch)
            if (owner_[size_t(ch)] != 0 && Mix_Playing(ch) && !Mix_Paused(ch)) {
                Mix_Pause(ch);
                held_.push_back(ch);
            }
        return;
    }
    for (int ch : held_) Mix_Resume(ch);
    held_.clear();
}

void SdlAudioOut::SetPaused(Voice v, bool paused) {
    int ch = ChannelOf(v);
    if (ch < 0 || !Mix_Playing(ch)) return;
    // The game's own pause or resume wins over a hold.
    held_.erase(std::remove(held_.begin(), held_.end(), ch), held_.end());
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

}  // namespace engine
