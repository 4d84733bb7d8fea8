#pragma once
// Fixtures for the treatment framework: the fixture scene (tests/fixtures/treatment), a
// fresh registry driven once per frame as the host drives it, a trace recorder, and small
// level classes (a progress manager with given steps, a gameplay manager counting brush
// reports, a page and controller for any animal) that record what the framework asks of
// them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/BaseUIManager.h"
#include "game/treatment/BaseGamepage.h"
#include "game/treatment/BaseGameplayController.h"
#include "game/treatment/BaseGameplayManager.h"
#include "game/treatment/BaseProgressManager.h"
#include "game/treatment/Enumerators.h"

namespace treatment_test {

using Animal = game::treatment::Enumerators::AnimalTypes;
using Scene = game::treatment::Enumerators::GameScene;

// Every trace event while it lives.
class TraceLog : public engine::TraceSink {
  public:
    TraceLog() { engine::Trace::AddSink(this); }
    ~TraceLog() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override { events.push_back(e); }

    // Slots of the "sound" events, in order.
    std::vector<int> Sounds() const;
    int SoundCount(int slot) const;
    std::vector<engine::TraceEvent> Of(std::string_view ev) const;
    void Clear() { events.clear(); }

    std::vector<engine::TraceEvent> events;
};

// Calls the registry's per-frame update, as the host does.
class RegistryDriver : public engine::Component {
  public:
    void Update() override;
};

// A level's progress manager with the steps it is given.
class TestProgressManager : public game::treatment::BaseProgressManager {
  public:
    explicit TestProgressManager(std::vector<game::treatment::ProgressData> steps)
        : steps_(std::move(steps)) {}

  protected:
    void ActivateGameStates() override { stateData = steps_; }

  private:
    std::vector<game::treatment::ProgressData> steps_;
};

// Counts DIRT reports against one goal per phase; at each goal the next phase and step.
class TestGameplayManager : public game::treatment::BaseGameplayManager {
  public:
    TestGameplayManager(std::vector<GamePhases> phases, int goal)
        : phases_(std::move(phases)), goal_(goal) {}
    void Init() override;
    void Next() { SetNextGamePhase(); }
    int dirt = 0;
    int others = 0;

  protected:
    void OnPlayerProgress(TypeOfDisease type) override;

  private:
    std::vector<GamePhases> phases_;
    int goal_;
};

// An animal's controller: the hippo's patient (the gorilla's on the gorilla's page), with
// the level's steps recorded.
class TestController : public game::treatment::BaseGameplayController {
  public:
    TestController(engine::Transform* root, Animal animal);
    void MakeFirstAction() override { ++firstActions; }
    void SetToolUsage(std::string_view tool) override { tools.emplace_back(tool); }
    void DeactivateListeners() override {
        ++deactivations;
        BaseGameplayController::DeactivateListeners();
    }
    int firstActions = 0;
    int deactivations = 0;
    std::vector<std::string> tools;
};

class TestGamepage : public game::treatment::BaseGamepage {
  public:
    explicit TestGamepage(AnimalTypes animal) : BaseGamepage(animal) {}
    void PhaseEnded(int phaseNum) override {
        if (AcceptPhaseEnded(phaseNum)) accepted.push_back(phaseNum);
    }
    TestController* testController() const { return static_cast<TestController*>(controller()); }
    std::vector<int> accepted;

  protected:
    std::unique_ptr<game::treatment::BaseGameplayController> CreateController(
        engine::Transform* root) override {
        return std::make_unique<TestController>(root, Animal());
    }
};

template <Animal A>
class AnimalGamepage : public TestGamepage {
  public:
    AnimalGamepage() : TestGamepage(A) {}
};

template <Animal A>
class TestUIManager : public game::core::BaseUIManager {
  protected:
    void AddPages() override { AddPage<AnimalGamepage<A>>(); }
};

// The fixture scene as JSON text.
std::string FixtureSceneJson();

// A fresh registry, preference store and random seed; a world at 60 frames per second.
class TreatmentTest : public ::testing::Test {
  protected:
    TreatmentTest();
    ~TreatmentTest() override;

    // Loads the fixture scene under the scene's name (the scene becomes the current game
    // scene) and starts driving the registry.
    void LoadFixture(Scene scene = Scene::HIPPO_SCENE);
    // Installs the level's managers as an animal's state does: progress, UI, gameplay.
    void InstallLevel(Animal animal, std::vector<game::treatment::ProgressData> steps = {},
                      std::unique_ptr<game::treatment::BaseGameplayManager> gameplay = nullptr);
    TestGamepage* page() const;
    TestController* controller() const;
    TestProgressManager* progress() const;
    engine::GameObject* Find(std::string_view path) const;
    void Frames(int n) { world.Step(n); }

    testing_support::TestWorld world{1.0 / 60.0};
    engine::PrefsStore prefs;
    TraceLog trace;
};

}  // namespace treatment_test
