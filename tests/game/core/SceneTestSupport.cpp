/*
 * Builds scenes from JSON text and records what the scene manager asks for while a test runs. The
 * constructor subscribes to its two requests: one raises a counter, the other appends its number
 * to a list. ClearRequests empties both, so a test can look at one step alone.
 */
#include "SceneTestSupport.h"

#include "game/core/Game.h"
#include "game/core/IUIManager.h"

namespace core_test {

std::string HostObjectJson(const std::string& startedScene) {
    return R"({ "name": "Application", "components": [ { "type": "GameApplication",
              "startedScene": ")" +
           startedScene + R"(" } ] })";
}

SceneTest::SceneTest() {
    auto& sm = sceneManager();
    sm.InterstitialRequested.Add(
        engine::Handler<>::Fn(this, &interstitials, [this] { ++interstitials; }));
    sm.MusicRequested.Add(
        engine::Handler<int>::Fn(this, &music, [this](int n) { music.push_back(n); }));
}

SceneTest::~SceneTest() = default;

void SceneTest::LoadHostScene(const std::string& sceneName, const std::string& startedScene) {
    ASSERT_TRUE(world.LoadSceneFromJson(
        sceneName, R"({ "objects": [ )" + HostObjectJson(startedScene) + " ] }"));
}

void SceneTest::Load(const std::string& name, const std::string& objects) {
    ASSERT_TRUE(world.LoadSceneFromJson(name, R"({ "objects": )" + objects + " }"));
}

game::core::GameSceneManager& SceneTest::sceneManager() {
    // The cast result is dereferenced at once, so a GameSceneManager must already be registered,
    // even when the constructor runs.
    return *dynamic_cast<game::core::GameSceneManager*>(
        game::core::Game::Instance().GetManager<game::core::ISceneManager>());
}

std::string SceneTest::CurrentPageName() {
    auto* ui = game::core::Game::Instance().GetManager<game::core::IUIManager>();
    // No manager, no current page and a page that is not a RecordingPage all end as the empty
    // name.
    auto* page = ui ? dynamic_cast<RecordingPage*>(ui->GetCurrentPage()) : nullptr;
    return page ? page->name() : "";
}

void SceneTest::ClearRequests() {
    interstitials = 0;
    music.clear();
}

}  // namespace core_test
