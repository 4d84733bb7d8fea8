/*
 * Loads small JSON scenes into a test world and checks the draw commands the engine makes of them:
 * where each lands in pixels, how large it is, in what order, and what is dropped. The fixture's
 * Frame() loads a scene, sets the target size, steps the world once and then builds the frame; a
 * test needing another camera, or none, does the loading and stepping itself. Expected positions
 * are scene units times pixels per unit, with y turned over because the scene counts upwards and
 * the screen downwards. Raster steps and the hand-over to a renderer are tested without the
 * fixture.
 */
#include "engine/backend/FrameBuilder.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/backend/FrameRecorder.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/input/Screen.h"
#include "engine/media/ParticleEmitter.h"
#include "engine/ui/CanvasSystem.h"

namespace {

using engine::DrawCommand;
using Kind = engine::DrawCommand::Kind;

// A 1920 x 1080 target shows the camera's 10 units of height: 108 pixels per unit, the
// scene's origin at the target's centre.
constexpr float kPpu = 108;

class FrameBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pictures hold a viewBox and no shapes, since the tests need just their size: 60 x
        // 200 picture pixels make the brush 0.6 x 2 units.
        assets.Write("sprites/tools/brush.svg", R"(<svg viewBox="0 0 60 200"></svg>)");
        assets.Write("sprites/shared/panel.svg", R"(<svg viewBox="0 0 400 200"></svg>)");
    }
    // The objects text goes inside a JSON list after the camera and a comma, so it needs at least
    // one object and no brackets of its own. The size is set before the step so that whatever runs
    // in the step already has it.
    std::vector<DrawCommand> Frame(const std::string& objects, int w = 1920, int h = 1080) {
        std::string scene = R"({ "objects": [ { "name": "Main Camera", "position": [0, 0, -10],
            "components": [ { "type": "Camera" } ] }, )" +
                            objects + " ] }";
        // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(world.LoadSceneFromJson("Test", scene));
        system.SetTargetSize(w, h);
        world.Step(1);
        return system.BuildFrame().commands;
    }
    testing_support::TempAssets assets;
    testing_support::TestWorld world;
    engine::ImageCatalog catalog;
    // Declared last because it is built from world and catalog: members are constructed in this
    // order and destroyed in reverse. With a null renderer, a test gets its commands by calling
    // BuildFrame() itself.
    engine::RenderSystem system{world, catalog, nullptr};
};

// The sprite is raw JSON, either an object or a bare string, pasted in after the "sprite" key.
struct SizeCase {
    const char* name;
    const char* sprite;
    float w, h;  // pixels
};

class SpriteSizeTest : public FrameBuilderTest, public ::testing::WithParamInterface<SizeCase> {};

// The scale differs per axis, so swapped axes or a scale left out would show. A given size
// replaces the picture's own before scaling: [3, 4] becomes 6 x 2 units, or 648 x 216 pixels. A
// picture that does not exist still gives a command, sized as one unit square: 216 x 54 pixels
// after scaling.
TEST_P(SpriteSizeTest, DrawsTheGivenSizeOrThePicturesOwn) {
    engine::ScopedLogCapture quiet;
    auto cmds = Frame(std::string(R"({ "name": "S", "scale": [2, 0.5, 1], "sprite": )") +
                      GetParam().sprite + " }");
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_FLOAT_EQ(cmds[0].w, GetParam().w);
    EXPECT_FLOAT_EQ(cmds[0].h, GetParam().h);
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, SpriteSizeTest,
    ::testing::Values(
        // 100 picture pixels per unit: 0.6 x 2 units, scaled by (2, 0.5).
        SizeCase{"own", R"({ "image": "tools/brush" })", 1.2f * kPpu, 1.0f * kPpu},
        SizeCase{"shorthand", R"("tools/brush")", 1.2f * kPpu, 1.0f * kPpu},
        SizeCase{"given", R"({ "image": "tools/brush", "size": [3, 4] })", 6 * kPpu, 2 * kPpu},
        SizeCase{"missing", R"({ "image": "tools/none" })", 2 * kPpu, 0.5f * kPpu}),
    [](const auto& info) { return std::string(info.param.name); });

