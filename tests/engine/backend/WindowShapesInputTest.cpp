// A finger on a picture reaches that picture's object at every window shape and after every
// resize: the window's pointer mapping, the pictures drawn and the pointer's scene agree, for
// a sprite near the screen's edge and for a button at the screen's corner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/QueuedPointerSource.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/WindowPointer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"

namespace {

class Presses : public engine::Component, public engine::IPointerDownHandler {
  public:
    void OnPointerDown(const engine::PointerEventData&) override { ++count; }
    int count = 0;
};

struct WindowCase {
    const char* name;
    int w, h;
};

class WindowShapesInputTest : public ::testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        assets.Write("sprites/tools/brush.svg", R"(<svg viewBox="0 0 60 200"></svg>)");
        assets.Write("sprites/ui/button.svg", R"(<svg viewBox="0 0 120 120"></svg>)");
        // A play area of 17.76 x 10.6 units; the brush near the right edge of a 16:9 view,
        // the button at the canvas's top-right corner.
        ASSERT_TRUE(world.LoadSceneFromJson("Shapes", R"({ "objects": [
            { "name": "Main Camera", "position": [0, 0, -10],
              "components": [ { "type": "Camera", "playArea": [17.76, 10.6] } ] },
            { "name": "Brush", "position": [8.3, -3.6, 0], "sprite": "tools/brush" },
            { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
                { "name": "Button", "rect": { "anchor": [1, 1], "position": [-90, -90],
                  "size": [120, 120] },
                  "components": [ { "type": "Image", "sprite": "ui/button" } ] } ] } ] })"));
        engine::GameObject* brush = world.Find("Brush");
        brush->AddComponent<engine::Collider2D>()->SetBox({0.6f, 2});
        brushPresses = brush->AddComponent<Presses>();
        buttonPresses = world.Find("Canvas/Button")->AddComponent<Presses>();
        world.Service<engine::PointerInput>().AddSource(&queue);
        world.Step();
    }
    void TearDown() override { world.Service<engine::PointerInput>().RemoveSource(&queue); }

    // The window at this size, as its resize event sets it.
    void Resize(int w, int h) {
        render.SetTargetSize(w, h);
        pointer.SetViewport(render.viewport(), 1.0f);
        world.Step();  // the frame the new size is first drawn in
    }
    // Where the picture of this image is drawn, in window pixels.
    engine::Vector2 Drawn(const std::string& image) {
        for (const engine::DrawCommand& c : render.BuildFrame().commands)
            if (c.image == image)
                return c.kind == engine::DrawCommand::Kind::Image ? engine::Vector2{c.x, c.y}
                                                                  : engine::Vector2{};
        ADD_FAILURE() << image << " is not drawn";
        return {};
    }
    void Tap(engine::Vector2 window) {
        pointer.Press(window.x, window.y);
        pointer.Release(window.x, window.y);
        world.Step();
    }

    testing_support::TempAssets assets;
    testing_support::TestWorld world{0.02};
    engine::ImageCatalog catalog;
    engine::RenderSystem render{world, catalog, nullptr};
    engine::QueuedPointerSource queue;
    engine::WindowPointer pointer{queue};
    Presses* brushPresses = nullptr;
    Presses* buttonPresses = nullptr;
};

TEST_P(WindowShapesInputTest, APressOnAPictureReachesItsObjectAfterTheResize) {
    // Start at 16:9 and resize to the shape, as a player does with the window.
    Resize(1280, 720);
    Tap(Drawn("tools/brush"));
    ASSERT_EQ(brushPresses->count, 1);

    Resize(GetParam().w, GetParam().h);
    engine::Vector2 brush = Drawn("tools/brush");
    EXPECT_GE(brush.x, 0);
    EXPECT_LE(brush.x, float(GetParam().w));
    Tap(brush);
    EXPECT_EQ(brushPresses->count, 2) << "the brush drawn at " << brush.x << ", " << brush.y;
    Tap(Drawn("ui/button"));
    EXPECT_EQ(buttonPresses->count, 1) << "the corner button";
    // A press a little beside the brush's picture takes nothing.
    const engine::Camera* cam = engine::Camera::MainOf(world);
    const float ppu = float(render.viewport().h) / (2 * cam->viewSize());
    Tap({brush.x - 0.6f * ppu, brush.y});
    EXPECT_EQ(brushPresses->count, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapesInputTest,
                         ::testing::Values(WindowCase{"FourByThree", 1600, 1200},
                                           WindowCase{"SixteenByTen", 1920, 1200},
                                           WindowCase{"SixteenByNine", 1920, 1080},
                                           WindowCase{"Phone", 2340, 1080},
                                           WindowCase{"TwentyOneByNine", 2520, 1080},
                                           WindowCase{"TallerThanFourByThree", 1000, 1000},
                                           WindowCase{"WiderThanTwentyOneByNine", 3000, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
