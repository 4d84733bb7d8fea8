// The "collider" and "body" keys of scene files, and the errors a bad one gives.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Collider2D;

TEST(ColliderSceneFile, ShorthandKeysBuildCollidersAndBodies) {
    testing_support::TestWorld world{0.02};
    ASSERT_TRUE(world.LoadSceneFromJson("Level", R"({ "objects": [
        { "name": "Toothbrush", "position": [2, 0, 0], "scale": [2, 2, 1],
          "collider": { "shape": "box", "size": [1, 0.5], "offset": [0.25, 0], "trigger": true },
          "body": "kinematic" },
        { "name": "Stone", "collider": { "shape": "circle", "radius": 0.3 },
          "body": { "type": "static" } },
        { "name": "Gum", "position": [0, -3, 0],
          "collider": { "shape": "polygon", "points": [[-1, 0], [1, 0], [0, 1]], "enabled": false } }
    ] })"));
    auto* brush = world.Find("Toothbrush")->GetComponent<Collider2D>();
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(brush->isTrigger());
    // A body may be given as a bare string, as here, or as an object with a type, as Stone does.
    EXPECT_EQ(brush->attachedRigidbody()->bodyType(), engine::RigidbodyType2D::Kinematic);
    // Box 2 x 1 after scale, centred 0.5 right of the object.
    EXPECT_TRUE(brush->OverlapPoint({3.4f, 0.45f}));
    // The offset is scaled too: the centre is 2 + 0.25 * 2 = 2.5, so the box spans x 1.5 to 3.5.
    // Without the offset it would span 1 to 3 and contain this point.
    EXPECT_FALSE(brush->OverlapPoint({1.4f, 0}));
    auto* stone = world.Find("Stone")->GetComponent<Collider2D>();
    EXPECT_EQ(stone->shape(), engine::ColliderShape2D::Circle);
    EXPECT_EQ(stone->attachedRigidbody()->bodyType(), engine::RigidbodyType2D::Static);
    auto* gum = world.Find("Gum")->GetComponent<Collider2D>();
    EXPECT_FALSE(gum->enabled());
    // The point lies inside the triangle, halfway between its base at y -3 and its tip at y -2, so
    // only the disabled state hides it.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0, -2.5f}), nullptr);
    // Enabling takes effect for queries at once, with no step in between.
    gum->SetEnabled(true);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0, -2.5f}), gum);
}

TEST(ColliderSceneFile, BadSettingsStopTheLoadNamingThePath) {
    // Each fragment holds one bad setting and is spliced into an otherwise valid object. The path
    // must lead to the exact key: a bad body string is reported at body itself, a bad type in the
    // object form at body/type.
    struct Case {
        const char* object;
        const char* path;
    } cases[] = {
        {R"("collider": { "shape": "star" })", "/objects/0/collider/shape"},
        {R"("collider": { "shape": "polygon", "points": [[0, 0], [1, 0]] })",
         "/objects/0/collider/points"},
        {R"("collider": { "shape": "box", "size": [-1, 1] })", "/objects/0/collider/size"},
        {R"("collider": { "radius": "big" })", "/objects/0/collider/radius"},
        {R"("collider": { "sise": [1, 1] })", "/objects/0/collider/sise"},
        {R"("body": "dynamic")", "/objects/0/body"},
        {R"("body": { "type": "floating" })", "/objects/0/body/type"},
    };
    for (const Case& c : cases) {
        // A new world and log capture for each case keep one failure from satisfying the checks of
        // the next.
        testing_support::TestWorld world{0.02};
        engine::ScopedLogCapture log;
        std::string json =
            std::string(R"({ "objects": [ { "name": "Tool", )") + c.object + " } ] }";
        EXPECT_FALSE(world.LoadSceneFromJson("Level", json, "level.json")) << c.object;
        // back() on an empty list is undefined, so this has to stop the test rather than just
        // record a failure.
        ASSERT_FALSE(log.lines().empty()) << c.object;
        EXPECT_NE(log.lines().back().text.find(c.path), std::string::npos)
            << log.lines().back().text;
        // A failed load must not leave the half-described object in the world.
        EXPECT_EQ(world.Find("Tool"), nullptr);
    }
}

}  // namespace