// The position (2, -1) lands at pixel (1176, 648): one unit down in the scene is 108 pixels
// further down the target. The negative x scale comes out as a flip, not as a negative width or a
// turn.
TEST_F(FrameBuilderTest, PlacesTurnsAndMirrorsThroughTheCamera) {
    auto cmds = Frame(R"({ "name": "Tool", "position": [2, -1, 0], "rotation": [0, 0, 30],
        "scale": [-1, 1, 1], "sprite": { "image": "tools/brush", "color": [2, 0.5, -1, 1] } })");
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& c = cmds[0];
    EXPECT_EQ(c.kind, Kind::Image);
    EXPECT_FLOAT_EQ(c.x, 960 + 2 * kPpu);
    EXPECT_FLOAT_EQ(c.y, 540 + 1 * kPpu);
    EXPECT_NEAR(c.angle, -30, 1e-3);  // counter-clockwise in the scene, clockwise on screen
    EXPECT_TRUE(c.flipX);
    EXPECT_FALSE(c.flipY);
    EXPECT_EQ(c.color, (engine::Color{1, 0.5f, 0, 1}));  // clamped
}

TEST_F(FrameBuilderTest, FollowsTheCameraAndTheLetterbox) {
    // A 2000 x 600 window, wider than 21:9: the view is 1400 x 600 from x = 300, 60 pixels
    // per unit.
    auto cmds =
        Frame(R"({ "name": "S", "position": [1, 1, 0], "sprite": "tools/brush" })", 2000, 600);
    // The camera moves after the step and the frame is built again without another one, so
    // BuildFrame() has to read the camera's place at the time of the call. The sprite is then
    // level with the camera in x and one unit above it: the view's centre (1000, 300) less 60
    // pixels in y.
    world.Find("Main Camera")->transform()->SetPosition({1, 0, -10});
    cmds = system.BuildFrame().commands;
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_FLOAT_EQ(cmds[0].x, 300 + 700);
    EXPECT_FLOAT_EQ(cmds[0].y, 300 - 60);
    EXPECT_FLOAT_EQ(cmds[0].h, 2 * 60);
    // Game code and the canvas are told the size of the view, 1400, and not the 2000 pixels of the
    // whole target.
    EXPECT_EQ(world.Service<engine::Screen>().width(), 1400);
    EXPECT_EQ(world.Service<engine::CanvasSystem>().screenSize(), (engine::Vector2{1400, 600}));
}

// The scene is written out in full because Frame() brings a camera without a playArea. At 1600 /
// 16 = 100 pixels per unit the 1200 rows show 12 units, more than the 10 asked for, so the view
// grows in height and no bars are needed. The sprite at x = 8 has its centre on pixel 800 + 800 =
// 1600.
TEST_F(FrameBuilderTest, AFourByThreeScreenShowsTheWholePlayAreaEdgeToEdge) {
    // A play area 16 units wide on a 1600 x 1200 target: the view is 16 x 12 units, 100
    // pixels per unit, and the play area's right edge is the target's.
    std::string scene = R"({ "objects": [ { "name": "Main Camera", "position": [0, 0, -10],
        "components": [ { "type": "Camera", "playArea": [16, 10] } ] },
        { "name": "S", "position": [8, 0, 0], "sprite": "tools/brush" } ] })";
    ASSERT_TRUE(world.LoadSceneFromJson("Test", scene));
    system.SetTargetSize(1600, 1200);
    world.Step(1);
    auto frame = system.BuildFrame();
    EXPECT_EQ(frame.viewport, (engine::Viewport{0, 0, 1600, 1200}));
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_FLOAT_EQ(frame.commands[0].x, 1600);
    EXPECT_FLOAT_EQ(frame.commands[0].y, 600);
    EXPECT_FLOAT_EQ(frame.commands[0].h, 2 * 100);
}

