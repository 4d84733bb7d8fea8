// Every scene of the game on every landscape screen from 4:3 to 21:9, drawn as the headless
// pictures are (small pictures of the five shapes): the picture reaches every edge over a
// clear colour no art uses, every patient's head is whole and its open mouth as tall on screen
// as the hippo's (within 15 %), and what the child works with and the buttons at the screen's
// edges all lie inside the picture, none over another. The screen takes each shape while the
// scene runs, as a resized window does.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/GameConfig.h"
#include "game/core/Game.h"
#include "game/core/ITimerManager.h"

namespace {

using engine::Vector2;

struct Shape {
    const char* name;
    int w, h;  // a tenth of 1600x1200, 1920x1200, 1920x1080, 2340x1080, 2520x1080
};
constexpr Shape kShapes[] = {{"4:3", 160, 120},
                             {"16:10", 192, 120},
                             {"16:9", 192, 108},
                             {"19.5:9", 234, 108},
                             {"21:9", 252, 108}};

// A colour no picture of the game uses: wherever it shows, nothing was drawn.
constexpr engine::Color kClear{1, 0, 1, 1};

// A rectangle in screen pixels (origin bottom-left).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void Add(const Box& b) {
        if (b.empty) return;
        if (empty) {
            *this = b;
            return;
        }
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0);
        x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    float height() const { return y1 - y0; }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(int w, int h) const {
        const float slack = 0.5f;  // rounding of the small pictures
        return x0 >= -slack && y0 >= -slack && x1 <= float(w) + slack && y1 <= float(h) + slack;
    }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << ", " << b.y0 << ") - (" << b.x1 << ", " << b.y1 << ")";
}

class ScreenShapesTest : public menu_test::MenuTest {
  protected:
    ScreenShapesTest() {
        for (const Shape& s : kShapes) {
            targets.push_back(std::make_unique<engine::OffscreenTarget>(s.w, s.h, catalog));
            targets.back()->renderer().SetClearColor(kClear);
        }
    }

    // What one shape shows of the world as it is now.
    struct Picture {
        const Shape* shape;
        engine::PngFile::Image pixels;
    };
    // The world on the screen of shape i: the screen changes, one frame lets the anchors
    // follow, then the picture is drawn.
    Picture Show(size_t i) {
        const Shape& s = kShapes[i];
        render.SetTargetSize(s.w, s.h);
        world.Step();
        return Redraw(i);
    }
    Picture Redraw(size_t i) {
        targets[i]->renderer().Draw(render.BuildFrame());
        return {&kShapes[i], targets[i]->Pixels()};
    }

    // Pixels along the picture's four edges that show the clear colour.
    static int ClearEdgePixels(const Picture& p) {
        auto clear = [](uint32_t c) {
            int r = int(c >> 16 & 255), g = int(c >> 8 & 255), b = int(c & 255);
            return r > 200 && g < 70 && b > 200;
        };
        int n = 0;
        const int w = p.pixels.width, h = p.pixels.height;
        for (int x = 0; x < w; ++x) n += clear(p.pixels.at(x, 0)) + clear(p.pixels.at(x, h - 1));
        for (int y = 1; y < h - 1; ++y)
            n += clear(p.pixels.at(0, y)) + clear(p.pixels.at(w - 1, y));
        return n;
    }

    // The screen box of every sprite drawn in the object's subtree, or of a UI element.
    Box BoxOf(const std::string& path) {
        engine::GameObject* go = world.Find(path);
        EXPECT_NE(go, nullptr) << path;
        Box box;
        if (!go || !go->activeInHierarchy()) return box;
        if (auto* rect = go->GetComponent<engine::RectTransform>()) {
            engine::UiRect r = rect->canvasRect();
            float sf = rect->canvas()->scaleFactor();
            return {r.min.x * sf, r.min.y * sf, r.max.x * sf, r.max.y * sf, false};
        }
        const engine::Camera* cam = engine::Camera::main();
        for (engine::SpriteRenderer* s : go->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!s->visible() || s->alpha() <= 0.01f) continue;
            std::optional<Vector2> natural = catalog.SizeOf(s->image());
            Vector2 size = s->sizeSet() || !natural ? s->size() : *natural / 100.0f;
            engine::Vector3 scale = s->transform()->lossyScale();
            engine::Vector3 c = cam->WorldToScreenPoint(s->transform()->position());
            float ppu = float(cam->pixelHeight()) / (2 * cam->viewSize());
            float hw = std::fabs(size.x * scale.x) * ppu * 0.5f;
            float hh = std::fabs(size.y * scale.y) * ppu * 0.5f;
            box.Add({c.x - hw, c.y - hh, c.x + hw, c.y + hh, false});
        }
        return box;
    }

    // What the child works on and the buttons at the edges: all inside, none over another.
    void ExpectApart(const Picture& p, const std::vector<std::string>& playArea,
                     const std::vector<std::string>& edges) {
        std::vector<std::pair<std::string, Box>> all;
        for (const auto& path : playArea) all.push_back({path, BoxOf(path)});
        for (const auto& path : edges) all.push_back({path, BoxOf(path)});
        for (const auto& [path, box] : all) {
            EXPECT_FALSE(box.empty) << path << " is not drawn at " << p.shape->name;
            EXPECT_TRUE(box.Inside(p.shape->w, p.shape->h))
                << path << " " << box << " leaves the " << p.shape->name << " picture";
        }
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = std::max(i + 1, playArea.size()); j < all.size(); ++j)
                EXPECT_FALSE(all[i].second.Overlaps(all[j].second))
                    << all[i].first << " " << all[i].second << " and " << all[j].first << " "
                    << all[j].second << " meet at " << p.shape->name;
    }

    void ExpectFilled(const Picture& p, const std::string& what) {
        EXPECT_EQ(ClearEdgePixels(p), 0)
            << what << " leaves the edge of the " << p.shape->name << " picture bare";
    }

    engine::ImageCatalog catalog;
    engine::RenderSystem render{world, catalog, nullptr};
    std::vector<std::unique_ptr<engine::OffscreenTarget>> targets;
};

