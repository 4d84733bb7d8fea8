// The SDL renderer on the off-screen software target: pictures rasterised once per scale,
// tints, cuts, placeholders for missing art, texts.

#include "engine/backend/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Log.h"

namespace {

using engine::DrawCommand;
using engine::RenderFrame;

constexpr uint32_t kRed = 0xFFFF0000u;

uint32_t Channel(uint32_t p, int shift) {
    return (p >> shift) & 0xFF;
}

class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A red square with a blue right half, 100 x 100 picture pixels.
        assets.Write("sprites/test/square.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
                        <rect width="100" height="100" fill="#ff0000"/>
                        <rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
        assets.Write("sprites/test/broken.svg", "<svg viewBox=\"0 0 10 10\"><rect");
    }
    RenderFrame Frame(std::vector<DrawCommand> cmds) {
        RenderFrame f;
        f.width = 400;
        f.height = 225;
        f.viewport = engine::Viewport::Letterbox(400, 225);
        f.commands = std::move(cmds);
        return f;
    }
    static DrawCommand Image(const std::string& id, float x, float y, float size, float scale) {
        DrawCommand c;
        c.image = id;
        c.x = x;
        c.y = y;
        c.w = c.h = size;
        c.rasterScale = scale;
        return c;
    }
    testing_support::TempAssets assets;
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target{400, 225, catalog};
};

TEST_F(SdlRendererTest, RasterisesEachPictureOncePerScale) {
    ASSERT_TRUE(target.ok());
    auto f =
        Frame({Image("test/square", 100, 100, 80, 0.8f), Image("test/square", 300, 100, 40, 0.8f)});
    for (int i = 0; i < 3; ++i) target.renderer().Draw(f);
    EXPECT_EQ(target.renderer().images().rasterisations(), 1);
    auto px = target.Pixels();
    EXPECT_EQ(px.at(80, 100), kRed);          // left half of the first square
    EXPECT_EQ(px.at(120, 100), 0xFF0000FFu);  // right half
    EXPECT_EQ(px.at(200, 100), 0xFF000000u);  // nothing between them
    // The window's scale changed: one new rasterisation.
    for (auto& c : f.commands) c.rasterScale = 1.6f;
    target.renderer().Draw(f);
    EXPECT_EQ(target.renderer().images().rasterisations(), 2);
    EXPECT_EQ(target.renderer().images().kept(), 2u);
    // The window was resized (its old scale is no longer drawn): the old textures are let
    // go after a while, the new ones stay.
    f.viewport = engine::Viewport::Letterbox(384, 216);
    for (int i = 0; i < 2 * engine::SdlImageCache::kIdleFrames; ++i) target.renderer().Draw(f);
    EXPECT_EQ(target.renderer().images().kept(), 1u);
    EXPECT_EQ(target.renderer().images().rasterisations(), 2);
}

TEST_F(SdlRendererTest, TintsFadesMirrorsAndCuts) {
    auto tinted = Image("test/square", 60, 60, 80, 0.8f);
    tinted.color = {1, 1, 1, 0.5f};
    auto mirrored = Image("test/square", 200, 60, 80, 0.8f);
    mirrored.flipX = true;
    auto cut = Image("test/square", 320, 60, 80, 0.8f);
    cut.fill = 0.5f;  // the red half only, squeezed into the box
    target.renderer().Draw(Frame({tinted, mirrored, cut}));
    auto px = target.Pixels();
    EXPECT_NEAR(double(Channel(px.at(40, 60), 16)), 128, 2);  // half of red over black
    EXPECT_EQ(px.at(180, 60), 0xFF0000FFu);                   // mirrored: blue on the left
    EXPECT_EQ(px.at(340, 60), kRed);                          // cut: red all across
}

TEST_F(SdlRendererTest, MissingAndBrokenArtShowTheCheckerWithOneWarningEach) {
    engine::ScopedLogCapture log;
    auto f = Frame({Image("test/none", 100, 100, 64, 1), Image("test/broken", 300, 100, 64, 1)});
    target.renderer().Draw(f);
    target.renderer().Draw(f);
    EXPECT_EQ(log.Count("test/none"), 1);
    EXPECT_EQ(log.Count("test/broken"), 1);
    auto px = target.Pixels();
    // Magenta and white squares, both in each placeholder.
    for (int cx : {100, 300}) {
        bool magenta = false, white = false;
        for (int x = cx - 30; x < cx + 30; ++x) {
            magenta |= px.at(x, 100) == 0xFFFF00FFu;
            white |= px.at(x, 100) == 0xFFFFFFFFu;
        }
        EXPECT_TRUE(magenta && white) << cx;
    }
}

