#pragma once
// The celebration bursts of a level page: star emitters fired where a tool succeeded, the
// level-done effect, volleys and balloons. A level page holds three of these ("Particle",
// "Particle1" and "Particle2" under "Game"). Bursts move the emitters in the scene (their
// scene position) and play them; random spots come from the shared seeded source, x drawn
// before y.
//
// Scene files: { "type": "C_Particle", "mh_particleStar": ["Star", "Star2"],
//   "mh_particleBalon": ["Balloons"] }: object paths of emitters, below this object, or from
// the scene root when they start with "/". Resolved when the object wakes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleEmitter;
}

namespace game::ui {

class C_Particle : public engine::Component {
  public:
    static constexpr float SCREEN_X = 2.0f;  // half-width of the random burst area
    static constexpr float SCREEN_Y = 2.0f;

    // Stops every star emitter, then moves each to (pos.x, pos.y, pos.z + zStep) and plays it.
    void ActivParticle(engine::Vector3 pos, float zStep);
    // The level-done effect: ~0.2 s lead-in, a star burst at a random spot in [-2, 2]^2 (z 1)
    // with every balloon emitter, then two more star bursts 1 s apart.
    void DoneLevel();
    // Three star bursts at 0.7 s, 1.4 s and 2.1 s, each at x in [-2, 2], y in [-1, 2], z 1.
    void VolleyAction();
    // Plays every balloon emitter once.
    void StartBalloonEffect();

    std::vector<engine::Ref<engine::ParticleEmitter>> mh_particleStar;
    std::vector<engine::Ref<engine::ParticleEmitter>> mh_particleBalon;

    // Progress of the level-done lead-in (0 to 1).
    float step() const { return _step; }

    void Read(const engine::Settings& s) override;
    void Awake() override;

  private:
    engine::Routine IEDoneLevel();
    engine::Routine VolleyEffect();
    engine::Routine BalloonEffect();
    void BurstStarsAt(engine::Vector3 pos);

    std::vector<std::string> _starPaths, _balloonPaths;
    float _step = 0;
};

}  // namespace game::ui