// Covers a sprite far outside the view, one with no alpha left (a value below zero counts as
// clear) and an inactive object. Edge has its centre at about pixel 1954, past the target's 1920,
// and is still kept, so the centre alone does not decide.
TEST_F(FrameBuilderTest, LeavesOutWhatCannotBeSeen) {
    auto cmds = Frame(R"({ "name": "Far", "position": [40, 0, 0], "sprite": "tools/brush" },
        { "name": "Clear", "sprite": { "image": "tools/brush", "alpha": -0.3 } },
        { "name": "Off", "active": false, "sprite": "tools/brush" },
        { "name": "Edge", "position": [9.2, 0, 0], "sprite": "tools/brush" })");
    ASSERT_EQ(cmds.size(), 1u);  // only the one reaching over the edge
    EXPECT_FLOAT_EQ(cmds[0].x, 960 + 9.2f * kPpu);
}

// The scene lists its objects out of drawing order, so the result cannot come from the order of
// loading: the canvas is first yet drawn last, and Sparks comes before Middle but its dots follow
// it. The particles stand still, outlive the step and start and end in one colour, which keeps
// their size and colour checks independent of their age.
TEST_F(FrameBuilderTest, DrawsByOrderWithParticlesAfterSpritesOfTheirOrderAndTheUiOnTop) {
    auto cmds = Frame(R"(
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "Panel", "rect": { "anchor": [0.5, 0.5], "size": [400, 200] },
              "components": [ { "type": "Image", "sprite": "shared/panel" } ] } ] },
        { "name": "Front", "sprite": { "image": "tools/brush", "order": 5 } },
        { "name": "Sparks", "components": [ { "type": "ParticleEmitter", "burst": 2,
            "speed": [0, 0], "lifetime": 5, "order": 0, "startColor": [1, 0, 0, 1],
            "endColor": [1, 0, 0, 1], "size": [0.5, 0.5], "playOnAwake": true } ] },
        { "name": "Middle", "sprite": { "image": "tools/brush", "order": 0 } },
        { "name": "Back", "sprite": { "image": "tools/brush", "order": -5 } })");
    std::vector<std::string> seen;
    // A particle's command has no image name, so it is listed as "dot".
    for (const auto& c : cmds) seen.push_back(c.image.empty() ? "dot" : c.image);
    std::vector<std::string> expected = {"tools/brush", "tools/brush", "dot",
                                         "dot",         "tools/brush", "shared/panel"};
    ASSERT_EQ(seen, expected);
    EXPECT_EQ(cmds[0].y, cmds[1].y);
    EXPECT_FLOAT_EQ(cmds[2].w, 0.5f * kPpu);
    EXPECT_EQ(cmds[2].color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(FrameBuilderTest, UiElementsAtTheCanvasScale) {
    // 1280 x 720: two thirds of the 1920 x 1080 layout.
    auto cmds = Frame(R"(
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "Group", "components": [ { "type": "CanvasGroup", "alpha": 0.5 } ],
              "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
              "children": [
                { "name": "Bar", "rect": { "anchor": [0, 0], "pivot": [0, 0],
                    "position": [300, 150], "size": [600, 60] },
                  "components": [ { "type": "Image", "sprite": "shared/panel", "filled": true,
                                    "fillAmount": 0.25 } ] },
                { "name": "Shade", "rect": { "anchor": [0, 0], "pivot": [0, 0], "size": [90, 30] },
                  "components": [ { "type": "Image", "color": [0, 0, 0, 0.8] } ] },
                { "name": "Label", "rect": { "anchor": [0, 1], "pivot": [0, 1], "size": [300, 90] },
                  "components": [ { "type": "Text", "text": "42", "fontSize": 48,
                                    "alignment": "MiddleCenter" } ] } ] } ] })",
                      1280, 720);
    ASSERT_EQ(cmds.size(), 3u);
    const float k = 2.0f / 3.0f;
    const DrawCommand& bar = cmds[0];
    EXPECT_EQ(bar.kind, Kind::Image);
    EXPECT_FLOAT_EQ(bar.fill, 0.25f);
    // A quarter of 600 is 150 layout units, or 100 pixels. An image's x and y are its centre: 300
    // + 75 = 375 units gives x = 250, and 150 + 30 = 180 units up from the bottom gives y = 600.
    EXPECT_FLOAT_EQ(bar.w, 150 * k);  // the cut keeps the left quarter in place
    EXPECT_FLOAT_EQ(bar.x, 300 * k + 75 * k);
    EXPECT_FLOAT_EQ(bar.y, 720 - 180 * k);
    EXPECT_FLOAT_EQ(bar.color.a, 0.5f);
    // The ratio uses the bar's full width of 600, not the 150 left by the cut. 600 / 400 = 1.5
    // steps up to 2, and the canvas scale makes it 4/3.
    EXPECT_FLOAT_EQ(bar.rasterScale, k * engine::FrameBuilder::RasterStep(600.0f / 400.0f));

    const DrawCommand& shade = cmds[1];
    EXPECT_EQ(shade.kind, Kind::Fill);
    // A fill is placed by its top left corner, unlike an image: 30 units up is y = 700. Its alpha
    // is its own times the group's, 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(shade.y, 720 - 30 * k);
    EXPECT_FLOAT_EQ(shade.color.a, 0.4f);

    const DrawCommand& label = cmds[2];
    EXPECT_EQ(label.kind, Kind::Text);
    EXPECT_EQ(label.text, "42");
    // 48 * 2/3 = 32. The text command carries the corner of its box and the alignment, so centring
    // is left to whoever draws it.
    EXPECT_EQ(label.fontPixels, 32);
    EXPECT_FLOAT_EQ(label.x, 0);
    EXPECT_FLOAT_EQ(label.y, 0);
    EXPECT_EQ(label.alignment, engine::TextAnchor::MiddleCenter);
}

