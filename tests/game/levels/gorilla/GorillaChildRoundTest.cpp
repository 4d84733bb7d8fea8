// A child plays the gorilla in its own way: it takes the wrong tool first, puts tools back
// early, lets go beside the spots and sits idle for a while, all through the pointer on the
// authored scene. Whatever the order, the level still reaches its end panel with the exact
// report counts. Each seed is one such child.

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/GorillaGameState.h"
#include "game/tools/PincetComponent.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/PositionHolder.h"
#include "game/treatment/TreatmentTestSupport.h"

namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::PointerSpace;
using engine::Vector2;
using game::core::Game;

std::string ReadScene(const char* name) {
    auto text = engine::Assets::ReadText(std::filesystem::path(DENTIST_SOURCE_DIR) /
                                         "assets/scenes" / (std::string(name) + ".json"));
    return text ? *text : std::string();
}

// Each tool: the spots it works on and where its working end is from the finger in hand.
struct ToolWay {
    const char* tool;
    const char* spot;
    Vector2 reach;
};
// A bracket is held by its middle and lands 0.45 below its holder, on the tooth.
const ToolWay kTools[] = {
    {"Pincet", "Rabbish", {-0.29f, 0.8f}},
    {"Toothbrush_Gorilla", "Dirt", {-0.34f, 0.54f}},
    {"Ultraviolettool", "DirtForWhite", {-0.06f, 0.76f}},
    {"StoneTool", "Stone", {-0.13f, 0.75f}},
    {"Breckets", "BracketHolder", {0.0f, 0.45f}},
};

class GorillaChildRound : public ::testing::TestWithParam<unsigned> {
  protected:
    GorillaChildRound() {
        Game::ResetInstance();
        game::treatment::PositionHolder::Reset();
        engine::PlayerPrefs::Install(&prefs);
        engine::Random::Shared().Seed(GetParam());
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        rng.seed(GetParam());
    }
    ~GorillaChildRound() override {
        Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }
    void SetUp() override {
        auto scene = nlohmann::json::parse(ReadScene("GORILLA_SCENE"));
        const auto menu = nlohmann::json::parse(ReadScene("_0_MAIN_MENU"));
        for (const auto& o : menu["objects"])
            if (o.value("name", "") == "Audio") scene["objects"].push_back(o);
        ASSERT_TRUE(world.LoadSceneFromJson("GORILLA_SCENE", scene.dump(), "GORILLA_SCENE.json"));
        game::core::GameSceneManager::me_currentGameScene =
            game::treatment::Enumerators::GameScene::GORILLA_SCENE;
        world.CreateObject("RegistryDriver")->AddComponent<treatment_test::RegistryDriver>();
        game::core::GorillaGameState().SetState();
    }

    // --- the child's hand ---
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    void Push(PointerAction a) {
        world.Service<engine::PointerInput>().script().Push(a);
        world.Step();
    }
    void Down(Vector2 p) { Push(PointerAction::Press(p, PointerSpace::Scene)); }
    void Up(Vector2 p) { Push(PointerAction::Release(p, PointerSpace::Scene)); }
    // The finger moves to `to` at about 6 units a second.
    void Carry(Vector2 to) {
        const int frames = std::max(4, static_cast<int>((to - finger).magnitude() / 0.1f));
        const Vector2 from = finger;
        for (int i = 1; i <= frames; ++i)
            Push(PointerAction::Move(from + (to - from) * (static_cast<float>(i) / frames),
                                     PointerSpace::Scene));
        finger = to;
    }
    void Stay(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Push(PointerAction::Move(finger, PointerSpace::Scene));
    }
    void Idle(float seconds) { world.Step(static_cast<int>(seconds * 60)); }

