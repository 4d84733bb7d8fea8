// Retry counts and back-off delays per ad type.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/GlobalAdRetryController.h"

using game::ads::AdType;
using game::ads::GlobalAdRetryController;

// The delay is base * 2^count plus a jitter between 0 and the type's maximum. For an interstitial
// after 3 failures that is 2 * 8 = 16 s up to 17 s.
TEST(AdRetry, DelayDoublesPerFailureWithJitterInRange) {
    struct Case {
        AdType type;
        float base, jitter;
    };
    engine::Random::Shared().Seed(5);
    for (Case c : {Case{AdType::Banner, 1.0f, 0.5f}, Case{AdType::Interstitial, 2.0f, 1.0f},
                   Case{AdType::Rewarded, 2.0f, 1.0f}, Case{AdType::AppOpen, 2.0f, 0.5f}}) {
        SCOPED_TRACE(game::ads::AdUnitConfig::TypeName(c.type));
        GlobalAdRetryController g;
        for (int count = 0; count < 4; ++count) {
            EXPECT_EQ(g.GetRetryCount(c.type, "u"), count);
            float lo = c.base * float(1 << count);
            // Asking for a delay does not change the count, so repeated draws sample the jitter of
            // the same step.
            for (int draw = 0; draw < 20; ++draw) {
                float d = g.GetRetryDelay(c.type, "u");
                EXPECT_GE(d, lo);
                EXPECT_LE(d, lo + c.jitter);
            }
            g.IncreaseRetry(c.type, "u");
        }
        g.ResetRetry(c.type, "u");
        EXPECT_EQ(g.GetRetryCount(c.type, "u"), 0);
        EXPECT_EQ(g.GetRetryCount(c.type, "other"), 0);
    }
}

// Reseeding repeats the first draw exactly, which shows that no other random source is involved.
// Two draws in a row differ, so the jitter is really applied.
TEST(AdRetry, JitterComesFromTheSharedSource) {
    GlobalAdRetryController g;
    engine::Random::Shared().Seed(9);
    float a = g.GetRetryDelay(AdType::Interstitial, "u");
    float b = g.GetRetryDelay(AdType::Interstitial, "u");
    engine::Random::Shared().Seed(9);
    EXPECT_EQ(g.GetRetryDelay(AdType::Interstitial, "u"), a);
    EXPECT_NE(a, b);
}

// Types without a policy ignore IncreaseRetry: the delay stays at a flat 1 s, and their failures
// do not use up the global total.
TEST(AdRetry, TypesWithoutPolicyCountNothing) {
    GlobalAdRetryController g;
    for (AdType t : {AdType::MREC, AdType::InterstitialOpen, AdType::Native}) {
        g.IncreaseRetry(t, "u");
        EXPECT_EQ(g.GetRetryCount(t, "u"), 0);
        EXPECT_EQ(g.GetRetryDelay(t, "u"), 1.0f);
        EXPECT_TRUE(g.ShouldRetry(t, "u"));
    }
    EXPECT_EQ(g.totalRetries(), 0);
}

TEST(AdRetry, PerTypeAttemptsAndTheGlobalLimitStopRetries) {
    GlobalAdRetryController g;
    EXPECT_TRUE(g.ShouldRetry(AdType::Banner, "never seen"));
    g.IncreaseRetry(AdType::Banner, "b");
    EXPECT_TRUE(g.ShouldRetry(AdType::Banner, "b"));
    g.IncreaseRetry(AdType::Banner, "b");
    EXPECT_FALSE(g.ShouldRetry(AdType::Banner, "b"));  // 2 attempts for banners

    // Eight different ids with one failure each, so no id reaches its own limit and only the total
    // grows: 2 banner failures + 8 = 10.
    for (int i = 0; i < 8; ++i) g.IncreaseRetry(AdType::Rewarded, "r" + std::to_string(i));
    EXPECT_EQ(g.totalRetries(), 10);
    // Resetting an id clears its own count but gives nothing back to the total. Even unseen ids,
    // and a type without a policy, are therefore refused afterwards.
    g.ResetRetry(AdType::Banner, "b");
    engine::ScopedLogCapture log;
    for (AdType t : {AdType::Banner, AdType::Interstitial, AdType::Native})
        EXPECT_FALSE(g.ShouldRetry(t, "fresh"));
    EXPECT_EQ(log.Count("[GlobalRetry] Total retry limit exceeded. No more retry allowed."), 3);
}

// A reset id is known with count 0, which differs from an id never seen. It still has its full 3
// attempts, and the third failure ends them.
TEST(AdRetry, ResetCreatesAnEntryAtZero) {
    game::ads::AdRetryManager m(3, 2.0f, 1.0f);
    EXPECT_FALSE(m.HasEntry("x"));
    m.ResetRetryCount("x");
    EXPECT_TRUE(m.HasEntry("x"));
    EXPECT_EQ(m.GetRetryCount("x"), 0);
    for (int i = 0; i < 3; ++i) m.IncreaseRetryCount("x");
    EXPECT_FALSE(m.ShouldRetry("x"));
}
