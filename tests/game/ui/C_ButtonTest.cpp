// C_Button's press and C_Buttons' look through the pointer.
#include "game/ui/C_Button.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "game/ui/C_Buttons.h"

namespace {

using engine::PointerSpace;
using engine::Vector3;
using game::ui::C_Button;

struct C_ButtonTest : ::testing::Test {
    testing_support::TestWorld world{1.0 / 60.0};
    // Declared after the world because it is taken from it.
    engine::PointerInput& pointer = world.Service<engine::PointerInput>();
    int finished = 0;

    void SetUp() override {
        auto* cam = world.CreateObject("Main Camera");
        // Ten units in front of the buttons at z = 0; the distances in the hit cases below are
        // measured from here.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        world.CreateObject("Buttons")->AddComponent<game::ui::C_Buttons>();
    }
    // The pointer tests need both the collider, a box reaching 1 unit to each side, and the tag.
    // The shared counter goes up at the end of a press, not at its start.
    C_Button* Button(const char* name, Vector3 at, const char* tag = "but") {
        auto* go = world.CreateObject(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Collider2D>()->SetBox({2, 2});
        auto* b = go->AddComponent<C_Button>();
        b->PressFinished.Add(
            engine::Handler<C_Button*>::Fn(this, b, [this](C_Button*) { ++finished; }));
        return b;
    }
    // The tap is scripted first and takes effect in the step that follows, so callers see the
    // result one frame later.
    void TapAt(float x, float y) {
        pointer.script().Tap({x, y}, PointerSpace::Scene);
        world.Step();
    }
};

TEST_F(C_ButtonTest, ClickSqueezesForThirteenHundredthsThenFinishes) {
    C_Button* b = Button("RemoveAds", {0, 0, 0});
    b->me_typeBut = C_Button::TypeBut::butRemoveAds;
    world.Step();
    EXPECT_EQ(b->f_Click(), C_Button::TypeBut::butRemoveAds);
    EXPECT_EQ(b->transform()->localScale(), (Vector3{0.89f, 0.89f, 1}));
    // The press lasts 0.13 s, which falls between 7 and 8 frames at 60 per second, so the scale
    // and the event must both change on the eighth.
    world.Step(7);  // 0.117 s
    EXPECT_EQ(b->transform()->localScale(), (Vector3{0.89f, 0.89f, 1}));
    EXPECT_EQ(finished, 0);
    world.Step(1);  // 0.133 s
    EXPECT_EQ(b->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(finished, 1);
}

TEST_F(C_ButtonTest, EveryTypePressesTheSameWay) {
    for (auto type :
         {C_Button::TypeBut::butExit, C_Button::TypeBut::butRate, C_Button::TypeBut::butSite}) {
        C_Button* b = Button("Other", {0, 0, 0});
        b->me_typeBut = type;
        b->m_scalePress = 0.5f;
        world.Step();
        EXPECT_EQ(b->f_Click(), type);
        EXPECT_EQ(b->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
        // Ten frames are 0.167 s, past the end of the press, so each type adds one to the counter.
        world.Step(10);
        world.Destroy(b->gameObject());
    }
    EXPECT_EQ(finished, 3);
}

struct HitCase {
    const char* name;
    Vector3 at;
    const char* tag;
    bool clicked;
};

class C_ButtonsHits : public C_ButtonTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(C_ButtonsHits, ClickOnlyTaggedButtonsWithinReach) {
    const HitCase c = GetParam();
    C_Button* b = Button("Target", c.at, c.tag);
    world.Step();
    TapAt(c.at.x, c.at.y);
    // One frame after the tap a pressed button is still squeezed, so a scale other than 1 means
    // the click arrived.
    EXPECT_EQ(b->transform()->localScale().x != 1.0f, c.clicked);
    world.Step(10);
    EXPECT_EQ(finished, c.clicked ? 1 : 0);
}

// With the camera at z = -10, a button at z = 5 is 15 units away and is still hit, while one at
// 5.5 is 15.5 away and is not. The one at -11 lies behind the camera.
INSTANTIATE_TEST_SUITE_P(Presses, C_ButtonsHits,
                         ::testing::Values(HitCase{"TaggedInFront", {1, 1, 0}, "but", true},
                                           HitCase{"TaggedAtTheLimit", {0, 0, 5}, "but", true},
                                           HitCase{"TaggedTooFar", {0, 0, 5.5f}, "but", false},
                                           HitCase{
                                               "TaggedBehindTheCamera", {0, 0, -11}, "but", false},
                                           HitCase{"Untagged", {0, 0, 0}, "", false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The cover is 9 units from the camera and the button 12. The cover has no "but" tag, yet it takes
// the hit, so the search must not look through it for a button behind.
TEST_F(C_ButtonTest, TheNearestColliderDecides) {
    C_Button* far = Button("Far", {0, 0, 2});
    auto* cover = world.CreateObject("Cover");
    cover->transform()->SetPosition({0, 0, -1});
    cover->AddComponent<engine::Collider2D>()->SetBox({4, 4});
    world.Step();
    TapAt(0, 0);
    EXPECT_EQ(far->transform()->localScale().x, 1.0f);
    auto* hits = world.FindObjectOfType<game::ui::C_Buttons>();
    ASSERT_TRUE(hits->m_hit);
    EXPECT_EQ(hits->m_hit.collider->gameObject(), cover);
    EXPECT_FLOAT_EQ(hits->m_hit.distance, 9.0f);
}

TEST_F(C_ButtonTest, PressesAwayFromButtonsAndHeldPointersDoNothing) {
    C_Button* b = Button("Target", {0, 0, 0});
    world.Step();
    // The box ends at 1 unit from the centre, so this tap misses it.
    TapAt(5, 3);
    EXPECT_EQ(b->transform()->localScale().x, 1.0f);
    pointer.script().Push(engine::PointerAction::Move({0, 0}, PointerSpace::Scene));
    // 20 frames are 0.33 s, longer than a press, so one started by mere movement would have
    // finished and been counted.
    world.Step(20);  // the pointer moves over the button without a press
    EXPECT_EQ(finished, 0);
}

}  // namespace
