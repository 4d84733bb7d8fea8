// The autoplay plays a small level through the pointer: it carries the progress step's tool
// to each dirty spot, brushes until the spot is clean, and lets go so the tool goes home.

#include <gtest/gtest.h>

#include <sstream>

#include "TestWorld.h"
#include "app/Autoplay.h"
#include "app/AutoplayPlans.h"
#include "app/TraceRecorder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Trace.h"
#include "engine/input/PointerEvents.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/prefs/PrefsStore.h"

using testing_support::TempAssets;
using testing_support::TestWorld;

namespace {

// A tool that follows the finger and jumps home when let go.
class FollowTool : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
  public:
    // The scene position (-6, -3.5) is kept here, so letting go brings the brush back to exactly
    // that point.
    void Start() override { home = transform()->position(); }
    void OnPointerDown(const engine::PointerEventData&) override { held = true; }
    // The tool's centre is put right on the finger, with z held at 0; there is no grab offset.
    void OnDrag(const engine::PointerEventData& e) override {
        transform()->SetPosition({e.worldPosition.x, e.worldPosition.y, 0});
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        held = false;
        transform()->SetPosition(home);
    }
    engine::Vector3 home;
    bool held = false;
};

// A dirty spot that fades while the held brush rubs it, one report per physics step.
class DirtSpot : public engine::Component {
  public:
    // Only a held brush cleans: a brush that merely lies on the spot changes nothing and reports
    // nothing. The tool is looked up by name, not taken from the collider that touched. At 0.05 a
    // step, alpha goes from 1 to 0 in 20 steps, which gives the 20 reports a spot that the first
    // test counts.
    void OnTriggerStay2D(engine::Collider2D* other) override {
        auto* tool = other ? FindTool() : nullptr;
        if (!tool || !tool->held) return;
        auto* sprite = GetComponent<engine::SpriteRenderer>();
        sprite->SetAlpha(sprite->alpha() - 0.05f);
        engine::Trace::Emit(engine::TraceEvent("report").Str("type", "DIRT"));
        // Switching the spot off takes it out of FindAll("Dirt", false), which is how MiniLevel
        // learns that it is clean.
        if (sprite->alpha() <= 0.0f) gameObject()->SetActive(false);
    }
    // Looked up afresh at each contact, so no pointer to the brush is kept; null when there is no
    // Brush or it has no FollowTool.
    FollowTool* FindTool() const {
        auto* brush = world().Find("Brush");
        return brush ? brush->GetComponent<FollowTool>() : nullptr;
    }
};

// Shows the brush step, and the end panel once every spot is clean.
class MiniLevel : public engine::Component {
  public:
    void Start() override {
        engine::Trace::Emit(engine::TraceEvent("step").Int("index", 0).Str("icon", "Brush"));
    }
    // Ends the level in the first frame that finds no active Dirt. The flag is set before the
    // event goes out, so the end panel is told once, though Update goes on running.
    void Update() override {
        if (ended || !world().FindAll("Dirt", false).empty()) return;
        ended = true;
        engine::Trace::Emit(engine::TraceEvent("end_panel").Int("remaining", 100).Int("stars", 3));
    }
    bool ended = false;
};

// A spot that is destroyed, not just switched off, once it is clean.
class VanishingDirt : public DirtSpot {
  public:
    // The base does the fading and may switch the spot off; only then is the object destroyed.
    // After a contact that cleaned nothing, or only part, the spot is still active and stays.
    void OnTriggerStay2D(engine::Collider2D* other) override {
        DirtSpot::OnTriggerStay2D(other);
        if (!gameObject()->activeSelf()) world().Destroy(gameObject());
    }
};

// The level text names its components by "type", so each class it uses is registered under that
// name before a scene loads.
ENGINE_REGISTER_COMPONENT(FollowTool);
ENGINE_REGISTER_COMPONENT(DirtSpot);
ENGINE_REGISTER_COMPONENT(VanishingDirt);
ENGINE_REGISTER_COMPONENT(MiniLevel);

// Two spots share the name Dirt, so one plan entry covers both. All colliders are triggers, as the
// cleaning hangs on OnTriggerStay2D. Two tests below edit this text by searching for exact pieces
// of it, the brush's collider and "DirtSpot", so a change of spelling or spacing here must be made
// there too.
const char* kMiniLevel = R"({"objects":[
  {"name":"Main Camera","position":[0,0,-10],"components":[{"type":"Camera"}]},
  {"name":"Level","components":[{"type":"MiniLevel"}]},
  {"name":"Brush","position":[-6,-3.5],"sprite":{"image":"x","order":2},
   "collider":{"shape":"box","size":[0.4,0.4],"trigger":true},"components":[{"type":"FollowTool"}]},
  {"name":"Dirt","position":[-1,1],"sprite":{"image":"x","order":1},
   "collider":{"shape":"circle","radius":0.3,"trigger":true},"components":[{"type":"DirtSpot"}]},
  {"name":"Dirt","position":[2,0.5],"sprite":{"image":"x","order":1},
   "collider":{"shape":"circle","radius":0.3,"trigger":true},"components":[{"type":"DirtSpot"}]}]})";

}  // namespace

