/*
 * Pins down the numbers behind UI layout: how a screen size becomes a scale factor, how anchors,
 * pivot, size and scale become a rectangle in canvas units, and how sliders and scroll views
 * change those rectangles. Apart from the scale factor test, each one loads a small JSON scene
 * into a TestWorld, finds objects by path and compares what their components report. Until a test
 * changes the screen, the canvas measures 1920 by 1080 units, and the expected values follow from
 * that.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Each axis contributes its ratio to 1920 by 1080; match 0 takes the width's, 1 the height's. The
// last row shows that values between blend them as powers: 1^0.5 * 0.5^0.5 = 0.7071, where a plain
// average would give 0.75.
TEST(CanvasTest, ScaleFactorFollowsTheScreen) {
    struct Case {
        Vector2 screen;
        float match;
        float factor;
    };
    const Case cases[] = {{{1920, 1080}, 0.5f, 1.0f}, {{3840, 2160}, 0.5f, 2.0f},
                          {{960, 540}, 0.0f, 0.5f},   {{1920, 540}, 0.0f, 1.0f},
                          {{1920, 540}, 1.0f, 0.5f},  {{1920, 540}, 0.5f, 0.70710678f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, c.match), c.factor, 1e-5f);
}

struct RectCase {
    const char* rect;
    UiRect expected;
};

// Size is added to the span between the anchors, so with stretched anchors a negative size acts as
// a margin: 1920 - 40 = 1880 wide around the centre runs from 20 to 1900. Rows that name no pivot
// come out centred.
TEST(RectTransformTest, LaysOutInTheParentAndScalesAroundThePivot) {
    const RectCase cases[] = {
        {R"({ "anchor": [0.5, 0.5], "size": [200, 100] })", {{860, 490}, {1060, 590}}},
        {R"({ "anchor": [0, 0], "pivot": [0, 0], "position": [10, 20], "size": [100, 50] })",
         {{10, 20}, {110, 70}}},
        {R"({ "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 120] })",
         {{0, 0}, {1920, 120}}},
        {R"({ "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40] })",
         {{20, 20}, {1900, 1060}}},
    };
    for (const RectCase& c : cases) {
        TestWorld world;
        std::string json = std::string(R"({ "objects": [ { "name": "Canvas",
            "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "E", "rect": )") +
                           c.rect + " } ] } ] }";
        ASSERT_TRUE(world.LoadSceneFromJson("T", json)) << c.rect;
        UiRect r = world.Find("Canvas/E")->GetComponent<RectTransform>()->canvasRect();
        EXPECT_EQ(r.min, c.expected.min) << c.rect;
        EXPECT_EQ(r.max, c.expected.max) << c.rect;
    }
}

// The popup's 800 by 400 shrinks to 400 by 200 around (960, 540). The child inherits the 0.5, so
// its 200 by 100 becomes 100 by 50, pinned by its pivot to the popup's scaled corner at (1160,
// 440).
TEST(RectTransformTest, ChildrenFollowTheirParentsScale) {
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [ { "name": "Canvas",
        "components": [ { "type": "Canvas" } ],
        "children": [ { "name": "Popup", "scale": [0.5, 0.5, 1],
                        "rect": { "anchor": [0.5, 0.5], "size": [800, 400] },
          "children": [ { "name": "Ok", "rect": { "anchor": [1, 0], "pivot": [1, 0],
                                                  "size": [200, 100] } } ] } ] } ] })"));
    UiRect popup = world.Find("Canvas/Popup")->GetComponent<RectTransform>()->canvasRect();
    EXPECT_EQ(popup.min, Vector2(760, 440));
    EXPECT_EQ(popup.max, Vector2(1160, 640));
    UiRect ok = world.Find("Canvas/Popup/Ok")->GetComponent<RectTransform>()->canvasRect();
    EXPECT_EQ(ok.min, Vector2(1060, 440));
    EXPECT_EQ(ok.max, Vector2(1160, 490));
}

// Listeners hear the clamped value, -5 as 0 and 500 as 200, and the second 150 raises nothing, so
// four calls give three events.
TEST(SliderTest, KeepsItsValueInRangeAndStretchesItsFill) {
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [ { "name": "Canvas",
        "components": [ { "type": "Canvas" } ], "children": [ { "name": "Bar",
        "rect": { "size": [400, 20] },
        "components": [ { "type": "Slider", "min": 0, "max": 200, "fill": "Fill" } ],
        "children": [ { "name": "Fill", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 1],
                                                  "size": [0, 0] } } ] } ] } ] })"));
    world.Step();
    auto* slider = world.Find("Canvas/Bar")->GetComponent<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.Add(
        Handler<float>::Fn(nullptr, nullptr, [&](float v) { changes.push_back(v); }));
    slider->SetValue(150);
    slider->SetValue(150);
    slider->SetValue(-5);
    slider->SetValue(500);
    EXPECT_EQ(changes, (std::vector<float>{150, 0, 200}));
    // The quiet setter skips the event but must still move the fill: 50 / 200 = 0.25, and 0.25 of
    // the bar's 400 is 100.
    slider->SetValueWithoutNotify(50);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    UiRect fill = world.Find("Canvas/Bar/Fill")->GetComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(fill.size().x, 100.0f);
}

// With a filled image the slider drives fillAmount and leaves the rectangle at 400. The 0.4 read
// before any SetValue shows that the scene's value, 4 of 10, has reached the image after one
// frame.
TEST(SliderTest, AFilledImageFillKeepsItsRectangleAndShowsTheValuesShare) {
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [ { "name": "Canvas",
        "components": [ { "type": "Canvas" } ], "children": [ { "name": "Bar",
        "rect": { "size": [400, 20] },
        "components": [ { "type": "Slider", "min": 0, "max": 10, "value": 4, "fill": "Fill" } ],
        "children": [ { "name": "Fill", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "size": [0, 0] },
                        "components": [ { "type": "Image", "filled": true } ] } ] } ] } ] })"));
    world.Step();
    auto* slider = world.Find("Canvas/Bar")->GetComponent<Slider>();
    GameObject* fill = world.Find("Canvas/Bar/Fill");
    EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->fillAmount(), 0.4f);
    for (float v : {0.5f, 2.5f, 9.0f, 10.0f, 0.0f}) {
        slider->SetValue(v);
        EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->fillAmount(), v / 10);
        EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->canvasRect().size().x, 400.0f);
    }
}

// The view is 600 wide and the content 1500, so the content's x may run from 600 - 1500 = -900 to
// 0.
class ScrollViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [ { "name": "Canvas",
            "components": [ { "type": "Canvas" } ], "children": [ { "name": "List",
            "rect": { "anchor": [0, 0], "pivot": [0, 0], "size": [600, 200] },
            "components": [ { "type": "ScrollView", "content": "Content", "vertical": false } ],
            "children": [ { "name": "Content", "rect": { "anchor": [0, 0], "pivot": [0, 0],
                                                         "size": [1500, 200] } } ] } ] } ] })"));
        view = world.Find("Canvas/List")->GetComponent<ScrollView>();
        content = view->content();
        ASSERT_TRUE(content);
    }
    PointerEventData Drag(float dx, float dy) {
        PointerEventData e;
        e.delta = {dx, dy};
        return e;
    }
    TestWorld world;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
};

// Deltas add to the current position before the limit applies: -300 - 1000 = -1300 is held at
// -900, and -900 + 5000 at 0.
TEST_F(ScrollViewTest, DraggingMovesTheContentWithinTheView) {
    view->OnBeginDrag(Drag(0, 0));
    view->OnDrag(Drag(-300, 40));  // vertical scrolling is off
    EXPECT_EQ(content->anchoredPosition(), Vector2(-300, 0));
    view->OnDrag(Drag(-1000, 0));  // stops at the content's right edge
    EXPECT_EQ(content->anchoredPosition(), Vector2(-900, 0));
    view->OnDrag(Drag(5000, 0));  // and at its left edge
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    view->OnEndDrag(Drag(0, 0));
    EXPECT_FALSE(view->dragging());
}

TEST_F(ScrollViewTest, SwitchedOffItDoesNotScroll) {
    view->SetScrolling(false);
    view->OnDrag(Drag(-300, 0));
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    view->SetScrolling(true);
    world.Service<CanvasSystem>().SetScreenSize({960, 540});  // half size: pixels count double
    // Deltas come in screen pixels and positions are in canvas units, so the delta is divided by
    // the scale factor: -100 / 0.5 = -200. Both axes are halved, so the factor is 0.5 for any
    // match.
    view->OnDrag(Drag(-100, 0));
    EXPECT_EQ(content->anchoredPosition(), Vector2(-200, 0));
}

}  // namespace
