/*
 * Checks that Rotate changes the Y angle alone: 25 steps of 0.02 s at 100 degrees a second add 50,
 * taking 20 to 70.
 */
#include "game/ui/Rotate.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

namespace {

TEST(RotateTest, TurnsAboutYAtAHundredDegreesASecondFromItsStartAngles) {
    testing_support::TestWorld world{0.02};
    auto* go = world.CreateObject("Spinner");
    go->transform()->SetEulerAngles({10, 20, 30});
    go->AddComponent<game::ui::Rotate>();
    world.Step(25);  // 0.5 s
    engine::Quaternion expected = engine::Quaternion::Euler({10, 70, 30});
    // Turning a vector compares the rotations themselves, since a quaternion and its negative
    // stand for the same one.
    engine::Vector3 probe{1, 2, 3};
    engine::Vector3 got = go->transform()->rotation() * probe;
    engine::Vector3 want = expected * probe;
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

}  // namespace