TEST(Autoplay, BrushesEverySpotAndReportsTheAnimal) {
    TempAssets assets;
    assets.Write("scenes/HIPPO_SCENE.json", kMiniLevel);
    // The plan is in place before the autoplay is made, and remaining() then holds this one
    // animal.
    app::AutoplayPlans::Add("HIPPO_SCENE", {"Brush", {"Dirt"}, app::Gesture::Stroke, 12.0f});
    TestWorld world;
    engine::PrefsStore prefs;
    app::TraceRecorder trace(world, prefs, "");
    int reports = 0;
    trace.AddListener([&](const nlohmann::json& e) {
        if (e["ev"] == "report") ++reports;
    });
    ASSERT_TRUE(world.LoadSceneNow("HIPPO_SCENE"));
    std::ostringstream out;
    app::Autoplay autoplay(world, trace, out);
    ASSERT_EQ(autoplay.remaining().size(), 1u);
    // The loop is bounded at 7200 frames, so an autoplay that gets stuck fails the checks below
    // instead of hanging the run. BeforeFrame comes before Step so that the frame sees the pointer
    // as the autoplay has just set it.
    for (int i = 0; i < 60 * 120 && autoplay.remaining().size() == 1; ++i) {
        autoplay.BeforeFrame();
        world.Step();
    }
    EXPECT_TRUE(autoplay.remaining().empty()) << out.str();
    EXPECT_EQ(reports, 2 * 20) << "both spots brushed clean, one report per step of contact";
    EXPECT_NE(out.str().find("hippo: completed in "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(", 3 stars"), std::string::npos) << out.str();
    // Let go over the table: the brush is home again.
    for (int i = 0; i < 120; ++i) {
        // The autoplay must go on running after the end panel, because the brush goes home only
        // when the pointer is let go.
        autoplay.BeforeFrame();
        world.Step();
    }
    // Exact equality holds because OnPointerUp sets the very position that Start stored.
    EXPECT_EQ(world.Find("Brush")->transform()->position(), (engine::Vector3{-6, -3.5f, 0}));
}

TEST(Autoplay, NamesTheStepAndToolItIsStuckOn) {
    TempAssets assets;
    // The spot is out of reach of the tool's collider: nothing ever progresses.
    std::string level = kMiniLevel;
    const std::string brushCollider = R"("size":[0.4,0.4],"trigger":true})";
    // With the brush's collider off, OnTriggerStay2D never fades a spot and no report is sent. If
    // the searched text were not in the level, replace would throw, so a changed level cannot slip
    // through unedited.
    level.replace(level.find(brushCollider), brushCollider.size(),
                  R"("size":[0.4,0.4],"trigger":true,"enabled":false})");
    assets.Write("scenes/HIPPO_SCENE.json", level);
    app::AutoplayPlans::Add("HIPPO_SCENE", {"Brush", {"Dirt"}, app::Gesture::Stroke, 12.0f});
    TestWorld world;
    engine::PrefsStore prefs;
    app::TraceRecorder trace(world, prefs, "");
    ASSERT_TRUE(world.LoadSceneNow("HIPPO_SCENE"));
    std::ostringstream out;
    app::Autoplay autoplay(world, trace, out);
    // The autoplay has to give up by itself within these 5400 frames; running out of them fails
    // the next check.
    for (int i = 0; i < 60 * 90 && !autoplay.finished(); ++i) {
        autoplay.BeforeFrame();
        world.Step();
    }
    ASSERT_TRUE(autoplay.finished());
    EXPECT_EQ(autoplay.exitCode(), 1);
    EXPECT_NE(out.str().find("step 0, tool Brush"), std::string::npos) << out.str();
}

TEST(Autoplay, GoesOnWhenTheLevelDestroysTheSpotItWorks) {
    TempAssets assets;
    std::string level = kMiniLevel;
    // Swaps both spots' type. The 10 characters replaced are the name's 8 letters and its two
    // quotes, and the new name does not contain the searched text, so the loop ends.
    for (size_t at; (at = level.find(R"("DirtSpot")")) != std::string::npos;)
        level.replace(at, 10, R"("VanishingDirt")");
    assets.Write("scenes/HIPPO_SCENE.json", level);
    app::AutoplayPlans::Add("HIPPO_SCENE", {"Brush", {"Dirt"}, app::Gesture::Stroke, 12.0f});
    TestWorld world;
    engine::PrefsStore prefs;
    app::TraceRecorder trace(world, prefs, "");
    ASSERT_TRUE(world.LoadSceneNow("HIPPO_SCENE"));
    std::ostringstream out;
    app::Autoplay autoplay(world, trace, out);
    for (int i = 0; i < 60 * 120 && autoplay.remaining().size() == 1; ++i) {
        autoplay.BeforeFrame();
        world.Step();
    }
    EXPECT_TRUE(autoplay.remaining().empty()) << out.str();
    // Passing true also finds objects that are switched off, so an empty list means the spots were
    // really destroyed.
    EXPECT_TRUE(world.FindAll("Dirt", true).empty()) << "both spots brushed away";
    // An empty remaining() does not mean finished(): the loop stops as soon as the animal is done,
    // and the autoplay has not ended yet.
    EXPECT_FALSE(autoplay.finished()) << out.str();
}
