// The forecast of a scene's pictures, read from its file, names the pictures at the raster
// scales the frame builder asks for once the scene is live.

#include "engine/backend/SpriteForecast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TestWorld.h"
#include "engine/backend/FrameBuilder.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"

namespace {

using Key = std::pair<std::string, long>;

std::string Svg(int w, int h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" fill=\"#00ff00\"/></svg>";
}

// A camera closer than usual, a sprite with its own size under a scaled parent, one at its
// picture's size beside an animator (whose strings name no picture), a canvas with a
// stretched bar and a fixed button, and a prefab placing one more sprite.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10],
    "components": [ { "type": "Camera", "orthographicSize": 4 } ] },
  { "name": "Holder", "scale": [0.5, 0.5, 1], "children": [
    { "name": "Chair", "position": [1, 0, 0],
      "sprite": { "image": "art/chair", "size": [6, 3] } } ] },
  { "name": "Lamp", "position": [-3, 1, 0], "sprite": { "image": "art/lamp" },
    "components": [ { "type": "Animator", "entry": "On", "states": [ { "name": "On",
      "tracks": [ { "path": "", "property": "active", "keys": [ { "t": 0, "value": true } ] } ] } ] } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Bar", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [-200, 80] },
      "components": [ { "type": "Image", "sprite": "art/bar" } ] },
    { "name": "Button", "rect": { "anchor": [0.5, 0.5], "size": [300, 300] },
      "components": [ { "type": "Image", "sprite": "art/button" } ] } ] },
  { "prefab": "Plant" }
] })";

class SpriteForecastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        assets.Write("sprites/art/chair.svg", Svg(400, 200));
        assets.Write("sprites/art/lamp.svg", Svg(120, 300));
        assets.Write("sprites/art/bar.svg", Svg(800, 40));
        assets.Write("sprites/art/button.svg", Svg(100, 100));
        assets.Write("sprites/art/plant.svg", Svg(90, 90));
        assets.Write("prefabs/Plant.json",
                     R"({ "name": "Plant", "scale": [3, 3, 1], "position": [4, -2, 0],
                          "sprite": { "image": "art/plant" } })");
    }
    testing_support::TempAssets assets;
    engine::ImageCatalog catalog;
};

TEST_F(SpriteForecastTest, NamesEveryPictureTheLiveSceneDrawsAtItsScale) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1000, 700}}) {
        assets.Write("scenes/Room.json", kScene);
        testing_support::TestWorld world;
        ASSERT_TRUE(world.LoadSceneNow("Room"));
        engine::RenderSystem render(world, catalog, nullptr);
        render.SetTargetSize(w, h);
        std::set<Key> forecast;
        for (const auto& n : engine::SpriteForecast::ForScene("Room", catalog, render.viewport()))
            forecast.emplace(n.id, std::lround(n.rasterScale * 1000.0f));
        std::set<Key> drawn;
        for (const auto& c : render.BuildFrame().commands)
            if (c.kind == engine::DrawCommand::Kind::Image)
                drawn.emplace(c.image, std::lround(c.rasterScale * 1000.0f));
        ASSERT_EQ(drawn.size(), 5u) << w << "x" << h;
        EXPECT_EQ(forecast, drawn) << w << "x" << h;
    }
}

TEST_F(SpriteForecastTest, AMissingOrBrokenFileForecastsNothing) {
    engine::Viewport vp = engine::Viewport::Letterbox(1280, 720);
    EXPECT_TRUE(engine::SpriteForecast::ForScene("NoSuchScene", catalog, vp).empty());
    EXPECT_TRUE(engine::SpriteForecast::ForText("{ \"objects\": [", catalog, vp).empty());
    // Strings that are not pictures (paths, names, a way out of the folder) are not asked for.
    auto needs = engine::SpriteForecast::ForText(
        R"({ "objects": [ { "name": "art/chair", "tag": "x",
             "components": [ { "type": "Thing", "a": "../sprites/art/chair", "b": "nothing/here" } ] } ] })",
        catalog, vp);
    EXPECT_TRUE(needs.empty());
}

}  // namespace
