// Tables show whole: in every level, played by the autoplay at 30, 60, 144 and 240 frames a
// second, every tool table (and the crocodile's nozzle panel) lies wholly inside the picture
// wherever it comes to rest at the end of its slide, with the tools that stand on it, at every
// screen shape from 4:3 to 21:9. The view of each shape is the main camera's at that aspect.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelRound.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/DragHandler.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Width over height of 1600x1200, 1920x1200, 1920x1080, 2340x1080, 2520x1080.
constexpr float kAspects[] = {4.0f / 3, 16.0f / 10, 16.0f / 9, 19.5f / 9, 21.0f / 9};
constexpr double kFrameTimes[] = {0.0333333, 0.0166667, 0.0069444, 0.0041667};

const char* const kTables[] = {"Table_First", "Table_Second", "Table_Third", "Table_Fourth",
                               "WaterAndAirTool"};

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(float ax, float ay, float bx, float by) {
        x0 = std::min(x0, ax), y0 = std::min(y0, ay);
        x1 = std::max(x1, bx), y1 = std::max(y1, by);
    }
    bool empty() const { return x0 > x1; }
};

// The table's own picture and those of the tools resting on it (a tool in the hand, gliding
// or at work elsewhere is not part of the table's picture then), each at the size the window
// draws it.
void AddResting(const GameObject* go, engine::ImageCatalog& catalog, Box& box) {
    // The nozzle's hose runs up out of the picture, as a hose from the ceiling does.
    if (!go->activeInHierarchy() || go->name() == "Wire") return;
    if (auto* drag = go->GetComponent<game::tools::DragHandler>();
        drag && (drag->isHeld() || !drag->canDrag()))
        return;
    if (auto* s = go->GetComponent<engine::SpriteRenderer>();
        s && s->visible() && s->alpha() > 0.05f) {
        std::optional<Vector2> natural = catalog.SizeOf(s->image());
        const Vector2 size = s->sizeSet() || !natural ? s->size() : *natural / 100.0f;
        const Vector3 scale = s->transform()->lossyScale();
        const Vector3 c = s->transform()->position();
        const float hw = std::fabs(size.x * scale.x) / 2, hh = std::fabs(size.y * scale.y) / 2;
        box.Add(c.x - hw, c.y - hh, c.x + hw, c.y + hh);
    }
    for (engine::Transform* t : go->transform()->children())
        AddResting(t->gameObject(), catalog, box);
}

struct Case {
    const char* scene;
    std::set<std::string> tables;  // every one must be seen at rest
};

const Case kCases[] = {
    {"HIPPO_SCENE", {"Table_First", "Table_Second", "Table_Third"}},
    {"CROCODILE_SCENE", {"Table_First", "Table_Second", "WaterAndAirTool"}},
    {"LION_SCENE", {"Table_First", "Table_Second", "Table_Third", "Table_Fourth"}},
    {"GORILLA_SCENE", {"Table_First", "Table_Second", "Table_Third"}},
};

class TablesInView : public ::testing::TestWithParam<Case> {};

TEST_P(TablesInView, EveryTableRestsWhollyInsideThePictureAtEveryRateAndShape) {
    const Case& c = GetParam();
    for (double dt : kFrameTimes) {
        SCOPED_TRACE(::testing::Message() << c.scene << " at " << std::lround(1 / dt) << " Hz");
        testing_support::LevelRound round({1920, 1080}, false, dt);
        ASSERT_TRUE(round.Boot(c.scene));
        engine::ImageCatalog catalog;
        // Where each table stands and for how many frames it has stood there.
        std::map<std::string, std::pair<Vector3, int>> last;
        const int restFrames = static_cast<int>(0.1 / dt) + 1;
        std::set<std::string> seen, reported;
        round.PlayToTheEndPanel(400, 0.5, [&] {
            GameObject* game = round.world().Find("Game");
            const engine::Camera* cam = engine::Camera::MainOf(round.world());
            if (!game || !cam) return;
            for (const char* name : kTables) {
                engine::Transform* t = game->transform()->Find(name);
                if (!t || !t->gameObject()->activeInHierarchy()) {
                    last.erase(name);
                    continue;
                }
                const Vector3 at = t->localPosition();
                auto was = last.find(name);
                const int still =
                    was != last.end() && was->second.first == at ? was->second.second + 1 : 0;
                last[name] = {at, still};
                // The slides step on a 0.01 s timer: at high rates a table may stand for a
                // frame on its way.
                if (still < restFrames) continue;
                Box box;
                AddResting(t->gameObject(), catalog, box);
                if (box.empty()) continue;
                seen.insert(name);
                const Vector3 eye = cam->transform()->position();
                for (float aspect : kAspects) {
                    const float half = cam->orthographicSize() *
                                       engine::Camera::FitScaleFor(cam->playArea(),
                                                                   cam->orthographicSize(), aspect);
                    const float halfW = half * aspect;
                    const bool inside = box.x0 >= eye.x - halfW && box.x1 <= eye.x + halfW &&
                                        box.y0 >= eye.y - half && box.y1 <= eye.y + half;
                    if (!inside && reported.insert(name).second)
                        ADD_FAILURE()
                            << name << " rests at y " << at.y << ", its picture [" << box.x0 << ", "
                            << box.y0 << " .. " << box.x1 << ", " << box.y1
                            << "] leaves the view of aspect " << aspect << " (" << -halfW << ", "
                            << -half << " .. " << halfW << ", " << half << ")";
                }
            }
        });
        EXPECT_EQ(seen, c.tables) << round.told();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TablesInView, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string s = info.param.scene;
                             return s.substr(0, s.find('_'));
                         });

}  // namespace
