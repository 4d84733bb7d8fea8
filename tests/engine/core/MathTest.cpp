// Float helpers the motion code depends on.

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using engine::Vector3;

TEST(Math, StepsAndComparisons) {
    // A step shorter than the gap is taken whole, giving 3. A longer one stops at the target, so 9
    // plus 3 gives 10 and not 12.
    EXPECT_EQ(engine::Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(engine::Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 4, 0}, 5), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 4, 0}, 1).y, 1.0f);
    // A vector this short normalizes to zero, so a tiny leftover motion yields no direction.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), (Vector3{0, 0, 0}));
    // Vector equality has a tolerance: a gap of about 1e-6 counts as equal, 1e-4 does not.
    EXPECT_TRUE((Vector3{1, 1, 1}) == (Vector3{1, 1, 1.000001f}));
    EXPECT_FALSE((Vector3{1, 1, 1}) == (Vector3{1, 1, 1.0001f}));
    // The fraction is clamped to 1; unclamped, 1.5 would give 5.
    EXPECT_FLOAT_EQ(engine::Mathf::Lerp(2, 4, 1.5f), 4.0f);
}

TEST(Math, EulerRoundTrip) {
    struct Case {
        // Angles are read back from 0 upwards, so -30 returns as 330.
        Vector3 set, read;
    } cases[] = {
        {{0, 0, -30}, {0, 0, 330}},
        {{0, 0, 90}, {0, 0, 90}},
        {{10, 20, 30}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        Vector3 got = engine::Quaternion::Euler(c.set).eulerAngles();
        EXPECT_NEAR(got.x, c.read.x, 1e-3);
        EXPECT_NEAR(got.y, c.read.y, 1e-3);
        EXPECT_NEAR(got.z, c.read.z, 1e-3);
    }
    Vector3 turned = engine::Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0};
    EXPECT_NEAR(turned.y, 1.0f, 1e-6);
}

TEST(Math, SeededRandomRepeatsAndStaysInRange) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        float x = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(x, b.Range(-1.0f, 1.0f));
        EXPECT_GE(x, -1.0f);
        EXPECT_LE(x, 1.0f);
        int n = a.Range(3, 7);
        // Drawn only to keep b level with a; otherwise the next float comparison would use
        // different draws.
        b.Range(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
    }
}
