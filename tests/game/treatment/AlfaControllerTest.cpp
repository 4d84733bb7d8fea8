/*
 * Drives AlfaController one step at a time on a single sprite, comparing the alpha left behind and
 * the returned end flag with a table of cases.
 */
#include "game/treatment/AlfaController.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/media/SpriteRenderer.h"

namespace {

using game::treatment::AlfaController;

struct FadeCase {
    bool in;  // AlfaIn, else AlfaOut
    float alpha, value, expected;
    bool done;
};

TEST(AlfaControllerTest, StepsTheAlphaAndSaysWhenItHasPassedTheEnd) {
    testing_support::TestWorld world;
    auto* sprite = world.CreateObject("Dirt")->AddComponent<engine::SpriteRenderer>();
    // AlfaIn subtracts the value and AlfaOut adds it, without clamping: 0.05 in by 0.1 leaves
    // -0.05, and 0.95 out by 0.1 leaves 1.05. Landing exactly on 0 or 1 already counts as done.
    const FadeCase cases[] = {
        {true, 0.05f, 0.1f, -0.05f, true}, {true, 1.0f, 0.15f, 0.85f, false},
        {true, 0.1f, 0.1f, 0.0f, true},    {true, -0.2f, 0.1f, -0.3f, true},
        {false, 0.95f, 0.1f, 1.05f, true}, {false, 0.5f, 0.1f, 0.6f, false},
        {false, 0.0f, 1.0f, 1.0f, true},
    };
    for (const FadeCase& c : cases) {
        sprite->SetAlpha(c.alpha);
        const bool done = c.in ? AlfaController::AlfaIn(sprite, c.value)
                               : AlfaController::AlfaOut(sprite, c.value);
        EXPECT_FLOAT_EQ(sprite->alpha(), c.expected)
            << c.alpha << (c.in ? " in " : " out ") << c.value;
        EXPECT_EQ(done, c.done) << c.alpha << (c.in ? " in " : " out ") << c.value;
    }
    // A null sprite must throw rather than report a finished fade.
    EXPECT_THROW(AlfaController::AlfaIn(nullptr, 0.1f), engine::MissingObject);
}

}  // namespace
