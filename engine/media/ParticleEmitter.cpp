/*
 * Simulates particles held by value in one vector. Play resets the emission clock and fires the
 * burst; Update ages and moves the living particles before it emits new ones, so a newborn keeps
 * its start values until the next Update. The burst and the rate both go through Emit, which
 * enforces maxParticles.
 */
#include "engine/media/ParticleEmitter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleEmitter);

namespace {
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleEmitter::Play() {
    // With rate 0 nothing is left to emit after the burst, so isAlive then depends on the
    // particles alone.
    emitting_ = rate > 0;
    emitTime_ = 0;
    emitCarry_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    // Particles over the cap are dropped, not postponed: with 490 of 500 alive, Emit(30) adds 10.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
    Random& rng = Random::Shared();
    // An angle of 90 with a spread of 180 draws from -90 to 270 degrees, a full circle.
    float a = (angle + rng.Range(-spread, spread)) * Mathf::Deg2Rad;
    float speed = rng.Range(speedMin, speedMax);
    Particle p;
    p.position = transform()->position();
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed, 0};
    p.lifetime = lifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleEmitter::Update() {
    float dt = Time::deltaTime();
    // Age and move the living particles; the dead ones are swapped out (order does not
    // matter to the drawing, which blends them all at one order).
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, since the particle moved in from the back has not been aged
            // yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        p.size = startSize + (endSize - startSize) * t;
        p.color = LerpColor(startColor, endColor, t);
        ++i;
    }
    if (!emitting_) return;
    float span = dt;
    // The last frame emits only for the time left: duration 1 at emitTime_ 0.95 with dt 0.1 gives
    // a span of 0.05.
    if (!loop && emitTime_ + dt >= duration) {
        span = std::max(0.0f, duration - emitTime_);
        emitting_ = false;
    }
    emitTime_ += dt;
    emitCarry_ += rate * span;
    // Whole particles go out and the fraction waits: rate 25 at dt 0.1 owes 2.5, so 2 come now and
    // 3 in the next such frame.
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleEmitter::Awake() {
    // A negative maxParticles would become a huge size_t, hence the floor of 0.
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    // Switched off, the effect is gone (as on the platform, where an inactive system is not
    // drawn and does not resume its particles).
    Stop(true);
}

void ParticleEmitter::Read(const Settings& s) {
    s.Get("burst", burst);
    s.Get("rate", rate);
    s.Get("duration", duration);
    s.Get("loop", loop);
    s.Get("lifetime", lifetime);
    if (s.Has("speed")) {
        if (s.raw()["speed"].is_number()) {
            s.Get("speed", speedMin);
            speedMax = speedMin;
        } else {
            Vector2 r;
            s.Get("speed", r);
            speedMin = r.x;
            speedMax = r.y;
        }
    }
    s.Get("angle", angle);
    s.Get("spread", spread);
    s.Get("gravity", gravity);
    if (s.Has("size")) {
        if (s.raw()["size"].is_number()) {
            s.Get("size", startSize);
            endSize = startSize;
        } else {
            Vector2 r;
            s.Get("size", r);
            startSize = r.x;
            endSize = r.y;
        }
    }
    // A start colour given alone means a constant colour; otherwise particles would drift to
    // whatever endColor held before.
    if (s.Get("startColor", startColor) && !s.Has("endColor")) endColor = startColor;
    s.Get("endColor", endColor);
    s.GetAssetName("image", image_);
    s.Get("order", order_);
    s.Get("maxParticles", maxParticles);
    s.Get("playOnAwake", playOnAwake);
    if (lifetime <= 0) s.Fail("lifetime must be positive", "lifetime");
    if (burst < 0 || rate < 0 || maxParticles < 0) s.Fail("counts cannot be negative");
}

}  // namespace engine
