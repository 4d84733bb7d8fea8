// The loading screen's bar as it is drawn: at every value its fill is the track's own rounded
// shape, drawn at the track's size and raster scale and cut from the left, never a picture of
// the whole bar squeezed into the filled share (which drew a square block with a grey halo).

#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/GameConfig.h"
#include "game/core/CoreTestSupport.h"

namespace {

using engine::DrawCommand;

class LoadingBarTest : public core_test::CoreTest {
  protected:
    LoadingBarTest() { game::ads::GameConfig::RestoreDefaults(); }
    const DrawCommand* Find(const std::vector<DrawCommand>& frame, const std::string& image) {
        for (const auto& c : frame)
            if (c.kind == DrawCommand::Kind::Image && c.image == image) return &c;
        return nullptr;
    }
    engine::ImageCatalog catalog;
    engine::RenderSystem render{world, catalog, nullptr};
};

TEST_F(LoadingBarTest, TheFillIsTheTracksShapeCutFromTheLeftAtEveryValue) {
    ASSERT_TRUE(world.LoadSceneNow("LOADING"));
    world.Step();
    engine::GameObject* bar = world.Find("Canvas/LoadingScreen/ProgressBar");
    ASSERT_NE(bar, nullptr);
    auto* slider = bar->GetComponent<engine::Slider>();
    auto* fill = world.Find("Canvas/LoadingScreen/ProgressBar/Fill")->GetComponent<engine::Image>();
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(fill, nullptr);
    for (int size : {1920, 1280, 800}) {
        render.SetTargetSize(size, size * 9 / 16);
        for (float share : {0.05f, 0.25f, 0.9f}) {
            SCOPED_TRACE(std::to_string(size) + " px wide, at " + std::to_string(share));
            slider->SetValue(share * slider->maxValue());
            EXPECT_FLOAT_EQ(fill->fillAmount(), share);
            auto frame = render.BuildFrame().commands;
            const DrawCommand* track = Find(frame, "loading/bar_track");
            const DrawCommand* cut = Find(frame, "loading/bar_fill");
            ASSERT_NE(track, nullptr);
            ASSERT_NE(cut, nullptr);
            EXPECT_FLOAT_EQ(cut->fill, share);
            EXPECT_FLOAT_EQ(cut->h, track->h);
            EXPECT_FLOAT_EQ(cut->rasterScale, track->rasterScale) << "drawn from the same picture";
            EXPECT_NEAR(cut->w, track->w * share, 0.01f);
            EXPECT_NEAR(cut->x - cut->w / 2, track->x - track->w / 2, 0.01f) << "the same left end";
        }
    }
}

}  // namespace
