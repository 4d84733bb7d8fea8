#pragma once
// Fixtures for the dental tools: a small scene from tests/fixtures/tools (with a main camera
// and the sound player added), a fresh registry driven once per frame, and a stand-in level
// (a gameplay manager whose phase the test sets and which keeps every report, a page that
// records what the tools ask of it). Frames are 0.02 s, so every frame has exactly one
// physics step.

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IManager.h"
#include "game/core/IUIElement.h"
#include "game/core/IUIManager.h"
#include "game/tools/IGippoFunctionality.h"
#include "game/treatment/Enumerators.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IGameplayManager.h"

namespace tools_test {

using Phase = game::treatment::Enumerators::GamePhases;
using Disease = game::treatment::Enumerators::TypeOfDisease;
using Scene = game::treatment::Enumerators::GameScene;

// The slots of the sounds played while it lives.
class SoundLog : public engine::TraceSink {
  public:
    SoundLog() { engine::Trace::AddSink(this); }
    ~SoundLog() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override;
    int Count(int slot) const;
    std::vector<int> slots;
};

// The level's gameplay manager as the tools see it: the phase is the test's, every report is
// kept.
class FakeGameplay : public game::treatment::IGameplayManager {
  public:
    Phase GetCurrentGameState() const override { return phase; }
    void UpdatePlayerProgress(Disease type) override { reports.push_back(type); }
    bool IsInited() const override { return true; }
    void SetIsInited(bool) override {}
    void Init() override {}
    void Update() override {}
    void Deactivate() override {}

    int Count(Disease type) const;

    Phase phase = Phase::TOOTH_BRUSH;
    std::vector<Disease> reports;
};

// The level's page: records the eyes' targets, phase ends, celebrations, bin calls and buttons.
class FakePage : public game::core::IUIElement,
                 public game::treatment::IGamepageFunctionality,
                 public game::core::IButtonHandler,
                 public game::tools::IGippoFunctionality {
  public:
    void Init() override {}
    void Update() override {}
    void Show() override {}
    void Hide() override {}

    void BinControll(bool value) override { bin.push_back(value); }
    // The target's name, "" when the eyes let go.
    void SetPupilsTarget(engine::GameObject* obj) override;
    void PlayerProgressUpdated(int) override {}
    void PhaseEnded(int phaseNum) override { phases.push_back(phaseNum); }
    void SetReadyToChangeState(bool) override {}
    void SetToolUsage(std::string_view) override {}
    void PlayEffect(engine::Vector3 animPos) override { effects.push_back(animPos); }
    void PlayLevelFinishedEffect() override {}
    void PlayVolleyEffect() override {}
    void StartBalloonEffect() override {}
    void ExecuteButton(engine::GameObject* button, const std::any&) override;
    void ActivatePus() override { ++pusShown; }

    std::vector<std::string> pupils;
    std::vector<int> phases;
    std::vector<engine::Vector3> effects;
    std::vector<bool> bin;
    std::vector<std::string> buttons;
    int pusShown = 0;
};

class FakeUI : public game::core::IManager, public game::core::IUIManager {
  public:
    bool IsInited() const override { return true; }
    void SetIsInited(bool) override {}
    void Init() override {}
    void Update() override {}
    void Deactivate() override {}
    game::core::IUIElement* GetCurrentPage() const override { return const_cast<FakePage*>(&page); }
    void ShowPageByKey(game::core::TypeKey) override {}
    void ShowPopupByKey(game::core::TypeKey) override {}
    void HidePopupByKey(game::core::TypeKey) override {}

    FakePage page;
};

// Calls the registry's per-frame update, as the host does (the timers run in it).
class RegistryDriver : public engine::Component {
  public:
    void Update() override;
};

class ToolTest : public ::testing::Test {
  protected:
    ToolTest();
    ~ToolTest() override;

    // Loads tests/fixtures/tools/<file>.json as the scene `scene` (the current game scene),
    // adds the main camera and the sound player, and starts driving the registry. Runs one
    // frame so every component has started.
    void Load(const std::string& file, Scene scene = Scene::HIPPO_SCENE);
    // The object at path ("Table/Tool"), active or not; null when absent.
    engine::GameObject* Find(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void SetPhase(Phase p) { gameplay->phase = p; }
    void Frames(int n) { world.Step(n); }

    // Pointer actions in scene units, each in the next input phase after the ones before.
    void Press(engine::Vector2 p);
    void Move(engine::Vector2 p);
    void Release(engine::Vector2 p);
    // Press at from, one move to each point (a frame each), release at the last.
    void DragThrough(engine::Vector2 from, const std::vector<engine::Vector2>& points);
    // Frames until the scripted pointer has nothing left, plus one.
    void RunPointer(int limit = 200);
    // Frames until pred holds (at most limit); returns the frames run, or -1.
    template <class Pred>
    int RunUntil(Pred pred, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            world.Step();
            if (pred()) return i;
        }
        return -1;
    }

    // Places obj (scene position) so its trigger overlaps from the next physics step on.
    static void PlaceAt(engine::GameObject* obj, engine::Vector2 p);

    testing_support::TestWorld world{0.02};
    engine::PrefsStore prefs;
    SoundLog sounds;
    FakeGameplay* gameplay = nullptr;
    FakePage* page = nullptr;
};

}  // namespace tools_test
