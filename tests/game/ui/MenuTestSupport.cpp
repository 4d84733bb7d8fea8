/*
 * Boots the game's menu scenes in a test world, turns taps into scripted pointer events and notes
 * sounds and scene loads with their game time. The constructor hooks the fixture up as trace sink
 * and scene listener; from then on the lists fill by themselves while the world steps.
 */
#include "MenuTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/GameConfig.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/ui/ChooseGamePage.h"

namespace menu_test {

MenuTest::MenuTest() {
    engine::Trace::AddSink(this);
    // These settings are static and outlive a test, so ads removed in one would otherwise stay
    // removed in the next.
    game::ads::GameConfig::RestoreDefaults();
    world.sceneLoaded.Add(engine::Handler<const engine::Scene&, engine::LoadSceneMode>::Fn(
        this, nullptr, [this](const engine::Scene& s, engine::LoadSceneMode) {
            loadedScenes.push_back(s.name);
            loadTimes.push_back(Now());
        }));
}

MenuTest::~MenuTest() {
    // The sink is registered by raw pointer and has to be taken out before the fixture is gone.
    engine::Trace::RemoveSink(this);
}

// Gets every traced event but keeps only sounds that carry a slot.
void MenuTest::OnTrace(const engine::TraceEvent& e) {
    if (e.ev() != "sound") return;
    for (const auto& [key, value] : e.fields())
        if (key == "slot") sounds.push_back({static_cast<int>(value.i), Now()});
}

void MenuTest::BootMenu() {
    // As the game starts: the loading scene's first frame starts the services and makes what
    // lives for the whole run.
    ASSERT_TRUE(world.LoadSceneNow("LOADING"));
    world.Step();
    ASSERT_TRUE(world.LoadSceneNow("_0_MAIN_MENU"));
    world.Step();
    // Drops the two loads of the boot itself; sounds heard so far stay in their list.
    loadedScenes.clear();
    loadTimes.clear();
}

void MenuTest::BootRoom() {
    BootMenu();
    ASSERT_TRUE(world.LoadSceneNow("_1_CHOOSE_LEVEL"));
    // No frame of the room has run yet; the first one is left to the caller.
    loadedScenes.clear();
    loadTimes.clear();
}

void MenuTest::TapAt(engine::Vector2 p) {
    auto& script = world.Service<engine::PointerInput>().script();
    script.Push(engine::PointerAction::Press(p, engine::PointerSpace::Scene));
    script.Push(engine::PointerAction::Release(p, engine::PointerSpace::Scene));
    world.Step();
}

void MenuTest::TapUi(engine::GameObject* element) {
    auto* rect = element->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << element->path();
    // The centre is worked out on the canvas and converted, since the pointer takes screen
    // coordinates here and not scene ones as in TapAt.
    engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->canvasRect().center());
    auto& script = world.Service<engine::PointerInput>().script();
    script.Push(engine::PointerAction::Press(at));
    script.Push(engine::PointerAction::Release(at));
    world.Step();
}

void MenuTest::Tap(const std::string& objectPath) {
    engine::GameObject* go = world.Find(objectPath);
    ASSERT_NE(go, nullptr) << objectPath;
    TapAt(go->transform()->position().xy());
}

// The condition is tested before each step and once more after the last, so 0 means it held
// already and a limit of 3 allows four tests.
int MenuTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return i;
        world.Step();
    }
    return pred() ? maxFrames : -1;
}

void MenuTest::FinishIntro() {
    auto* page = dynamic_cast<game::ui::ChooseGamePage*>(
        game::core::Game::Instance().GetManager<game::core::IUIManager>()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    // The page counts a level as chosen while the intro runs; the flag dropping marks its end.
    ASSERT_GE(StepUntil([&] { return !page->isLevelChoosed(); }, 600), 0);
}

std::vector<double> MenuTest::SoundTimes(int slot) const {
    std::vector<double> out;
    for (const auto& [s, t] : sounds)
        if (s == slot) out.push_back(t);
    return out;
}

}  // namespace menu_test
