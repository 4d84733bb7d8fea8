#pragma once
// Emits particles in the scene from its object's position: a burst of `burst` particles when
// played, and `rate` particles per second while it emits (for `duration` seconds, or until
// stopped when looping). Each particle starts with a speed in [speedMin, speedMax] in a
// direction within `spread` degrees either side of `angle` (90: up), falls with `gravity`
// (scene units per second squared, downwards), and lives `lifetime` seconds while its size and
// colour go linearly from the start to the end values. Particles move in the scene, not with
// the emitter. Random draws come from the shared seeded source, so a run is repeatable.
// Simulated in the emitter's Update; the window draws particles().
//
// Scene files: { "type": "ParticleEmitter", "burst": 30, "rate": 0, "duration": 1,
//   "loop": false, "lifetime": 1.2, "speed": [2, 4], "angle": 90, "spread": 180,
//   "gravity": 3, "size": [0.3, 0.05], "startColor": [1, 1, 0, 1], "endColor": [1, 1, 1, 0],
//   "image": "effects/star", "order": 50, "maxParticles": 200, "playOnAwake": false }

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleEmitter : public Component {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    // Starts emitting: the burst at once, then the rate. Playing again restarts the emission;
    // particles already flying go on.
    void Play();
    // Ends the emission; with clear, the living particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits count particles now.
    void Emit(int count);

    bool isEmitting() const { return emitting_; }
    // Emitting or with particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const std::string& image() const { return image_; }
    int sortingOrder() const { return order_; }

    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    float lifetime = 1;
    float speedMin = 1, speedMax = 1;
    float angle = 90;
    float spread = 180;
    float gravity = 0;
    float startSize = 0.2f, endSize = 0.2f;
    Color startColor{}, endColor{};
    int maxParticles = 500;
    bool playOnAwake = false;

    void Read(const Settings& s) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Spawn();

    std::vector<Particle> particles_;
    std::string image_;
    int order_ = 0;
    bool emitting_ = false;
    float emitTime_ = 0;   // seconds since Play
    float emitCarry_ = 0;  // share of a particle owed by the rate
};

}  // namespace engine
