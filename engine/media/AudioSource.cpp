/*
 * Turns a clip, its volume and its loop flag into voices on the world's AudioOut, looked up
 * through the AudioMixer on each use. voice_ tracks the assigned clip and oneShots_ the extra
 * voices; both may hold numbers of voices that have ended, so isPlaying asks the output. Disabling
 * and destroying both go through Stop.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

AudioSource& AudioSource::Find(World& world, std::string_view objectName) {
    GameObject* go = world.Find(objectName);
    AudioSource* s = go ? go->GetComponent<AudioSource>() : nullptr;
    if (!s) throw MissingObject(Str("audio source \"", objectName, "\""));
    return *s;
}

AudioOut& AudioSource::Out() const {
    return world().Service<AudioMixer>().out();
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) Out().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // The old voice is stopped first: once voice_ is overwritten, nothing here could stop a
    // looping one.
    if (voice_) Out().Stop(voice_);
    voice_ = clip_ ? Out().Start(clip_, volume_, loop_) : 0;
}

void AudioSource::Stop() {
    if (voice_) Out().Stop(voice_);
    voice_ = 0;
    for (AudioOut::Voice v : oneShots_) Out().Stop(v);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioOut& out = Out();
    // Ended voices are dropped here, so the list does not grow with each sound played.
    std::erase_if(oneShots_, [&](AudioOut::Voice v) { return !out.IsPlaying(v); });
    // The product is fixed at the start: volume 0.5 and scale 0.5 give 0.25, and a later SetVolume
    // leaves it alone.
    oneShots_.push_back(out.Start(std::move(clip), volume_ * volumeScale, false));
}

bool AudioSource::isPlaying() const {
    if (!gameObject()) return false;
    AudioOut& out = Out();
    if (voice_ && out.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](AudioOut::Voice v) { return out.IsPlaying(v); });
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Read(const Settings& s) {
    std::string path;
    // Without the key, the clip already set stays.
    if (s.GetAssetName("clip", path)) clip_ = AudioClip::Load(path);
    s.Get("loop", loop_);
    float v = volume_;
    if (s.Get("volume", v)) volume_ = std::clamp(v, 0.0f, 1.0f);
    s.Get("playOnAwake", playOnAwake_);
}

}  // namespace engine
