/*
 * Plays a particle emitter loaded from a one-object scene and checks what its particles do over
 * time. Each test gets a fresh world with 0.05 s steps and a reseeded shared random generator.
 * Tests then call Play, advance the world with Step and read the live particle list. Those that
 * need another mode overwrite the emitter's settings before Play.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleEmitter.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

const char* kStars = R"({ "objects": [ { "name": "Particle", "position": [1, 2, 0],
  "components": [ { "type": "ParticleEmitter", "burst": 25, "lifetime": 0.5,
    "speed": [1, 3], "spread": 30, "gravity": 10, "size": [0.4, 0.1],
    "startColor": [1, 1, 0, 1], "endColor": [1, 1, 0, 0] } ] } ] })";

class ParticleEmitterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SameSeedSameParticles reseeds with the same 7 before its second Play, so loading the
        // scene must not draw from this generator.
        Random::Shared().Seed(7);
        ASSERT_TRUE(world.LoadSceneFromJson("T", kStars));
        emitter = world.Find("Particle")->GetComponent<ParticleEmitter>();
    }
    TestWorld world{0.05};
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, BurstEmitsItsCountAndDiesAfterItsLifetime) {
    // Play emits the burst itself; no step has run yet, so positions and speeds are still the
    // initial ones.
    emitter->Play();
    ASSERT_EQ(emitter->particles().size(), 25u);
    for (const auto& p : emitter->particles()) {
        EXPECT_EQ(p.position, Vector3(1, 2, 0));
        float speed = p.velocity.magnitude();
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        // Within 30 degrees of straight up.
        EXPECT_GE(p.velocity.y, speed * std::cos(30 * Mathf::Deg2Rad) - 1e-4f);
    }
    world.Step(5);  // 0.25 s
    EXPECT_EQ(emitter->particles().size(), 25u);
    // Halfway through the 0.5 s lifetime: size 0.4 + (0.1 - 0.4) * 0.5 = 0.25, and alpha has gone
    // from 1 to 0.5.
    EXPECT_NEAR(emitter->particles()[0].size, 0.25f, 1e-4f);
    EXPECT_NEAR(emitter->particles()[0].color.a, 0.5f, 1e-4f);
    // Nine steps make 0.45 s, just short of the lifetime; the tenth removes the whole burst.
    world.Step(4);
    EXPECT_EQ(emitter->particles().size(), 25u);
    world.Step();  // 0.5 s
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_FALSE(emitter->isAlive());
}

TEST_F(ParticleEmitterTest, GravityPullsParticlesDown) {
    emitter->Play();
    float vy = emitter->particles()[0].velocity.y;
    world.Step(2);
    EXPECT_NEAR(emitter->particles()[0].velocity.y, vy - 10 * 0.1f, 1e-4f);
}

TEST_F(ParticleEmitterTest, SameSeedSameParticles) {
    emitter->Play();
    std::vector<Vector3> first;
    for (const auto& p : emitter->particles()) first.push_back(p.velocity);
    // A plain Stop() leaves flying particles in the list, and they would mix with the second
    // burst.
    emitter->Stop(true);
    Random::Shared().Seed(7);
    emitter->Play();
    ASSERT_EQ(emitter->particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(emitter->particles()[i].velocity, first[i]);
}

TEST_F(ParticleEmitterTest, ContinuousEmissionFollowsTheRateForItsDuration) {
    emitter->burst = 0;
    emitter->rate = 20;
    emitter->duration = 0.3f;
    // Long enough that nothing dies here, so the live count equals the number emitted.
    emitter->lifetime = 10;
    emitter->Play();
    // 0.2 s at 20 per second gives 4; the 0.3 s duration then caps the total at 6, though 0.7 s
    // pass.
    world.Step(4);
    EXPECT_EQ(emitter->particles().size(), 4u);
    world.Step(10);
    EXPECT_EQ(emitter->particles().size(), 6u);
    EXPECT_FALSE(emitter->isEmitting());
}

TEST_F(ParticleEmitterTest, MovedEmitterBurstsAtItsNewPlaceAndStopKeepsFlyingOnes) {
    emitter->transform()->SetPosition({-2, 1, 1});
    emitter->Play();
    EXPECT_EQ(emitter->particles().back().position, Vector3(-2, 1, 1));
    emitter->Stop();
    EXPECT_EQ(emitter->particles().size(), 25u);
    // With 25 still flying, a cap of 30 leaves room for 5 of the next 25.
    emitter->maxParticles = 30;
    emitter->Play();
    EXPECT_EQ(emitter->particles().size(), 30u);
}

}  // namespace
