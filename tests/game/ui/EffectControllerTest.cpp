/*
 * Checks fades and zooms that are called once per frame, move a little towards their goal and
 * answer true on arrival. Fade steps depend on the frame time, so the fixture steps the world once
 * before a test begins. The last test adds real rasterising on a worker, held back by a gate, to
 * show that a fade from full cover waits for the scene's pictures.
 */
#include "game/ui/EffectController.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Camera.h"
#include "engine/ui/Image.h"

#include <condition_variable>
#include <mutex>

#include "SceneJson.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SpriteRasterWorker.h"
#include "engine/backend/sdl/SvgRasterizer.h"
#include "engine/core/SpriteReadiness.h"

namespace {

using game::ui::EffectController;

struct EffectControllerTest : ::testing::Test {
    testing_support::TestWorld world{1.0 / 60.0};
    engine::Image* image = nullptr;
    void SetUp() override {
        image = world.CreateObject("FadePanel")->AddComponent<engine::Image>();
        world.Step();  // a frame time to fade with
    }
    // Steps of `fade` (one per frame) until it answers true.
    template <class F>
    int StepsUntilDone(F fade) {
        for (int n = 1; n <= 1000; ++n) {
            if (fade(image)) return n;
            world.Step();
        }
        return -1;
    }
};

// One row of the fade table. A step is 1.34 / 60 = 0.0223, so the full way takes 44.8 steps,
// rounded up to 45, and half of it 22.4, rounded up to 23.
struct FadeCase {
    const char* name;
    float from;
    bool fadeIn;
    int steps;  // ceil(distance / (1.34 x 1/60)) in 32-bit floats
};

class Fades : public EffectControllerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fades, TakeTheirShareOfThreeQuartersOfASecond) {
    const FadeCase c = GetParam();
    image->SetColor({0.2f, 0.3f, 0.4f, c.from});
    int steps = StepsUntilDone(c.fadeIn ? &EffectController::FadeIn : &EffectController::FadeOut);
    EXPECT_EQ(steps, c.steps);
    // The last step may overshoot, so the alpha is compared with the limit and not for equality.
    EXPECT_TRUE(c.fadeIn ? image->alpha() >= 1.0f : image->alpha() <= 0.0f);
    // Only the alpha moves.
    EXPECT_EQ(image->color().r, 0.2f);
    EXPECT_EQ(image->color().g, 0.3f);
    EXPECT_EQ(image->color().b, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(FromAlpha, Fades,
                         ::testing::Values(FadeCase{"OutFromOpaque", 1.0f, false, 45},
                                           FadeCase{"OutFromHalf", 0.5f, false, 23},
                                           FadeCase{"InFromClear", 0.0f, true, 45},
                                           FadeCase{"InFromHalf", 0.5f, true, 23}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EffectControllerTest, OneFadeStepMovesAlphaByItsFrameShare) {
    image->SetAlpha(0.5f);
    EXPECT_FALSE(EffectController::FadeOut(image));
    // At 60 frames per second this is 0.5 - 0.0223 = 0.4777. The world is not stepped between the
    // two calls, so FadeIn adds back the same share.
    const float expected = 0.5f - 1.34f * engine::Time::deltaTime();
    EXPECT_EQ(image->alpha(), expected);
    EXPECT_FALSE(EffectController::FadeIn(image));
    EXPECT_EQ(image->alpha(), expected + 1.34f * engine::Time::deltaTime());
}

TEST_F(EffectControllerTest, ZoomsMoveTheCameraSizeAndTheBackground) {
    auto* cameraObject = world.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::Transform* background = world.CreateObject("Background")->transform();
    background->SetLocalPosition({1, 0, 0});
    camera->SetOrthographicSize(5.0f);

    // The first call brings the size from 5 to 4.995, short of the goal, and the second call
    // reaches 4.99 and answers true.
    EXPECT_FALSE(EffectController::ZoomIn(camera, background, 4.99f));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.995f);
    // The background closes this share of the gap to its target scale in each call: 0.8 / 60 =
    // 0.0133, which takes it from 1 to about 0.9987 on the way to 0.9.
    const float t = 0.8f * engine::Time::deltaTime();
    EXPECT_FLOAT_EQ(background->localScale().x, 1.0f + (0.9f - 1.0f) * t);
    EXPECT_TRUE(EffectController::ZoomIn(camera, background, 4.99f));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.99f);

    const float shrunk = background->localScale().x;
    EXPECT_FALSE(EffectController::ZoomOut(camera, background, 4.99f));  // goal below the size
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.995f);
    // Zooming out moves the scale back towards 1 by the same share, and also slides the background
    // left by 30 / 60 = 0.5, from 1 to 0.5.
    EXPECT_FLOAT_EQ(background->localScale().x, shrunk + (1.0f - shrunk) * t);
    EXPECT_FLOAT_EQ(background->localPosition().x, 1.0f - 30.0f * engine::Time::deltaTime());
    EXPECT_TRUE(EffectController::ZoomOut(camera, background, 5.0f));
}

