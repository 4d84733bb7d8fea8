// Required look-ups: what they return, and what their error names when something is absent.

#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Transform.h"

namespace {

// Empty on purpose of the look-ups: only its type matters, and errors print it as "Lid" without
// the namespace.
class Lid : public engine::Component {};

}  // namespace

TEST(Require, FindsWhatIsThere) {
    testing_support::TestWorld world;
    engine::GameObject* game = world.CreateObject("Game");
    engine::GameObject* eyes = world.CreateObject("Eyes", game->transform());
    engine::GameObject* left = world.CreateObject("Left", eyes->transform());
    Lid* lid = left->AddComponent<Lid>();

    // Paths are relative to the object or transform passed in and do not include its own name.
    // Paths given to the world begin with a root object's name.
    EXPECT_EQ(engine::Require(game, "Eyes/Left"), left);
    EXPECT_EQ(engine::Require(game->transform(), "Eyes"), eyes);
    EXPECT_EQ(engine::Require(world, "Game/Eyes"), eyes);
    EXPECT_EQ(engine::Require<Lid>(left), lid);
    EXPECT_EQ(engine::Require<Lid>(eyes->transform(), "Left"), lid);
}

// Each message joins the parent's full path to the path asked for and ends with the kind of thing
// that is absent. If the object itself is missing it says GameObject, even when a component was
// wanted: "Ears" is reported that way and not as Lid.
TEST(Require, AMissingPieceNamesItsFullPathAndType) {
    testing_support::TestWorld world;
    engine::GameObject* game = world.CreateObject("Game");
    engine::GameObject* eyes = world.CreateObject("Eyes", game->transform());
    world.CreateObject("Left", eyes->transform());

    struct Case {
        const char* what;
        // The lambdas hold the objects above by reference, so they may only run inside this test.
        std::function<void()> lookUp;
        const char* message;
    };
    const Case cases[] = {
        {"child", [&] { engine::Require(game, "Eyes/Right"); },
         "missing: Game/Eyes/Right (GameObject)"},
        {"child of a transform", [&] { engine::Require(eyes->transform(), "Pupil"); },
         "missing: Game/Eyes/Pupil (GameObject)"},
        {"scene path", [&] { engine::Require(world, "Game/Nose"); },
         "missing: Game/Nose (GameObject)"},
        {"component", [&] { engine::Require<Lid>(eyes); }, "missing: Game/Eyes (Lid)"},
        {"component at a path", [&] { engine::Require<Lid>(game, "Eyes/Left"); },
         "missing: Game/Eyes/Left (Lid)"},
        {"component below a missing child", [&] { engine::Require<Lid>(game, "Ears"); },
         "missing: Game/Ears (GameObject)"},
        {"no parent", [&] { engine::Require(static_cast<engine::GameObject*>(nullptr), "Eyes"); },
         "missing: Eyes (GameObject)"},
        {"no object", [&] { engine::Require<Lid>(nullptr); }, "missing: ? (Lid)"},
    };
    for (const Case& c : cases) {
        try {
            c.lookUp();
            // Reached only when the look-up returns. It records a failure and lets the remaining
            // cases run, while an exception of another type would leave the loop.
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const engine::MissingObject& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}