TEST_F(ScreenShapesTest, EveryScreenIsFilledAndItsButtonsKeepToTheEdges) {
    for (auto& t : targets) ASSERT_TRUE(t->ok());

    // The loading screen two seconds in (frames of 0.02 s).
    ASSERT_TRUE(world.LoadSceneNow("LOADING"));
    world.Step(100);
    ASSERT_EQ(world.activeScene().name, "LOADING");
    for (size_t i = 0; i < std::size(kShapes); ++i) {
        Picture p = Show(i);
        ExpectFilled(p, "the loading screen");
        ExpectApart(p, {"Canvas/LoadingScreen/Title", "Canvas/LoadingScreen/ProgressBar"}, {});
    }

    // From here on no full-screen ad holds the game: these are the game's own pictures.
    game::ads::GameConfig::IsRemoveAds = true;

    // The main menu once its fade has cleared.
    ASSERT_TRUE(world.LoadSceneNow("_0_MAIN_MENU"));
    world.Step(75);
    ASSERT_EQ(world.activeScene().name, "_0_MAIN_MENU");
    for (size_t i = 0; i < std::size(kShapes); ++i) {
        Picture p = Show(i);
        ExpectFilled(p, "the main menu");
        ExpectApart(p,
                    {"Game/Background/ZezizazButton", "Game/Background/UI/SiteButton",
                     "Game/Background/UI/MarketButton"},
                    {"Game/Background/UI/ExitButton", "Game/Background/UI/SoundButton",
                     "Canvas/LockButton"});
    }

    // The waiting room where its glide starts and at both ends of the drag; the seats seen
    // together.
    ASSERT_TRUE(world.LoadSceneNow("_1_CHOOSE_LEVEL"));
    world.Step(60);
    ASSERT_EQ(world.activeScene().name, "_1_CHOOSE_LEVEL");
    engine::Transform* cam = world.Find("Main Camera")->transform();
    auto x = [&](const char* path) { return world.Find(path)->transform()->position().x; };
    for (size_t i = 0; i < std::size(kShapes); ++i) {
        Show(i);
        const float half = x("Main Camera/RightCamPoint") - cam->position().x;
        const float left = x("Game/BackgroundHolder/Room/LeftBlockPoint") + half + 0.1f;
        const float right = x("Game/BackgroundHolder/Room/RightBlockPoint") - half - 0.1f;
        ASSERT_LT(left, right) << kShapes[i].name;
        const engine::Vector3 was = cam->position();
        for (float at : {5.8f, left, right, std::clamp(-1.0f, left, right)}) {
            cam->SetPosition({at, was.y, was.z});
            Picture p = Redraw(i);
            ExpectFilled(p, "the waiting room at x " + std::to_string(at));
        }
        // Every seat whole where the intro glide stops (at x 0.1 at the latest) and as the
        // room is dragged to see them all.
        std::vector<std::string> seats;
        for (const char* chair : {"Chair1", "Chair2", "Chair3", "Chair4"})
            seats.push_back(std::string("Game/BackgroundHolder/Room/Chairs/") + chair);
        for (float at : {0.1f, std::clamp(-1.0f, left, right)}) {
            cam->SetPosition({at, was.y, was.z});
            Picture p = Redraw(i);
            ExpectApart(p, seats, {"Canvas/LockButton", "Canvas/BackButton"});
        }
        cam->SetPosition(was);
    }

    // Each patient ten seconds in: the mouth open and the first table up.
    struct Level {
        const char* scene;
        const char* backButton;
    };
    const Level levels[] = {{"HIPPO_SCENE", "Game/BackButtonHolder/but_Back"},
                            {"CROCODILE_SCENE", "Game/BackButtonHolder/but_Back"},
                            {"LION_SCENE", "Game/BackButtonHolder/BackButton"},
                            {"GORILLA_SCENE", "Game/BackButtonHolder/BackButton"}};
    std::map<std::string, std::vector<float>> mouth;  // on-screen height per shape
    for (const Level& l : levels) {
        const char* level = l.scene;
        // Leaving a level stops its timers, as its back button does.
        if (auto* timers = game::core::Game::Instance().GetManager<game::core::ITimerManager>())
            timers->StopAllTimers();
        ASSERT_TRUE(world.LoadSceneNow(level));
        world.Step(500);  // ten seconds
        ASSERT_EQ(world.activeScene().name, level);
        for (size_t i = 0; i < std::size(kShapes); ++i) {
            Picture p = Show(i);
            ExpectFilled(p, level);
            EXPECT_TRUE(BoxOf("Game/LargeCharacter/Head").Inside(p.shape->w, p.shape->h))
                << "the head of " << level << " " << BoxOf("Game/LargeCharacter/Head")
                << " is cut at " << p.shape->name;
            ExpectApart(p, {"Game/LargeCharacter/Head/Mouth", "Game/Table_First"},
                        {l.backButton, "Game/ProgressBarHolder/ProgressBar", "Canvas/TimerPanel"});
            mouth[level].push_back(BoxOf("Game/LargeCharacter/Head/Mouth/Inside").height());
        }
    }
    for (const Level& l : levels)
        for (size_t i = 0; i < std::size(kShapes); ++i)
            EXPECT_NEAR(mouth[l.scene][i] / mouth["HIPPO_SCENE"][i], 1.0f, 0.15f)
                << l.scene << "'s open mouth against the hippo's at " << kShapes[i].name;
}

}  // namespace
