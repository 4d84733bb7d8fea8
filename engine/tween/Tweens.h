#pragma once
// The tweens the game starts, each on its target's world (see Tween.h for the rules):
//
//   Tweens::Scale(panel->transform(), Vector3::one(), 0.4f).SetEase(Ease::OutBack);
//   Tweens::AnchorPosY(rect, 376, 0.5f).SetEase(Ease::Linear);
//   Tweens::Value(slider, remaining, 0.7f);
//
// A "to" tween reads its start value when its delay has passed. The target is the identity
// that Kill(target) uses: the Transform for transform tweens, the component otherwise.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;
class Slider;
class Graphic;
class CanvasGroup;
class SpriteRenderer;
class World;

class Tweens {
  public:
    static Tween Move(Transform* t, Vector3 to, float duration);       // scene position
    static Tween LocalMove(Transform* t, Vector3 to, float duration);  // local position
    static Tween LocalMoveY(Transform* t, float y, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);  // local scale
    static Tween Scale(Transform* t, float to, float duration);    // all three axes
    static Tween AnchorPos(RectTransform* r, Vector2 to, float duration);
    static Tween AnchorPosY(RectTransform* r, float y, float duration);
    static Tween Value(Slider* s, float to, float duration);
    static Tween Fade(Graphic* g, float alpha, float duration);
    static Tween Fade(CanvasGroup* g, float alpha, float duration);
    static Tween Fade(SpriteRenderer* s, float alpha, float duration);
    // Any float: get is read when the tween starts, set is called each update.
    static Tween Float(World& world, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration, const void* target = nullptr);

    // Kills every tween of target on that world (see Tween::Kill).
    static void Kill(World& world, const void* target, bool complete = false);
};

}  // namespace engine