// A window whose worker is slower than the fade: the covered screen holds until the
// scene's pictures are textures, then fades as usual.
TEST(EffectControllerHoldTest, ACoveredScreenWaitsForTheScenesPicturesBeforeClearing) {
    testing_support::TestWorld world{1.0 / 60.0};
    // The chair is there to give the worker a picture to make; without one there would be nothing
    // to wait for.
    ASSERT_TRUE(world.LoadSceneFromJson(
        "Room", std::string(R"({ "objects": [ { "name": "Main Camera", "position": [0, 0, -10],
            "components": [ { "type": "Camera" } ] }, )") +
                    testing_support::SpriteObject("Chair", 0, 0, "room/chair", 0) + "] }"));
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target(640, 360, catalog);
    ASSERT_TRUE(target.ok());
    engine::RenderSystem render(world, catalog, &target.renderer());
    render.SetTargetSize(640, 360);

    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    auto& images = target.renderer().images();
    // The worker's function blocks on the gate until the test opens it, so the pictures stay
    // unfinished for as long as the test wants, whatever the speed of the machine.
    images.UseWorker(std::make_unique<engine::SpriteRasterWorker>(
        [&](const std::string& path, int w, int h, std::string* why) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return open; });
            return engine::SvgRasterizer::Rasterise(path, w, h, why);
        }));
    auto& readiness = world.Service<engine::SpriteReadiness>();
    readiness.SetPreparer(&images);
    engine::Image* panel = world.CreateObject("FadePanel")->AddComponent<engine::Image>();
    panel->SetAlpha(1.0f);

    // Without the hold, 30 steps of 0.0223 would have brought the alpha down to about 0.33.
    for (int i = 0; i < 30; ++i) {
        world.Step();
        EXPECT_FALSE(EffectController::FadeOut(panel));
    }
    EXPECT_EQ(panel->alpha(), 1.0f) << "the screen uncovered a scene without its pictures";
    EXPECT_FALSE(engine::SpriteReadiness::ReadyNow());
    {
        // The flag is changed under the mutex the worker waits with, so the wake-up cannot be lost
        // between its check and its sleep. This has to come before Finish, as the worker makes no
        // picture until then.
        std::lock_guard<std::mutex> lock(m);
        open = true;
    }
    cv.notify_all();
    images.Finish();
    world.Step();  // drawn with every picture
    EXPECT_TRUE(engine::SpriteReadiness::ReadyNow());
    EXPECT_FALSE(EffectController::FadeOut(panel));
    EXPECT_LT(panel->alpha(), 1.0f);
    // Once uncovering has begun it runs on, whatever the worker does.
    readiness.SceneChanged();
    EXPECT_FALSE(readiness.Ready());
    EXPECT_FALSE(EffectController::FadeOut(panel));
    // Two steps give 1 - 2 x 0.0223 = 0.955, while one alone leaves 0.978. The bound therefore
    // proves that the second step moved too, although the scene was not ready.
    EXPECT_LT(panel->alpha(), 0.96f);
    // The readiness service comes from world, which outlives target because it is declared first.
    // Its pointer to the target's images is cleared before they are destroyed.
    readiness.SetPreparer(nullptr);
}

}  // namespace