TEST_F(SdlRendererTest, TextsAreDrawnInTheirRectangleAndColour) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = "42";
    t.fontPixels = 60;
    t.alignment = engine::TextAnchor::MiddleRight;
    t.x = 200;
    t.y = 50;
    t.w = 200;
    t.h = 100;
    t.color = {0, 1, 0, 1};
    target.renderer().Draw(Frame({t}));
    auto px = target.Pixels();
    int left = 400, right = 0, green = 0;
    for (int y = 0; y < 225; ++y)
        for (int x = 0; x < 400; ++x) {
            uint32_t p = px.at(x, y);
            if (p == 0xFF000000u) continue;
            EXPECT_TRUE(x >= 200 && y >= 50 && y < 150) << x << "," << y;
            EXPECT_EQ(Channel(p, 16), 0u);
            if (Channel(p, 8) > 200) ++green;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_GT(green, 100);
    EXPECT_GT(left, 300);  // aligned to the right of the rectangle
    EXPECT_GE(right, 370);
}

TEST_F(SdlRendererTest, ClipsToTheViewportAndPaintsTheBarsBlack) {
    RenderFrame f;
    f.width = 400;
    f.height = 400;
    f.viewport = engine::Viewport::Letterbox(400, 400);  // y 87 .. 312
    DrawCommand fill;
    fill.kind = DrawCommand::Kind::Fill;
    fill.x = 0;
    fill.y = 0;
    fill.w = 400;
    fill.h = 400;
    fill.color = {1, 1, 1, 1};
    f.commands = {fill};
    engine::OffscreenTarget square(400, 400, catalog);
    square.renderer().Draw(f);
    auto px = square.Pixels();
    EXPECT_EQ(px.at(200, 40), 0xFF000000u);
    EXPECT_EQ(px.at(200, 200), 0xFFFFFFFFu);
    EXPECT_EQ(px.at(200, 360), 0xFF000000u);
}

}  // namespace

// A window's renderer leaves a frame that would draw the same picture alone: what is on the
// target stays (here painted over to show it), and any change or a request draws afresh.
TEST_F(SdlRendererTest, AWindowRendererSkipsAFrameThatWouldLookTheSame) {
    ASSERT_TRUE(target.ok());
    engine::SdlRenderer& r = target.renderer();
    r.SkipUnchanged(true);
    auto f = Frame({Image("test/square", 100, 100, 80, 0.8f)});
    auto paintGreen = [&] {
        SDL_SetRenderDrawColor(r.sdl(), 0, 255, 0, 255);
        SDL_RenderClear(r.sdl());
    };
    r.Draw(f);
    EXPECT_TRUE(r.drew());
    r.Draw(f);
    EXPECT_TRUE(r.drew()) << "the frame that made the texture is drawn once more";
    EXPECT_EQ(target.Pixels().at(80, 100), kRed);
    paintGreen();
    r.Draw(f);
    EXPECT_FALSE(r.drew());
    EXPECT_EQ(target.Pixels().at(80, 100), 0xFF00FF00u) << "nothing drawn over the target";
    f.commands[0].x += 1;
    r.Draw(f);
    EXPECT_TRUE(r.drew());
    EXPECT_EQ(target.Pixels().at(80, 100), kRed);
    paintGreen();
    r.Invalidate();
    r.Draw(f);
    EXPECT_TRUE(r.drew());
    EXPECT_EQ(target.Pixels().at(80, 100), kRed);
    EXPECT_EQ(r.drawnFrames(), 4);
    EXPECT_EQ(r.images().rasterisations(), 1);
}

TEST_F(SdlRendererTest, AnOffscreenRendererDrawsEveryFrame) {
    ASSERT_TRUE(target.ok());
    auto f = Frame({Image("test/square", 100, 100, 80, 0.8f)});
    for (int i = 0; i < 3; ++i) {
        target.renderer().Draw(f);
        EXPECT_TRUE(target.renderer().drew());
    }
    EXPECT_EQ(target.renderer().drawnFrames(), 3);
}
