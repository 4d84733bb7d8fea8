// Nothing stands in the child's way: in every level, the offline card, the collapsible native
// panel, the panels around full-screen ads and every banner kind (the native views and the ads
// service's own strips and medium rectangles) lie outside the play: the open mouth and the teeth,
// every tool (at rest, carried and where it is used), every spot, the tool tables, the progress
// bar, the countdown and the back button. The autoplay plays a seeded round of each level as a
// child would, through the pointer, with the connection off from the first frame, and every frame
// the rectangles are compared on screen. The round still ends with the level's exact report counts.
// On the end panel no medium rectangle and no banner lies over its button, and no ad view lies
// over the offline card.
//
// The rectangles are screen pixels at the picture sizes of kScreens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/LevelRound.h"
#include "app/ServiceOverlays.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/input/Screen.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdConfigList.h"
#include "game/ads/AdUnit.h"
#include "game/ads/NativeAdPresenter.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The picture sizes the check runs at: the picture fills every landscape shape from 4:3 to 21:9.
const std::vector<Vector2> kScreens = {
    {1920, 1080}, {1600, 1200}, {1920, 1200}, {2340, 1080}, {2520, 1080}};

struct Rect {
    std::string what;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, origin bottom-left

    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool OnScreen(Vector2 screen) const {
        return x1 > 0 && y1 > 0 && x0 < screen.x && y0 < screen.y;
    }
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.what << " [" << std::lround(r.x0) << ", " << std::lround(r.y0) << " .. "
              << std::lround(r.x1) << ", " << std::lround(r.y1) << "]";
}

Rect UiRectOf(const GameObject* go, const std::string& what) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    engine::UiRect r = rt->canvasRect();
    float s = rt->canvas() ? rt->canvas()->scaleFactor() : 1.0f;
    return {what, r.min.x * s, r.min.y * s, r.max.x * s, r.max.y * s};
}

// The element's rectangle at full size (a card grows in from nothing).
Rect FullSizeRectOf(GameObject* go, const std::string& what) {
    engine::Transform* t = go->transform();
    engine::Vector3 scale = t->localScale();
    t->SetLocalScale(engine::Vector3::one());
    Rect r = UiRectOf(go, what);
    t->SetLocalScale(scale);
    return r;
}

const std::vector<std::string> kScenery = {"Background", "WorkTable", "Chair",     "Victory",
                                           "Effect",     "Particle",  "Particle1", "Particle2"};

// Pictures whose box is mostly empty, as the parts they draw (fractions of the picture, from
// its top-left corner): the progress bar's fill is the upper half of its picture (its centre is
// the edge it grows from), the syringe's medicine the lower half, and the x-ray machine a
// narrow arm over its head, the top corners of its box empty.
struct Part {
    float x0, y0, x1, y1;
};
const std::map<std::string, std::vector<Part>> kDrawnParts = {
    {"shared/progress_fill", {{0, 0, 1, 0.5f}}},
    {"tools/syringe_medicine", {{0, 0.5f, 1, 1}}},
    {"tools/xray_machine",
     {{97 / 260.f, 0, 163 / 260.f, 353 / 570.f}, {37 / 260.f, 337 / 570.f, 223 / 260.f, 1}}}};

