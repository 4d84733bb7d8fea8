/*
 * Builds tweens for transforms, UI components and plain floats. Each factory fills a state with a
 * target, an end value and a pair of read and write functions, then hands it to the runner of the
 * right world, which steps it from then on. The start value is left unset here because the read
 * function fetches it when the tween begins. Most factories go through a shared helper for three
 * floats or for one.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// Copies dims floats from to, which may therefore be a local of the caller; dims must not exceed
// 4, the size of the arrays. The duration is rounded to whole microseconds, so 0.4 seconds becomes
// 400000, and a negative one becomes 0, which finishes on the first step after the delay. Without
// an owner there is no life token, so no object's destruction ends the tween.
std::shared_ptr<TweenState> Make(GameObject* owner, const void* target, int dims, const float* to,
                                 float duration) {
    auto s = std::make_shared<TweenState>();
    s->owner = owner;
    s->target = target;
    s->targetLife = owner ? owner->life() : nullptr;
    s->dims = dims;
    for (int i = 0; i < dims; ++i) s->to[i] = to[i];
    s->durationUs = std::max<int64_t>(0, std::llround(static_cast<double>(duration) * 1e6));
    return s;
}

// The owner must not be null, since its world supplies the runner.
Tween Run(GameObject* owner, std::shared_ptr<TweenState> s) {
    return owner->world().Service<TweenRunner>().Start(std::move(s));
}

Tween Vec3(Transform* t, Vector3 to, float duration, std::function<Vector3()> get,
           std::function<void(Vector3)> set) {
    // The callers' lambdas may have captured this null pointer, but they are dropped here without
    // being run. The inert handle still accepts chained calls such as SetEase.
    if (!t) return Tween();
    const float v[3] = {to.x, to.y, to.z};
    auto s = Make(t->gameObject(), t, 3, v, duration);
    // get and set are captured by value because they run in later frames, after this call has
    // returned.
    s->read = [get](float* out) {
        Vector3 p = get();
        out[0] = p.x, out[1] = p.y, out[2] = p.z;
    };
    s->write = [set](const float* in) { set({in[0], in[1], in[2]}); };
    return Run(t->gameObject(), std::move(s));
}

Tween Scalar(Component* c, float to, float duration, std::function<float()> get,
             std::function<void(float)> set) {
    // A component without an object has neither a life token nor a world to run on, so it gets an
    // inert handle too.
    if (!c || !c->gameObject()) return Tween();
    auto s = Make(c->gameObject(), c, 1, &to, duration);
    s->read = [get](float* out) { out[0] = get(); };
    s->write = [set](const float* in) { set(in[0]); };
    return Run(c->gameObject(), std::move(s));
}

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    return Vec3(
        t, to, duration, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); });
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return Vec3(
        t, to, duration, [t] { return t->localPosition(); },
        [t](Vector3 v) { t->SetLocalPosition(v); });
}

Tween Tweens::LocalMoveY(Transform* t, float y, float duration) {
    if (!t) return Tween();
    auto s = Make(t->gameObject(), t, 1, &y, duration);
    s->read = [t](float* out) { out[0] = t->localPosition().y; };
    s->write = [t](const float* in) {
        // The position is read again at every write and only y is replaced, so x and z may be
        // moved by other code or another tween meanwhile.
        Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, in[0], p.z});
    };
    return Run(t->gameObject(), std::move(s));
}

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return Vec3(
        t, to, duration, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); });
}

Tween Tweens::Scale(Transform* t, float to, float duration) {
    // The cast-free overload gives one factor to each axis: 2 becomes {2, 2, 2}.
    return Scale(t, Vector3{to, to, to}, duration);
}

// Written out in full because the helpers handle three floats or one, not two.
Tween Tweens::AnchorPos(RectTransform* r, Vector2 to, float duration) {
    if (!r || !r->gameObject()) return Tween();
    const float v[2] = {to.x, to.y};
    auto s = Make(r->gameObject(), r, 2, v, duration);
    s->read = [r](float* out) {
        Vector2 p = r->anchoredPosition();
        out[0] = p.x, out[1] = p.y;
    };
    s->write = [r](const float* in) { r->SetAnchoredPosition({in[0], in[1]}); };
    return Run(r->gameObject(), std::move(s));
}

Tween Tweens::AnchorPosY(RectTransform* r, float y, float duration) {
    return Scalar(
        r, y, duration, [r] { return r->anchoredPosition().y; },
        [r](float v) {
            // Takes the current x at each write, so a horizontal change made during the tween is
            // kept.
            r->SetAnchoredPosition({r->anchoredPosition().x, v});
        });
}

Tween Tweens::Value(Slider* sl, float to, float duration) {
    return Scalar(
        sl, to, duration, [sl] { return sl->value(); }, [sl](float v) { sl->SetValue(v); });
}

Tween Tweens::Fade(Graphic* g, float alpha, float duration) {
    return Scalar(
        g, alpha, duration, [g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); });
}

Tween Tweens::Fade(CanvasGroup* g, float alpha, float duration) {
    return Scalar(
        g, alpha, duration, [g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); });
}

Tween Tweens::Fade(SpriteRenderer* sr, float alpha, float duration) {
    return Scalar(
        sr, alpha, duration, [sr] { return sr->alpha(); }, [sr](float v) { sr->SetAlpha(v); });
}

// There is no owner here, so whatever get and set refer to must outlive the tween or be paired
// with a Kill. The target is only compared, never dereferenced; with the default null, a Kill for
// a null target ends every tween on that world that was started without one.
Tween Tweens::Float(World& world, std::function<float()> get, std::function<void(float)> set,
                    float to, float duration, const void* target) {
    auto s = Make(nullptr, target, 1, &to, duration);
    // Without a getter the tween starts from 0.
    s->read = [get = std::move(get)](float* out) { out[0] = get ? get() : 0.0f; };
    s->write = [set = std::move(set)](const float* in) {
        if (set) set(in[0]);
    };
    return world.Service<TweenRunner>().Start(std::move(s));
}

void Tweens::Kill(World& world, const void* target, bool complete) {
    world.Service<TweenRunner>().KillTarget(target, complete);
}

}  // namespace engine
