/*
 * Plays an authored level as a child would, with random but seeded pointer gestures, until the
 * trace shows the end panel. PlayToTheEnd chooses a tool for each turn and passes it to Turn,
 * which presses on it, has Work carry it to an open spot or waves it about beside the teeth, and
 * releases it. Each pointer event takes one frame, so gesture lengths are also game time. The
 * member finger holds the hand's position from one gesture to the next. The fixture resets the
 * shared registry and seeds both random generators, so that a seed stands for one child.
 */
#include "game/levels/LevelTestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/tools/PincetComponent.h"
#include "game/treatment/BaseProgressManager.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/PositionHolder.h"

namespace level_test {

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

bool LoadLevelScene(testing_support::TestWorld& world, const char* scene,
                    game::treatment::Enumerators::GameScene id) {
    auto level = nlohmann::json::parse(ReadScene(scene));
    const auto menu = nlohmann::json::parse(ReadScene("_0_MAIN_MENU"));
    // Only top-level objects named exactly "Audio" are taken, and they go behind the level's own;
    // an object without a name counts as "".
    for (const auto& o : menu["objects"])
        if (o.value("name", "") == "Audio") level["objects"].push_back(o);
    const bool loaded = world.LoadSceneFromJson(scene, level.dump(), std::string(scene) + ".json");
    // This and the driver are set up even when the load failed; the caller learns of that from the
    // result alone.
    game::core::GameSceneManager::me_currentGameScene = id;
    world.CreateObject("RegistryDriver")->AddComponent<treatment_test::RegistryDriver>();
    return loaded;
}

engine::GameObject* LevelObject(const testing_support::TestWorld& world, const std::string& path) {
    // A root called "Game" must be loaded, as it is not tested for null; only the path below it
    // may be missing.
    engine::Transform* t = world.Find("Game")->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

bool LevelObjectActive(const testing_support::TestWorld& world, const std::string& path) {
    engine::GameObject* go = LevelObject(world, path);
    return go && go->activeInHierarchy();
}

std::vector<int> PartsEnded(const treatment_test::TraceLog& trace) {
    std::vector<int> parts;
    for (const auto& e : trace.Of("part")) parts.push_back(static_cast<int>(e.Find("n")->i));
    return parts;
}

ChildRound::ChildRound() {
    Game::ResetInstance();
    game::treatment::PositionHolder::Reset();
    engine::PlayerPrefs::Install(&prefs);
    // The game draws from the shared generator and the child from rng. Both start from the same
    // seed but advance separately, so an extra gesture does not shift the game's own draws.
    engine::Random::Shared().Seed(GetParam());
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    rng.seed(GetParam());
}

ChildRound::~ChildRound() {
    Game::ResetInstance();
    // The store is a member of this fixture and dies right after this body, so the global pointer
    // to it must be cleared first. The registry goes before that, while the store is still
    // installed.
    engine::PlayerPrefs::Install(nullptr);
}

void ChildRound::LoadLevel(const char* scene, game::treatment::Enumerators::GameScene id) {
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(LoadLevelScene(world, scene, id));
}

void ChildRound::Push(PointerAction a) {
    world.Service<engine::PointerInput>().script().Push(a);
    world.Step();
}

void ChildRound::Down(Vector2 p) {
    Push(PointerAction::Press(p, PointerSpace::Scene));
}

void ChildRound::Up(Vector2 p) {
    Push(PointerAction::Release(p, PointerSpace::Scene));
}

void ChildRound::Carry(Vector2 to) {
    // At most about 0.1 units a frame, with at least 4 frames: 2.55 units take 25 frames of 0.102
    // each, and a hop of 0.2 still takes 4. The last frame has the factor 1 and so lands on the
    // target.
    const int frames = std::max(4, static_cast<int>((to - finger).magnitude() / 0.1f));
    const Vector2 from = finger;
    for (int i = 1; i <= frames; ++i)
        Push(PointerAction::Move(from + (to - from) * (static_cast<float>(i) / frames),
                                 PointerSpace::Scene));
    finger = to;
}

void ChildRound::Stay(float seconds) {
    // Part frames are cut off: 0.51 s gives 30 frames. Unlike Idle, this sends a move in every
    // frame, so the pointer stays in use.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        Push(PointerAction::Move(finger, PointerSpace::Scene));
}

std::string ChildRound::StepTool() const {
    auto* progress = dynamic_cast<game::treatment::BaseProgressManager*>(
        Game::Instance().GetManager<game::treatment::IPlayerProgressManager>());
    if (!progress) return "";
    const auto& states = progress->StateData();
    const int i = progress->CurrentState();
    // An index outside the list gives "", which matches no tool name. The icon path of a step
    // doubles as the name of its tool.
    return i >= 0 && i < static_cast<int>(states.size()) ? states[i].IconPath : "";
}

bool ChildRound::Open(GameObject* spot) const {
    if (!spot->activeInHierarchy()) return false;
    auto* c = spot->GetComponent<engine::Collider2D>();
    return !c || c->enabled();
}

GameObject* ChildRound::Tool(const char* name) {
    return world.Find(name);
}

GameObject* ChildRound::AnySpot(const char* name) {
    std::vector<GameObject*> open;
    for (GameObject* go : world.FindAll(name, false))
        if (Open(go)) open.push_back(go);
    // Must come before the draw, since size() - 1 would wrap around on an empty list.
    if (open.empty()) return nullptr;
    return open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng)];
}

