/*
 * Plays star bursts and balloons on particle emitters named in the settings. Waking turns the
 * paths into two emitter lists that the effects share. The timed effects run as routines, so the
 * calls that start them return before the last burst. A star burst moves the whole star list to
 * one point and plays it there.
 */
#include "game/ui/C_Particle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleEmitter.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_Particle);

namespace {

// Added per second to a counter that runs to 1; at 60 frames per second each frame adds about
// 0.083, which takes about 12 frames.
constexpr float LEAD_IN_RATE = 5.0f;  // the level-done lead-in lasts 1/5 s
constexpr float BURST_Z = 1.0f;
constexpr float DONE_LEVEL_GAP = 1.0f;
constexpr float VOLLEY_GAP = 0.7f;
constexpr float VOLLEY_LOW_Y = -1.0f;
constexpr int DONE_LEVEL_EXTRA_BURSTS = 2;
constexpr int VOLLEY_BURSTS = 3;

// Replaces the list with the emitters at the paths, in order. An empty path list leaves it
// untouched, and an object without an emitter stops the loading with an error that names the path.
void Resolve(const engine::Component* from, const std::vector<std::string>& paths,
             std::vector<engine::Ref<engine::ParticleEmitter>>& out) {
    if (paths.empty()) return;
    out.clear();
    for (const std::string& p : paths) {
        auto* emitter = ObjectPath::Require(from, p)->GetComponent<engine::ParticleEmitter>();
        if (!emitter) throw engine::MissingObject(engine::Str("no particle emitter on ", p));
        out.emplace_back(emitter);
    }
}

}  // namespace

void C_Particle::Read(const engine::Settings& s) {
    s.Get("mh_particleStar", _starPaths);
    s.Get("mh_particleBalon", _balloonPaths);
}

void C_Particle::Awake() {
    Resolve(this, _starPaths, mh_particleStar);
    Resolve(this, _balloonPaths, mh_particleBalon);
}

void C_Particle::ActivParticle(engine::Vector3 pos, float zStep) {
    // Running stars are stopped before their emitters move to the new place.
    for (auto& star : mh_particleStar)
        if (star) star->Stop();
    // zStep shifts only the depth: z = 2 with a step of -0.5 bursts at 1.5.
    BurstStarsAt({pos.x, pos.y, pos.z + zStep});
}

void C_Particle::DoneLevel() {
    StartRoutine(IEDoneLevel());
}

void C_Particle::VolleyAction() {
    StartRoutine(VolleyEffect());
}

void C_Particle::StartBalloonEffect() {
    StartRoutine(BalloonEffect());
}

void C_Particle::BurstStarsAt(engine::Vector3 pos) {
    for (auto& star : mh_particleStar) {
        if (!star) continue;
        star->transform()->SetPosition(pos);
        star->Play();
    }
}

engine::Routine C_Particle::IEDoneLevel() {
    _step = 0;
    while (_step < 1.0f) {
        _step += LEAD_IN_RATE * engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    auto& random = engine::Random::Shared();
    float x = random.Range(-SCREEN_X, SCREEN_X);
    float y = random.Range(-SCREEN_Y, SCREEN_Y);
    // The first of three star bursts, at about 0.2, 1.2 and 2.2 s after the start; the balloons
    // play only with this one.
    BurstStarsAt({x, y, BURST_Z});
    for (auto& balloon : mh_particleBalon)
        if (balloon) balloon->Play();
    for (int i = 0; i < DONE_LEVEL_EXTRA_BURSTS; ++i) {
        co_await engine::WaitSeconds{DONE_LEVEL_GAP};
        x = random.Range(-SCREEN_X, SCREEN_X);
        y = random.Range(-SCREEN_Y, SCREEN_Y);
        BurstStarsAt({x, y, BURST_Z});
    }
}

engine::Routine C_Particle::VolleyEffect() {
    for (auto& star : mh_particleStar)
        if (star) star->Stop();
    auto& random = engine::Random::Shared();
    for (int i = 0; i < VOLLEY_BURSTS; ++i) {
        // The wait comes before the burst, so the three fall at about 0.7, 1.4 and 2.1 s, after
        // the stars stopped above have had time to fade.
        co_await engine::WaitSeconds{VOLLEY_GAP};
        float x = random.Range(-SCREEN_X, SCREEN_X);
        // The lower limit of -1 keeps the volley out of the area further down, while x uses the
        // full width.
        float y = random.Range(VOLLEY_LOW_Y, SCREEN_Y);
        BurstStarsAt({x, y, BURST_Z});
    }
}

engine::Routine C_Particle::BalloonEffect() {
    for (auto& balloon : mh_particleBalon)
        if (balloon) balloon->Play();
    // Nothing here waits, so this statement is what makes the function a coroutine; without it no
    // Routine would be returned.
    co_return;
}

}  // namespace game::ui