    // --- what the child sees ---
    std::string StepTool() const {
        auto* progress = dynamic_cast<game::treatment::BaseProgressManager*>(
            Game::Instance().GetManager<game::treatment::IPlayerProgressManager>());
        if (!progress) return "";
        const auto& states = progress->StateData();
        const int i = progress->CurrentState();
        return i >= 0 && i < static_cast<int>(states.size()) ? states[i].IconPath : "";
    }
    static bool Open(GameObject* spot) {
        if (!spot->activeInHierarchy()) return false;
        auto* c = spot->GetComponent<engine::Collider2D>();
        return !c || c->enabled();
    }
    GameObject* AnySpot(const char* name) {
        std::vector<GameObject*> open;
        for (GameObject* go : world.FindAll(name, false))
            if (Open(go)) open.push_back(go);
        if (open.empty()) return nullptr;
        return open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng)];
    }
    Vector2 Where(GameObject* go) const { return go->transform()->position().xy(); }
    Vector2 Beside() { return {Uniform(-3, 3), Uniform(-2, 1.5f)}; }

    // The first tool of that name still in play (a placed bracket has its collider off).
    GameObject* Tool(const char* name) {
        for (GameObject* go : world.FindAll(name, false))
            if (Open(go)) return go;
        return nullptr;
    }

    // One turn with a tool: pick it up, work (or not), let go.
    void Turn(const ToolWay& way, bool right) {
        GameObject* tool = Tool(way.tool);
        if (!tool || !tool->activeInHierarchy()) return;
        finger = Where(tool);
        Down(finger);
        GameObject* spot = right ? AnySpot(way.spot) : nullptr;
        const std::string name = way.tool;
        if (!spot || Chance(0.2f)) {
            // Off target: wave it about and put it down beside the teeth.
            Carry(Beside());
            Stay(Uniform(0.1f, 1.0f));
        } else if (name == "Toothbrush_Gorilla" || name == "StoneTool") {
            const Vector2 c = Where(spot) - way.reach;
            Carry(c);
            for (int i = 0; i < static_cast<int>(Uniform(20, 200)); ++i) {
                Push(PointerAction::Move(c + Vector2{0.3f * std::sin(i * 0.6f), 0},
                                         PointerSpace::Scene));
            }
        } else if (name == "Pincet") {
            auto* pincet = tool->GetComponent<game::tools::PincetComponent>();
            if (!pincet->heldPiece()) {
                Carry(Where(spot) - way.reach);
                Stay(0.3f);
            }
            if (pincet->heldPiece() && Chance(0.75f)) {
                Stay(1.0f);  // the bin comes
                Carry(Where(world.Find("Bin")));
                Stay(0.3f);
            }
        } else {
            Carry(Where(spot) - way.reach);
            Stay(Uniform(0.2f, 3.0f));
        }
        Up(finger);
        Idle(Uniform(0.3f, 1.2f));
    }

    testing_support::TestWorld world{1.0 / 60.0};
    engine::PrefsStore prefs;
    treatment_test::TraceLog trace;
    std::mt19937 rng;
    Vector2 finger{};
};

TEST_P(GorillaChildRound, AnyOrderOfMovesStillReachesTheEndPanelWithTheExactCounts) {
    Idle(10);
    for (int turn = 0; turn < 400 && trace.Of("end_panel").empty(); ++turn) {
        if (Chance(0.08f)) {
            Idle(Uniform(3, 12));  // a long look out of the window
            continue;
        }
        const std::string wanted = StepTool();
        const ToolWay* way = nullptr;
        for (const ToolWay& w : kTools)
            if (wanted == w.tool) way = &w;
        const bool right = way && !Chance(0.3f);
        if (!right)
            way = &kTools[std::uniform_int_distribution<size_t>(0, std::size(kTools) - 1)(rng)];
        Turn(*way, right || wanted == way->tool);
    }
    // The ending plays out by itself.
    for (int i = 0; i < 60 && trace.Of("end_panel").empty(); ++i) Idle(1);
    ASSERT_EQ(trace.Of("end_panel").size(), 1u) << "stuck at step " << StepTool();

    std::map<std::string, int> reports;
    for (const auto& e : trace.Of("report")) ++reports[e.Find("type")->s];
    const std::map<std::string, int> expected = {
        {"RABBISH", 3}, {"DIRT", 306}, {"WHITING", 306}, {"STONES", 306}, {"BRECKETS", 12}};
    EXPECT_EQ(reports, expected);
    std::vector<int> parts;
    for (const auto& e : trace.Of("part")) parts.push_back(static_cast<int>(e.Find("n")->i));
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GorillaChildRound, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