Vector2 ChildRound::Where(GameObject* go) const {
    return go->transform()->position().xy();
}

void ChildRound::Turn(const ToolWay& way, bool right) {
    GameObject* tool = Tool(way.tool);
    // The turn is used up without a frame passing.
    if (!tool || !tool->activeInHierarchy()) return;
    finger = Where(tool);
    Down(finger);
    GameObject* spot = right ? AnySpot(way.spot) : nullptr;
    // Without an open spot the chance is not drawn at all. With one, even the right tool misses
    // one time in five.
    if (!spot || Chance(0.2f)) {
        // Off target: wave it about and put it down beside the teeth.
        Carry(Beside());
        Stay(Uniform(0.1f, 1.0f));
    } else {
        Work(way, tool, spot);
    }
    Up(finger);
    Idle(Uniform(0.3f, 1.2f));
}

void ChildRound::Work(const ToolWay& way, GameObject*, GameObject* spot) {
    // The tool's working end is at finger + reach, so the finger goes to spot - reach. For a spot
    // at (2, 1) and a reach of (0.5, -1) that is (1.5, 2).
    Carry(Where(spot) - way.reach);
    Stay(Uniform(0.2f, 3.0f));
}

void ChildRound::Rub(const ToolWay& way, GameObject* spot) {
    const Vector2 c = Where(spot) - way.reach;
    Carry(c);
    for (int i = 0; i < static_cast<int>(Uniform(20, 200)); ++i) {
        // Swings 0.3 to either side of c, one full stroke in about 10.5 frames (2π / 0.6). These
        // moves leave finger at c, where Turn then releases the tool.
        Push(PointerAction::Move(c + Vector2{0.3f * std::sin(i * 0.6f), 0}, PointerSpace::Scene));
    }
}

void ChildRound::Tweeze(const ToolWay& way, GameObject* tool, GameObject* spot) {
    auto* pincet = tool->GetComponent<game::tools::PincetComponent>();
    // A piece may still be held from an earlier turn, as one in four is not taken to the bin; then
    // the picking up is skipped.
    if (!pincet->heldPiece()) {
        Carry(Where(spot) - way.reach);
        Stay(0.3f);
    }
    if (pincet->heldPiece() && Chance(0.75f)) {
        Stay(1.0f);  // the bin comes
        // The bin's place is read only after the wait, once it has come. The finger itself goes
        // there, without the reach taken off.
        Carry(Where(world.Find("Bin")));
        Stay(0.3f);
    }
}

void ChildRound::PlayToTheEnd(const std::vector<ToolWay>& tools, int turns,
                              const std::map<std::string, int>& reports,
                              const std::vector<int>& parts) {
    // When each tool reminder (sound 7) plays, in game seconds.
    struct Reminders : engine::TraceSink {
        // The sink is added and removed by the object's lifetime, so it is also removed when the
        // ASSERT below returns early.
        Reminders() { engine::Trace::AddSink(this); }
        ~Reminders() override { engine::Trace::RemoveSink(this); }
        void OnTrace(const engine::TraceEvent& e) override {
            if (e.ev() == "sound" && e.Find("slot")->i == 7)
                at.push_back(engine::Time::timeAsDouble());
        }
        std::vector<double> at;
    } reminders;
    Idle(10);
    for (int turn = 0; turn < turns && trace.Of("end_panel").empty(); ++turn) {
        if (Chance(0.08f)) {
            Idle(Uniform(3, 12));  // a long look out of the window
            continue;
        }
        // Read anew each turn, as the step may have moved on during the last one.
        const std::string wanted = StepTool();
        const ToolWay* way = nullptr;
        for (const ToolWay& w : tools)
            if (wanted == w.tool) way = &w;
        const bool right = way && !Chance(0.3f);
        // The draw covers the whole list and can hit the wanted tool by chance, so the call below
        // compares the names again. When no tool matches the step, the drawn one is merely waved
        // about.
        if (!right) way = &tools[std::uniform_int_distribution<size_t>(0, tools.size() - 1)(rng)];
        Turn(*way, right || wanted == way->tool);
    }
    // The ending plays out by itself.
    for (int i = 0; i < 60 && trace.Of("end_panel").empty(); ++i) Idle(1);
    ASSERT_EQ(trace.Of("end_panel").size(), 1u) << "stuck at step " << StepTool();

    std::map<std::string, int> counted;
    for (const auto& e : trace.Of("report")) ++counted[e.Find("type")->s];
    // The whole maps are compared, so a report type that is not expected fails just like a wrong
    // count.
    EXPECT_EQ(counted, reports);
    EXPECT_EQ(PartsEnded(trace), parts);
    // One reminder at a time.
    for (size_t i = 1; i < reminders.at.size(); ++i)
        EXPECT_GE(reminders.at[i] - reminders.at[i - 1], 1.0 - 1e-6)
            << "two reminders within a second at " << reminders.at[i] << " s";
}

}  // namespace level_test
