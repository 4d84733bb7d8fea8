/*
 * Advances a fade or a camera zoom by one step per call and keeps no state of its own: progress
 * lives in the image, camera and background passed in. A fade is repeated until it returns true,
 * as ChooseGamePage does from its 0.01 s timers.
 */
#include "game/ui/EffectController.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/ui/Graphic.h"

namespace game::ui {

namespace {

const engine::Vector3 ZOOMED_BACKGROUND{0.9f, 0.9f, 0.9f};
const engine::Vector3 REST_BACKGROUND{1, 1, 1};
constexpr float BACKGROUND_RATE = 0.8f;    // share of the way per second
constexpr float BACKGROUND_SPEED = 30.0f;  // units per second back to the centre

// Turns a null argument into a MissingObject naming it, before anything is dereferenced or
// changed.
template <class T>
T* Need(T* p, const char* what) {
    if (!p) throw engine::MissingObject(what);
    return p;
}

}  // namespace

bool EffectController::FadeOut(engine::Graphic* image) {
    Need(image, "fade image");
    // A covered screen stays covered until the window has every picture it would uncover.
    if (image->alpha() >= 1.0f && !engine::SpriteReadiness::ReadyNow()) return false;
    // The end is judged by the computed value, not by the alpha read back, so it holds however
    // SetAlpha treats values below 0.
    float a = image->alpha() - FADE_SPEED * engine::Time::deltaTime();
    image->SetAlpha(a);
    return a <= 0.0f;
}

bool EffectController::FadeIn(engine::Graphic* image) {
    Need(image, "fade image");
    float a = image->alpha() + FADE_SPEED * engine::Time::deltaTime();
    image->SetAlpha(a);
    return a >= 1.0f;
}

bool EffectController::ZoomIn(engine::Camera* camera, engine::Transform* background, float goal) {
    Need(camera, "zoom camera");
    Need(background, "zoom background");
    // A fixed step per call, while the background below goes by elapsed time.
    camera->SetOrthographicSize(camera->orthographicSize() - ZOOM_STEP);
    // Capped at 1 so that a long frame can't overshoot: 0.02 s gives 0.016 of the remaining way,
    // while 2 s would give 1.6.
    float t = std::min(1.0f, BACKGROUND_RATE * engine::Time::deltaTime());
    background->SetLocalScale(
        engine::Vector3::Lerp(background->localScale(), ZOOMED_BACKGROUND, t));
    return goal >= camera->orthographicSize();
}

bool EffectController::ZoomOut(engine::Camera* camera, engine::Transform* background, float goal) {
    Need(camera, "zoom camera");
    Need(background, "zoom background");
    camera->SetOrthographicSize(camera->orthographicSize() + ZOOM_STEP);
    float dt = engine::Time::deltaTime();
    float t = std::min(1.0f, BACKGROUND_RATE * dt);
    background->SetLocalScale(engine::Vector3::Lerp(background->localScale(), REST_BACKGROUND, t));
    // A 0.02 s frame moves the background by at most 0.6 units and it stops exactly at the centre,
    // whereas the scale covers only a share of what is left.
    background->SetLocalPosition(engine::Vector3::MoveTowards(
        background->localPosition(), engine::Vector3{}, BACKGROUND_SPEED * dt));
    return goal >= camera->orthographicSize();
}

}  // namespace game::ui
