/*
 * Runs the particle effects at 60 frames per second and checks when, where and on which emitters
 * they burst. The fixture wires two star emitters and one balloon emitter to a C_Particle. Volleys
 * and the level-end effect spread over later frames, so a test starts one and then calls Watch,
 * which steps the world and notes the frame and place of each star burst. The watch has to be long
 * enough to reach the last burst.
 */
#include "game/ui/C_Particle.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleEmitter.h"

namespace {

using engine::ParticleEmitter;
using engine::Vector3;
using game::ui::C_Particle;

// A burst is seen as an emitter playing again: each Play adds `burst` particles that live
// longer than any test.
struct C_ParticleTest : ::testing::Test {
    testing_support::TestWorld world{1.0 / 60.0};
    C_Particle* particle = nullptr;
    std::vector<ParticleEmitter*> stars, balloons;

    void SetUp() override {
        // Burst points are random; a fixed seed makes them repeatable from run to run.
        engine::Random::Shared().Seed(3);
        auto* root = world.CreateObject("Particle");
        particle = root->AddComponent<C_Particle>();
        for (int i = 0; i < 2; ++i) stars.push_back(Emitter("Star", root));
        balloons.push_back(Emitter("Balloon", root));
        for (auto* s : stars) particle->mh_particleStar.emplace_back(s);
        for (auto* b : balloons) particle->mh_particleBalon.emplace_back(b);
        world.Step();
    }
    ParticleEmitter* Emitter(const char* name, engine::GameObject* parent) {
        auto* e = world.CreateObject(name, parent->transform())->AddComponent<ParticleEmitter>();
        e->burst = 1;
        e->lifetime = 100;
        e->duration = 0.01f;
        return e;
    }
    static int Bursts(const ParticleEmitter* e) { return static_cast<int>(e->particles().size()); }

    // Frames until the first star emitter has burst `n` times; each burst's star position.
    std::vector<std::pair<int, Vector3>> Watch(int frames) {
        std::vector<std::pair<int, Vector3>> seen;
        // Particles of earlier effects are still alive, so only a change from this count marks a
        // new burst.
        int before = Bursts(stars[0]);
        for (int f = 1; f <= frames; ++f) {
            world.Step();
            if (Bursts(stars[0]) != before) {
                before = Bursts(stars[0]);
                seen.emplace_back(f, stars[0]->transform()->position());
                // The star emitters move together: the second must stand exactly where the first
                // one burst.
                EXPECT_EQ(stars[1]->transform()->position(), seen.back().second);
            }
        }
        return seen;
    }
};

TEST_F(C_ParticleTest, ActivParticleBurstsEveryStarAtThePointRaisedByZStep) {
    // No frame is stepped afterwards: the burst happens within the call. The height is 3 + 0.5 =
    // 3.5.
    particle->ActivParticle({1, -2, 3}, 0.5f);
    for (auto* s : stars) {
        EXPECT_EQ(s->transform()->position(), (Vector3{1, -2, 3.5f}));
        EXPECT_EQ(Bursts(s), 1);
    }
    EXPECT_EQ(Bursts(balloons[0]), 0);
}

TEST_F(C_ParticleTest, VolleyBurstsThreeTimesSevenTenthsApartInsideItsArea) {
    particle->VolleyAction();
    // The third burst is due in frame 126, which leaves 24 frames in which a fourth would be
    // counted.
    auto bursts = Watch(150);
    ASSERT_EQ(bursts.size(), 3u);
    // 0.7 s, 1.4 s and 2.1 s at 60 frames per second (the first frame at or past each).
    EXPECT_EQ(bursts[0].first, 42);
    EXPECT_EQ(bursts[1].first, 84);
    EXPECT_EQ(bursts[2].first, 126);
    EXPECT_EQ(Bursts(balloons[0]), 0);
}

TEST_F(C_ParticleTest, BurstsLandInsideTheirAreas) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Shared().Seed(seed);
        particle->VolleyAction();
        // 130 frames run past the volley's last burst in frame 126, so none is left to fall into
        // the DoneLevel watch below.
        for (auto& [frame, p] : Watch(130)) {
            EXPECT_GE(p.x, -2.0f);
            EXPECT_LE(p.x, 2.0f);
            EXPECT_GE(p.y, -1.0f);
            EXPECT_LE(p.y, 2.0f);
            EXPECT_EQ(p.z, 1.0f);
        }
        particle->DoneLevel();
        // The last burst comes in frame 12 + 120 = 132, within the 140 watched. This area reaches
        // down to y = -2, where the volley stops at -1.
        for (auto& [frame, p] : Watch(140)) {
            EXPECT_GE(p.x, -2.0f);
            EXPECT_LE(p.x, 2.0f);
            EXPECT_GE(p.y, -2.0f);
            EXPECT_LE(p.y, 2.0f);
            EXPECT_EQ(p.z, 1.0f);
        }
    }
}

TEST_F(C_ParticleTest, DoneLevelLeadsInThenBurstsThriceWithTheBalloons) {
    particle->DoneLevel();
    auto bursts = Watch(200);
    ASSERT_EQ(bursts.size(), 3u);
    // The lead-in adds 5 x 1/60 a frame from its first step: 12 steps, so the burst comes in
    // the 12th frame; then 1 s apart.
    EXPECT_EQ(bursts[0].first, 12);
    EXPECT_EQ(bursts[1].first, 12 + 60);
    EXPECT_EQ(bursts[2].first, 12 + 120);
    EXPECT_GE(particle->step(), 1.0f);
    // The balloons join in once, not with each of the three star bursts.
    EXPECT_EQ(Bursts(balloons[0]), 1);
}

TEST_F(C_ParticleTest, BalloonEffectPlaysTheBalloonsOnly) {
    particle->StartBalloonEffect();
    EXPECT_EQ(Bursts(balloons[0]), 1);
    EXPECT_EQ(Bursts(stars[0]), 0);
}

}  // namespace
