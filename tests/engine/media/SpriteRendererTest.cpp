/*
 * Checks how sprites are read from scene JSON, how their bounds and alpha behave, and which ones
 * get drawn in what order. Each test builds its own world, fills it from inline JSON or by adding
 * a component, and reads the result without running a step. A mistyped field must fail the load
 * and log its path.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/media/SpriteRenderer.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(SpriteRendererTest, ShorthandKeyReadsImageOrderColourAndSize) {
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [
        { "name": "Brush", "position": [2, -3, 0], "scale": [2, 0.5],
          "sprite": { "image": "tools/toothbrush", "order": -20, "color": [1, 0.5, 0, 0.25],
                      "size": [1.2, 0.4] } },
        { "name": "Spot", "sprite": "teeth/spot" } ] })"));
    auto* brush = world.Find("Brush")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(brush->image(), "tools/toothbrush");
    EXPECT_EQ(brush->sortingOrder(), -20);
    EXPECT_EQ(brush->color(), (Color{1, 0.5f, 0, 0.25f}));
    // Size 1.2 x 0.4 times scale 2 x 0.5 is 2.4 x 0.2, centred on (2, -3): x runs from 0.8 to 3.2
    // and y from -3.1 to -2.9.
    Bounds2D b = brush->bounds();
    EXPECT_EQ(b.min, Vector2(0.8f, -3.1f));
    EXPECT_EQ(b.max, Vector2(3.2f, -2.9f));
    // A bare string in place of the object form sets the image.
    EXPECT_EQ(world.Find("Spot")->GetComponent<SpriteRenderer>()->image(), "teeth/spot");
}

TEST(SpriteRendererTest, UnknownFieldStopsTheLoad) {
    TestWorld world;
    ScopedLogCapture log;
    EXPECT_FALSE(world.LoadSceneFromJson(
        "T", R"({ "objects": [ { "name": "A", "sprite": { "imgae": "x" } } ] })", "t.json"));
    EXPECT_TRUE(log.Contains("/objects/0/sprite/imgae"));
}

TEST(SpriteRendererTest, AlphaMayLeaveTheUnitRange) {
    TestWorld world;
    auto* s = world.CreateObject("Dirt")->AddComponent<SpriteRenderer>();
    s->SetAlpha(0.05f);
    // 0.05 - 0.1 must stay -0.05; clamping at 0 would lose how far below zero a caller went.
    s->SetAlpha(s->alpha() - 0.1f);
    EXPECT_FLOAT_EQ(s->alpha(), -0.05f);
}

TEST(SpriteRendererTest, DrawListSortsByOrderThenTreeAndSkipsHiddenOnes) {
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [
        { "name": "Front", "sprite": { "image": "a", "order": 5 } },
        { "name": "BackA", "sprite": { "image": "b", "order": -1 } },
        { "name": "Off", "sprite": { "image": "c", "order": 0, "enabled": false } },
        { "name": "Hidden", "active": false, "sprite": { "image": "d" } },
        { "name": "BackB", "sprite": { "image": "e", "order": -1 } } ] })"));
    // BackA and BackB tie at -1 and keep scene order. Off drops out through its disabled
    // component, Hidden through its inactive object.
    std::vector<std::string> names;
    for (SpriteRenderer* s : SpriteRenderer::DrawList(world)) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"BackA", "BackB", "Front"}));
}

}  // namespace