// A sprite's drawn boxes in the scene: the picture's own size (100 pixels a unit) unless the
// scene gives one, as the renderer draws it; of the pictures above only their parts.
std::vector<engine::Bounds2D> DrawnBounds(const engine::SpriteRenderer& sprite,
                                          engine::ImageCatalog& catalog) {
    engine::Vector2 size = sprite.size();
    if (!sprite.sizeSet())
        if (std::optional<engine::Vector2> natural = catalog.SizeOf(sprite.image()))
            size = *natural / 100.0f;
    std::vector<Part> parts = {{0, 0, 1, 1}};
    if (auto it = kDrawnParts.find(sprite.image()); it != kDrawnParts.end()) parts = it->second;
    const engine::Transform* t = sprite.transform();
    std::vector<engine::Bounds2D> out;
    for (const Part& part : parts) {
        const engine::Vector2 lo{(part.x0 - 0.5f) * size.x, (0.5f - part.y1) * size.y};
        const engine::Vector2 hi{(part.x1 - 0.5f) * size.x, (0.5f - part.y0) * size.y};
        const engine::Vector3 corners[4] = {
            {lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
        engine::Bounds2D b;
        for (int i = 0; i < 4; ++i) {
            const engine::Vector2 p = t->TransformPoint(corners[i]).xy();
            b.min = i == 0 ? p : engine::Vector2{std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = i == 0 ? p : engine::Vector2{std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        }
        out.push_back(b);
    }
    return out;
}

// The visible sprites below go, as screen rectangles. Of the animal only the mouth (the teeth)
// and what lies on it (the spots) count; its face and body are the animal's own.
void AddSprites(const GameObject* go, const engine::Camera& camera, engine::ImageCatalog& catalog,
                const std::string& label, std::vector<Rect>& out) {
    if (!go->activeInHierarchy()) return;
    const std::string here = label.empty() ? go->name() : label + "/" + go->name();
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>();
        sprite && sprite->visible() && sprite->alpha() > 0.05f) {
        for (const engine::Bounds2D& b : DrawnBounds(*sprite, catalog)) {
            engine::Vector3 a = camera.WorldToScreenPoint({b.min.x, b.min.y, 0});
            engine::Vector3 c = camera.WorldToScreenPoint({b.max.x, b.max.y, 0});
            out.push_back({here, std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                           std::max(a.y, c.y)});
        }
    }
    for (engine::Transform* child : go->transform()->children()) {
        const GameObject* kid = child->gameObject();
        const std::string& name = kid->name();
        if (label.empty() && std::find(kScenery.begin(), kScenery.end(), name) != kScenery.end())
            continue;
        if (go->name() == "LargeCharacter" && name == "Body") continue;
        if (go->name() == "Head" && name != "Mouth") continue;
        AddSprites(kid, camera, catalog, here, out);
    }
}

// The object at root/path, active or not (null when absent).
GameObject* Below(const engine::World& world, const char* root, const char* path) {
    for (GameObject* go : world.FindAll(root))
        if (engine::Transform* t = go->transform()->Find(path)) return t->gameObject();
    return nullptr;
}

// What must stay clear this frame.
std::vector<Rect> PlayRects(engine::World& world, Vector2 screen, engine::ImageCatalog& catalog) {
    std::vector<Rect> out;
    const engine::Camera* camera = engine::Camera::MainOf(world);
    if (GameObject* game = world.Find("Game"); game && camera)
        AddSprites(game, *camera, catalog, "", out);
    if (GameObject* timer = world.Find("Canvas/TimerPanel"); timer && timer->activeInHierarchy())
        out.push_back(UiRectOf(timer, "Canvas/TimerPanel"));
    std::erase_if(out, [&](const Rect& r) { return !r.OnScreen(screen); });
    return out;
}

// The offline card as it shows (null while it does not).
std::vector<Rect> CardRects(engine::World& world) {
    std::vector<Rect> out;
    if (GameObject* root = world.Find("NetworkPopup"))
        for (engine::Transform* t : root->transform()->children())
            if (t->gameObject()->activeSelf())
                out.push_back(FullSizeRectOf(t->gameObject(), "card " + t->gameObject()->name()));
    return out;
}

// The kept panels around full-screen ads, at full size whether they show or not: the
// app-open ad's loading panel (the game runs under it while the ad is fetched) and the panel
// that shrinks away after an interstitial.
std::vector<Rect> AdPanelRects(engine::World& world) {
    std::vector<Rect> out;
    for (const char* path : {"PanelOpenAds/Content", "PanelInterClose/Content"})
        if (GameObject* p = Below(world, "CanvasAdPanels", path))
            out.push_back(FullSizeRectOf(p, path));
    return out;
}

// Where the level's collapsible native panel lies once slid in, and its close button.
std::vector<Rect> NativePanelRects(engine::World& world) {
    std::vector<Rect> out;
    auto* presenter = world.FindObjectOfType<game::ads::NativeAdPresenter>();
    if (!presenter || !presenter->nativePanel) return out;
    engine::RectTransform* panel = presenter->nativePanel.get();
    Vector2 at = panel->anchoredPosition();
    panel->SetAnchoredPosition({at.x, presenter->shownY()});
    out.push_back(UiRectOf(panel->gameObject(), "native panel"));
    if (presenter->closeButton)
        out.push_back(UiRectOf(presenter->closeButton.get(), "native panel close"));
    panel->SetAnchoredPosition(at);
    return out;
}

// Every banner kind: the native banner and MREC views, and the ads service's banner and
// medium rectangle at their configured places.
std::vector<Rect> BannerRects(engine::World& world, Vector2 screen,
                              const std::vector<game::ads::AdUnitConfig>& units, bool withMrec) {
    std::vector<Rect> out;
    if (GameObject* p = Below(world, "CanvasNative", "Banner/Panel"))
        out.push_back(UiRectOf(p, "native banner"));
    if (GameObject* p = Below(world, "CanvasNative", "MREC/Panel"); p && withMrec)
        out.push_back(UiRectOf(p, "native MREC"));
    for (const auto& record : units) {
        const bool mrec = record.adType == game::ads::AdType::MREC;
        if (record.adType != game::ads::AdType::Banner && !(mrec && withMrec)) continue;
        if (!game::ads::AdUnit::FitsOn(record, screen)) continue;
        sdk::ads::AdPresentation::Banner b{
            record.adUnitId, game::ads::AdUnit::BannerSizeFor(record), record.position, true};
        auto box = app::ServiceOverlays::BannerBox(b, screen);
        out.push_back({"ads service " + record.adName, box.x, box.y, box.x + box.w, box.y + box.h});
    }
    return out;
}

std::vector<Rect> Buttons(engine::World& world) {
    std::vector<Rect> out;
    if (GameObject* b = Below(world, "Canvas", "EndPanel/Panel/Button");
        b && b->activeInHierarchy())
        out.push_back(FullSizeRectOf(b, "end panel button"));
    return out;
}

struct Count {
    int min, max;
};

struct Level {
    const char* scene;
    std::map<std::string, Count> reports;
};

const Level kLevels[] = {
    {"HIPPO_SCENE",
     {{"DIRT", {306, 306}},
      {"WHITING", {306, 306}},
      {"STONES", {306, 306}},
      {"PHLUS_SCAN", {1, 1}},
      {"SYRINGE", {19, 20}},
      {"CUTTING", {4, 4}},
      {"TAMPON_ACTION", {160, 160}},
      {"SCAR", {125, 126}}}},
    {"CROCODILE_SCENE",
     {{"DIRT", {306, 306}},
      {"RABBISH", {3, 3}},
      {"CARIES_PART_1", {9, 9}},
      {"AIR_TOOL", {1, 1}},
      {"CARIES_PART_2", {306, 306}},
      {"CARIES_PART_3", {9, 9}},
      {"CARIES_PART_4", {306, 306}}}},
    {"LION_SCENE",
     {{"RABBISH", {3, 3}},
      {"DIRT", {306, 306}},
      {"SYRINGE", {68, 68}},
      {"TEETH_PULLING", {8, 8}},
      {"IMPLANT_SETTING", {4, 4}},
      {"CRACK_CREAMING", {2, 2}},
      {"POLISHING", {502, 502}}}},
    {"GORILLA_SCENE",
     {{"RABBISH", {3, 3}},
      {"DIRT", {306, 306}},
      {"WHITING", {306, 306}},
      {"STONES", {306, 306}},
      {"BRECKETS", {12, 12}}}},
};

struct Shape {
    const Level* level;
    Vector2 screen;
};

std::vector<Shape> AllShapes() {
    std::vector<Shape> out;
    for (const Level& l : kLevels)
        for (Vector2 s : kScreens) out.push_back({&l, s});
    return out;
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    std::string scene = info.param.level->scene;
    return scene.substr(0, scene.find('_')) + "_" + std::to_string(int(info.param.screen.x)) + "x" +
           std::to_string(int(info.param.screen.y));
}

class PlayAreaClearance : public ::testing::TestWithParam<Shape> {};

// Each overlap once per pair of names, so a report stays short.
class Overlaps {
  public:
    void Check(const std::vector<Rect>& covers, const std::vector<Rect>& clear) {
        for (const Rect& c : covers)
            for (const Rect& r : clear)
                if (c.Overlaps(r) && seen_.insert(c.what + " | " + r.what).second) {
                    std::ostringstream os;
                    os << c << " covers " << r;
                    found_.push_back(os.str());
                }
    }
    const std::vector<std::string>& found() const { return found_; }

  private:
    std::set<std::string> seen_;
    std::vector<std::string> found_;
};

TEST_P(PlayAreaClearance, OfflineRoundEndsWithItsCountsAndNoPanelLiesOverThePlay) {
    const Shape shape = GetParam();
    testing_support::LevelRound round(shape.screen, /*offline=*/true);
    engine::World& world = round.world();
    const std::vector<game::ads::AdUnitConfig> units = game::ads::AdConfigList::Load().adUnits;
    ASSERT_TRUE(round.Boot(shape.level->scene));
    engine::ImageCatalog catalog;
    Overlaps card, panels, buttons;
    long cardFrames = 0, buttonFrames = 0;
    size_t playMost = 0, panelMost = 0, bannersMost = 0, adPanelsMost = 0;
    const bool ended = round.PlayToTheEndPanel(400, 7, [&] {
        const std::vector<Rect> play = PlayRects(world, shape.screen, catalog);
        const std::vector<Rect> cards = CardRects(world);
        const std::vector<Rect> nativePanel = NativePanelRects(world);
        const std::vector<Rect> banners =
            BannerRects(world, shape.screen, units, /*withMrec=*/false);
        cardFrames += !cards.empty();
        playMost = std::max(playMost, play.size());
        panelMost = std::max(panelMost, nativePanel.size());
        bannersMost = std::max(bannersMost, banners.size());
        card.Check(cards, play);
        panels.Check(nativePanel, play);
        panels.Check(banners, play);
        const std::vector<Rect> adPanels = AdPanelRects(world);
        adPanelsMost = std::max(adPanelsMost, adPanels.size());
        panels.Check(adPanels, play);
        const std::vector<Rect> endButtons = Buttons(world);
        buttonFrames += !endButtons.empty();
        buttons.Check(BannerRects(world, shape.screen, units, /*withMrec=*/true), endButtons);
        buttons.Check(cards, endButtons);
        // A banner loaded before the connection went stays up: no ad view lies over the card,
        // where a press meant for its button would be an ad click.
        buttons.Check(nativePanel, cards);
        buttons.Check(banners, cards);
        buttons.Check(adPanels, cards);
    });
    ASSERT_TRUE(ended) << round.told();
    // What was compared: the card for the whole round, the panel with its close button, the
    // native banner and the service's banner (on a 4:3 screen it stays hidden), the end panel's
    // button for its last seconds.
    EXPECT_GT(cardFrames, 60 * 60);
    EXPECT_GT(playMost, 20u);
    EXPECT_EQ(panelMost, 2u);
    // The service's banner only where the screen leaves it a corner.
    const auto serviceBanners = std::count_if(units.begin(), units.end(), [&](const auto& u) {
        return u.adType == game::ads::AdType::Banner && game::ads::AdUnit::FitsOn(u, shape.screen);
    });
    EXPECT_EQ(bannersMost, 1u + serviceBanners);
    EXPECT_EQ(adPanelsMost, 2u);
    EXPECT_GT(buttonFrames, 60);
    for (const auto& [type, count] : shape.level->reports) {
        auto it = round.reports().find(type);
        const int n = it == round.reports().end() ? 0 : it->second;
        EXPECT_TRUE(n >= count.min && n <= count.max) << type << ": " << n;
    }
    EXPECT_EQ(round.reports().size(), shape.level->reports.size());
    for (const std::string& o : card.found()) ADD_FAILURE() << o;
    for (const std::string& o : panels.found()) ADD_FAILURE() << o;
    for (const std::string& o : buttons.found()) ADD_FAILURE() << o;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayAreaClearance, ::testing::ValuesIn(AllShapes()), ShapeName);

}  // namespace
