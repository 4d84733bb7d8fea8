/*
 * Builds a small treatment level on the fixture scene and gives tests a way to watch it.
 * LoadFixture loads the scene and adds the component that updates the registry each frame;
 * InstallLevel then puts in the progress manager, the UI manager and, if given, the gameplay
 * manager, in that order. The accessors look up the page, controller and progress manager through
 * the registry on each call, so they follow a manager that is replaced. The registry and the
 * installed preference store are shared state, which the fixture's constructor and destructor set
 * and clear.
 */
#include "TreatmentTestSupport.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/IUIManager.h"
#include "game/treatment/GippoController.h"
#include "game/treatment/GorillaController.h"
#include "game/treatment/IGameplayManager.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace treatment_test {

using game::core::Game;
using game::treatment::IGameplayManager;
using game::treatment::IPlayerProgressManager;

std::vector<int> TraceLog::Sounds() const {
    std::vector<int> out;
    // Each "sound" event must carry a "slot" field, as the result of Find is used directly.
    for (const auto& e : events)
        if (e.ev() == "sound") out.push_back(static_cast<int>(e.Find("slot")->i));
    return out;
}

int TraceLog::SoundCount(int slot) const {
    auto s = Sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), slot));
}

std::vector<engine::TraceEvent> TraceLog::Of(std::string_view ev) const {
    std::vector<engine::TraceEvent> out;
    for (const auto& e : events)
        if (e.ev() == ev) out.push_back(e);
    return out;
}

void RegistryDriver::Update() {
    Game::Instance().Update();
}

void TestGameplayManager::Init() {
    _gamePhases = phases_;
    // Looked up once, so the progress manager must be in the registry before Init runs.
    _progress = Game::Instance().GetManager<IPlayerProgressManager>();
    _isInited = true;
}

// With a goal of 3, the first two DIRT reports only update progress; the third also resets the
// count, moves the phase on and then the progress state.
void TestGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    if (type != TypeOfDisease::DIRT) {
        ++others;
        return;
    }
    ++dirt;
    if (_progress) _progress->UpdateProgress();
    if (dirt == goal_) {
        // Cleared before the phase changes, so that a report made during the change counts towards
        // the new phase.
        dirt = 0;
        SetNextGamePhase();
        if (_progress) _progress->SetNextState();
    }
}

TestController::TestController(engine::Transform* root, Animal animal)
    : BaseGameplayController(root) {
    // Any animal other than the gorilla gets the hippo's patient.
    if (animal == Animal::GORILLA)
        _animal = std::make_unique<game::treatment::GorillaController>();
    else
        _animal = std::make_unique<game::treatment::GippoController>();
    _animal->Init(root);
}

// Gives an empty string when the file can't be read, which LoadFixture reports as a failure.
std::string FixtureSceneJson() {
    auto text = engine::Assets::ReadText(std::filesystem::path(DENTIST_SOURCE_DIR) /
                                         "tests/fixtures/treatment/TreatmentScene.json");
    return text ? *text : std::string();
}

TreatmentTest::TreatmentTest() {
    engine::PlayerPrefs::Install(&prefs);
    engine::Random::Shared().Seed(7);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
}

TreatmentTest::~TreatmentTest() {
    // The destructor body runs before the members go, so the registry is reset while the world and
    // the preference store still exist.
    Game::ResetInstance();
    engine::PlayerPrefs::Install(nullptr);
}

void TreatmentTest::LoadFixture(Scene scene) {
    const std::string json = FixtureSceneJson();
    ASSERT_FALSE(json.empty());
    const std::string name(game::treatment::Enumerators::SceneName(scene));
    ASSERT_TRUE(world.LoadSceneFromJson(name, json, "TreatmentScene.json"));
    // Set after the load, so code running during the load still sees the earlier scene.
    game::core::GameSceneManager::me_currentGameScene = scene;
    world.CreateObject("RegistryDriver")->AddComponent<RegistryDriver>();
}

void TreatmentTest::InstallLevel(Animal animal, std::vector<game::treatment::ProgressData> steps,
                                 std::unique_ptr<game::treatment::BaseGameplayManager> gameplay) {
    Game& game = Game::Instance();
    game.ChangeManager<IPlayerProgressManager>(
        std::make_unique<TestProgressManager>(std::move(steps)));
    switch (animal) {
        case Animal::GORILLA:
            game.ChangeManager<game::core::IUIManager>(
                std::make_unique<TestUIManager<Animal::GORILLA>>());
            break;
        default:
            game.ChangeManager<game::core::IUIManager>(
                std::make_unique<TestUIManager<Animal::GIPPO>>());
            break;
    }
    // Without a gameplay manager the registry's own entry is left as it is.
    if (gameplay) game.ChangeManager<IGameplayManager>(std::move(gameplay));
    ASSERT_NE(page(), nullptr) << "the page did not build";
    ASSERT_NE(controller(), nullptr);
}

TestGamepage* TreatmentTest::page() const {
    auto* ui = Game::Instance().GetManager<game::core::IUIManager>();
    return ui ? dynamic_cast<TestGamepage*>(ui->GetCurrentPage()) : nullptr;
}

TestController* TreatmentTest::controller() const {
    TestGamepage* p = page();
    return p ? p->testController() : nullptr;
}

TestProgressManager* TreatmentTest::progress() const {
    return dynamic_cast<TestProgressManager*>(
        Game::Instance().GetManager<IPlayerProgressManager>());
}

engine::GameObject* TreatmentTest::Find(std::string_view path) const {
    return world.Find(path);
}

}  // namespace treatment_test
