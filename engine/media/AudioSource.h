#pragma once
// A sound channel on a scene object: one assigned clip (looping or not) plus any number of
// one-shots over it.
//   - Play(): the clip from its start, restarting it if it plays; `loop` applies.
//   - PlayOneShot(clip, scale): an extra voice at volume x scale, never looping, cancelling
//     nothing.
//   - isPlaying(): the clip or any one-shot is sounding.
//   - Stop(): silences the clip and the one-shots.
//   - Volume changes reach the playing clip at once.
//   - Disabling the source or switching its object off silences it.
//   - With playOnAwake (the default) the clip starts whenever the source becomes enabled.
//
// Scene files: { "type": "AudioSource", "clip": "Audio/Music/1_chooseLevel", "loop": true,
// "volume": 0.8, "playOnAwake": false }.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioOut.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
  public:
    // The source on the active object of this name; throws MissingObject when there is none.
    static AudioSource& Find(World& world, std::string_view objectName);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float v);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    void Read(const Settings& s) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioOut& Out() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = true;
    AudioOut::Voice voice_ = 0;
    mutable std::vector<AudioOut::Voice> oneShots_;
};

}  // namespace engine
