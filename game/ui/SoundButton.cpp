/*
 * Joins the stored sound and music switches into one on/off state and mirrors it in a sprite.
 * Nothing is cached but the picture last set, so ShowState reads the settings afresh on each call.
 */
#include "game/ui/SoundButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Require.h"
#include "engine/media/SpriteRenderer.h"
#include "game/services/ParentSettings.h"

namespace game::ui {

using services::ParentSettings;

ENGINE_REGISTER_COMPONENT(SoundButton);

bool SoundButton::IsOn() {
    return ParentSettings::SoundOn() || ParentSettings::MusicOn();
}

void SoundButton::Toggle() {
    const bool on = !IsOn();
    ParentSettings::SetSoundOn(on);
    ParentSettings::SetMusicOn(on);
}

void SoundButton::Awake() {
    _picture = engine::Require<engine::SpriteRenderer>(gameObject());
    ShowState();
}

void SoundButton::OnEnable() {
    ShowState();
}

void SoundButton::Update() {
    ShowState();
}

void SoundButton::OnMouseUpAsButton() {
    Toggle();
    ShowState();
}

void SoundButton::ShowState() {
    engine::SpriteRenderer* picture = _picture.get();
    if (!picture) return;
    const bool on = IsOn();
    // Called every frame, so the image is set only on a change; _shown forces the first one, when
    // _shownOn means nothing yet.
    if (_shown && on == _shownOn) return;
    picture->SetImage(on ? ON_IMAGE : OFF_IMAGE);
    _shownOn = on;
    _shown = true;
}

}  // namespace game::ui
