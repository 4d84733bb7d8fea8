#include "engine/backend/WindowPointer.h"

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

using engine::PointerAction;
using engine::PointerActionKind;
using engine::Vector2;
using engine::Viewport;

class WindowPointerTest : public ::testing::Test {
  protected:
    std::vector<PointerAction> Drain() {
        std::vector<PointerAction> out;
        queue.Poll(world, out);
        return out;
    }
    testing_support::TestWorld world;
    engine::QueuedPointerSource queue;
    engine::WindowPointer pointer{queue};
};

TEST_F(WindowPointerTest, WindowPixelsBecomeViewportScreenPixels) {
    // A 2000 x 600 window, wider than 21:9: the view is 1400 x 600 between 300-pixel bars.
    pointer.SetViewport(Viewport::Letterbox(2000, 600), 1.0f);
    pointer.Press(300 + 100, 580);
    pointer.Move(300 + 200, 480);
    pointer.Release(300 + 200, 480);
    auto a = Drain();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].kind, PointerActionKind::Press);
    EXPECT_EQ(a[0].position, (Vector2{100, 20}));
    EXPECT_EQ(a[1].position, (Vector2{200, 120}));
    EXPECT_EQ(a[2].kind, PointerActionKind::Release);
    EXPECT_EQ(a[0].space, engine::PointerSpace::Screen);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(WindowPointerTest, AFilledWindowMapsEdgeToEdge) {
    // 2340 x 1080 lies inside the range of shapes: no bars, window pixels are screen pixels.
    pointer.SetViewport(Viewport::Letterbox(2340, 1080), 1.0f);
    pointer.Press(0, 0);
    pointer.Release(2340, 1080);
    auto a = Drain();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].position, (Vector2{0, 1080}));
    EXPECT_EQ(a[1].position, (Vector2{2340, 0}));
}

TEST_F(WindowPointerTest, HighDensityWindowsScaleToDrawablePixels) {
    // The window reports 1280 x 720 points over a 2560 x 1440 drawable.
    pointer.SetViewport(Viewport::Letterbox(2560, 1440), 2.0f);
    pointer.Press(640, 360);
    auto a = Drain();
    ASSERT_EQ(a.size(), 1u);
    // Doubled first, then turned over: 360 points are 720 pixels down, and 1440 - 720 leaves 720.
    EXPECT_EQ(a[0].position, (Vector2{1280, 720}));
}

TEST_F(WindowPointerTest, PressesOnTheBarsAreIgnoredAndDragsStayInside) {
    pointer.SetViewport(Viewport::Letterbox(2000, 600), 1.0f);
    pointer.Press(100, 300);  // on the left bar
    pointer.Release(100, 300);
    auto a = Drain();
    EXPECT_TRUE(a.empty());

    pointer.Press(400, 300);
    pointer.Move(1990, -50);  // dragged out over the bar and above the window
    pointer.Release(1990, -50);
    a = Drain();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[1].position, (Vector2{1400, 600}));
    EXPECT_EQ(a[2].position, (Vector2{1400, 600}));
    EXPECT_FALSE(pointer.held());
}

}  // namespace