// Loads its scene directly because Frame() would add a camera.
TEST_F(FrameBuilderTest, NoCameraNoScene) {
    ASSERT_TRUE(world.LoadSceneFromJson("Test", R"({ "objects": [ { "name": "S",
        "sprite": "tools/brush" } ] })"));
    world.Step(1);
    EXPECT_TRUE(system.BuildFrame().commands.empty());
}

// The ratio goes up to the next power of two, 2.5 to 4, and an exact power stays. Results are held
// between 0.125 and 4, and a ratio of 0 gives 1 instead of the lower bound.
TEST(RasterStepTest, PowersOfTwoWithinBounds) {
    const std::pair<float, float> cases[] = {{1, 1},          {0.7f, 1}, {0.5f, 0.5f}, {0.3f, 0.5f},
                                             {1.4f, 2},       {2, 2},    {2.5f, 4},    {30, 4},
                                             {0.01f, 0.125f}, {0, 1}};
    for (auto [ratio, step] : cases)
        EXPECT_FLOAT_EQ(engine::FrameBuilder::RasterStep(ratio), step) << ratio;
}

// With a renderer passed in, stepping the world is enough: two steps draw two frames without a
// call to BuildFrame().
TEST(RenderSystemTest, HandsEachRenderedFrameToTheRenderer) {
    testing_support::TestWorld world;
    engine::ImageCatalog catalog;
    engine::FrameRecorder recorder;
    engine::RenderSystem system(world, catalog, &recorder);
    system.SetTargetSize(1000, 1000);
    world.Step(2);
    EXPECT_EQ(recorder.framesDrawn(), 2);
    EXPECT_EQ(recorder.last().width, 1000);
    EXPECT_EQ(recorder.last().viewport, engine::Viewport::Letterbox(1000, 1000));
}

}  // namespace
