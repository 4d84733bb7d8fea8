// What the child works with reads at phone size: on a 960x540 screen, played through by the
// autoplay, every tool on its table at rest is at least 20 px across its narrow side and 60 px
// long (a bracket, a small square piece, at least 30 px each way), and every spot still to be
// treated is at least 18 px across both ways whenever it shows (a place without a picture of
// its own: the place it takes). Sizes are those of the
// pictures as the window draws them.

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
#include "engine/physics/Collider2D.h"
#include "game/tools/DragHandler.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x0 > x1; }
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

// The scene box of every picture shown in go's subtree, turned as drawn.
void AddPictures(const GameObject* go, engine::ImageCatalog& catalog, Box& box) {
    if (!go->activeInHierarchy()) return;
    if (auto* s = go->GetComponent<engine::SpriteRenderer>();
        s && s->visible() && s->alpha() > 0.05f) {
        std::optional<Vector2> natural = catalog.SizeOf(s->image());
        const Vector2 size = s->sizeSet() || !natural ? s->size() : *natural / 100.0f;
        const Vector3 scale = s->transform()->lossyScale();
        const float a = s->transform()->eulerAngles().z * engine::Mathf::Deg2Rad;
        const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
        const float c = std::fabs(std::cos(a)), n = std::fabs(std::sin(a));
        const float hw = (c * w + n * h) / 2, hh = (n * w + c * h) / 2;
        const Vector3 at = s->transform()->position();
        box.x0 = std::min(box.x0, at.x - hw), box.x1 = std::max(box.x1, at.x + hw);
        box.y0 = std::min(box.y0, at.y - hh), box.y1 = std::max(box.y1, at.y + hh);
    }
    for (engine::Transform* t : go->transform()->children())
        AddPictures(t->gameObject(), catalog, box);
}

const char* const kTables[] = {"Table_First", "Table_Second", "Table_Third", "Table_Fourth",
                               "WaterAndAirTool"};

struct Level {
    const char* scene;
    std::vector<std::string> spots;  // object names of the spots to treat
};

const Level kLevels[] = {
    {"CROCODILE_SCENE",
     {"Dirt", "Rabbish", "CariesPart1", "CariesPart2", "CariesPart3", "CariesPart4", "AirPoint"}},
    {"LION_SCENE", {"Dirt", "Rabbish", "Target", "BadTeeth", "NewTeeth", "Crack"}},
    {"GORILLA_SCENE", {"Dirt", "Rabbish", "DirtForWhite", "Stone", "BracketHolder"}},
};

class PhoneSize : public ::testing::TestWithParam<Level> {};

TEST_P(PhoneSize, ToolsOnTheirTablesAndSpotsReadAtNineSixtyByFiveFortyPixels) {
    const Level& level = GetParam();
    testing_support::LevelRound round({960, 540}, false);
    ASSERT_TRUE(round.Boot(level.scene));
    engine::ImageCatalog catalog;
    std::set<std::string> tools, reported;
    std::set<std::string> spotsSeen;
    auto fail = [&](const std::string& key, const std::string& what) {
        if (reported.insert(key).second) ADD_FAILURE() << what;
    };
    std::map<std::string, std::pair<Vector3, int>> still;
    round.PlayToTheEndPanel(400, 0.5, [&] {
        GameObject* game = round.world().Find("Game");
        const engine::Camera* cam = engine::Camera::MainOf(round.world());
        if (!game || !cam) return;
        const float px = float(cam->pixelHeight()) / (2 * cam->viewSize());
        // The tools of each table once it has stood still a tenth of a second.
        for (const char* name : kTables) {
            engine::Transform* table = game->transform()->Find(name);
            if (!table || !table->gameObject()->activeInHierarchy()) continue;
            auto& [at, frames] = still[name];
            frames = at == table->localPosition() ? frames + 1 : 0;
            at = table->localPosition();
            if (frames < 6) continue;
            for (engine::Transform* t : table->children()) {
                GameObject* tool = t->gameObject();
                auto* drag = tool->GetComponent<game::tools::DragHandler>();
                if (!drag || !tool->activeInHierarchy() || drag->isHeld() || !drag->canDrag())
                    continue;
                Box b;
                AddPictures(tool, catalog, b);
                if (b.empty()) continue;
                tools.insert(tool->name());
                const float narrow = std::min(b.w(), b.h()) * px;
                const float length = std::max(b.w(), b.h()) * px;
                const bool piece = tool->name() == "Breckets";
                std::ostringstream what;
                what << name << "/" << tool->name() << " is " << std::lround(b.w() * px) << " x "
                     << std::lround(b.h() * px) << " px on its table";
                if (piece ? narrow < 30 : narrow < 20 || length < 60)
                    fail(std::string(name) + tool->name(), what.str());
            }
        }
        // Every spot while it is there to be treated: shown, its collider on.
        for (const std::string& spot : level.spots)
            for (GameObject* go : round.world().FindAll(spot, false)) {
                if (!go->activeInHierarchy()) continue;
                auto* collider = go->GetComponent<engine::Collider2D>();
                if (!collider || !collider->enabled()) continue;
                Box b;
                AddPictures(go, catalog, b);
                if (b.empty() && collider->shape() == engine::ColliderShape2D::Box) {
                    // A place with no picture of its own (a bracket's place is the tooth
                    // drawn under it): the place it takes.
                    const Vector3 scale = go->transform()->lossyScale();
                    b = {0, 0, std::fabs(collider->size().x * scale.x),
                         std::fabs(collider->size().y * scale.y)};
                }
                if (b.empty()) continue;
                spotsSeen.insert(spot);
                if (std::min(b.w(), b.h()) * px < 18) {
                    std::ostringstream what;
                    what << go->path() << " is " << std::lround(b.w() * px) << " x "
                         << std::lround(b.h() * px) << " px";
                    fail(go->path(), what.str());
                }
            }
    });
    EXPECT_GE(tools.size(), 4u) << round.told();
    EXPECT_EQ(spotsSeen, std::set<std::string>(level.spots.begin(), level.spots.end()))
        << round.told();
}

INSTANTIATE_TEST_SUITE_P(Levels, PhoneSize, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             std::string s = info.param.scene;
                             return s.substr(0, s.find('_'));
                         });

}  // namespace
