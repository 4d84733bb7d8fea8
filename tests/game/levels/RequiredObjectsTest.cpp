// Every level scene without one of its objects: an object the level's list names stops the
// scene before anything of the level is installed, with one error naming the scene and the
// object, and the waiting room loads; any other object leaves the level to build in full
// (so the list holds everything the level's code looks up). A level whose construction fails
// part-way leaves no timer behind that would call it.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/BaseUIManager.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/GippoGameState.h"
#include "game/core/IUIManager.h"
#include "game/core/TimerManager.h"
#include "game/levels/LevelTestSupport.h"
#include "game/treatment/BaseGamepage.h"
#include "game/treatment/IGameplayManager.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/RequiredObjects.h"

namespace {

using game::core::Game;
using game::treatment::RequiredObjects;
using Scene = game::treatment::Enumerators::GameScene;

struct Level {
    const char* scene;
    Scene id;
};

// Every object path of a scene file, parents before children.
void Paths(const nlohmann::json& objects, const std::string& prefix,
           std::vector<std::string>& out) {
    for (const auto& o : objects) {
        if (!o.contains("name")) continue;
        std::string p = (prefix.empty() ? "" : prefix + "/") + o["name"].get<std::string>();
        out.push_back(p);
        if (o.contains("children")) Paths(o["children"], p, out);
    }
}

// Puts a copy of the first object at path beside it; false when there is none.
bool Double(nlohmann::json& objects, const std::string& path) {
    size_t slash = path.find('/');
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].value("name", "") != path.substr(0, slash)) continue;
        if (slash == std::string::npos) {
            nlohmann::json copy = objects[i];
            objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(copy));
            return true;
        }
        return objects[i].contains("children") &&
               Double(objects[i]["children"], path.substr(slash + 1));
    }
    return false;
}

// Removes the first object at path; false when there is none.
bool Remove(nlohmann::json& objects, const std::string& path) {
    size_t slash = path.find('/');
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].value("name", "") != path.substr(0, slash)) continue;
        if (slash == std::string::npos) {
            objects.erase(i);
            return true;
        }
        return objects[i].contains("children") &&
               Remove(objects[i]["children"], path.substr(slash + 1));
    }
    return false;
}

class LevelWithout : public ::testing::TestWithParam<Level> {
  protected:
    LevelWithout() {
        engine::PlayerPrefs::Install(&prefs);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
    }
    ~LevelWithout() override {
        Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }

    // The level's scene (with the start scene's sound player) lacking path, loaded into
    // world as the game loads it: the scene manager gets its loaded notice.
    void Start(testing_support::TestWorld& world, const std::string& path, bool twice = false) {
        if (scene_.is_null()) {
            scene_ = nlohmann::json::parse(level_test::ReadScene(GetParam().scene));
            const auto menu = nlohmann::json::parse(level_test::ReadScene("_0_MAIN_MENU"));
            for (const auto& o : menu["objects"])
                if (o.value("name", "") == "Audio") scene_["objects"].push_back(o);
        }
        auto level = scene_;
        ASSERT_TRUE(twice ? Double(level["objects"], path) : Remove(level["objects"], path))
            << path;
        ASSERT_TRUE(world.LoadSceneFromJson(GetParam().scene, level.dump()));
        Manager()->SceneLoadedEventHandler(world.activeScene(), engine::LoadSceneMode::Single);
    }
    static game::core::GameSceneManager* Manager() {
        return dynamic_cast<game::core::GameSceneManager*>(
            Game::Instance().GetManager<game::core::ISceneManager>());
    }
    static game::treatment::BaseGamepage* Page() {
        auto* ui = Game::Instance().GetManager<game::core::IUIManager>();
        return ui ? dynamic_cast<game::treatment::BaseGamepage*>(ui->GetCurrentPage()) : nullptr;
    }
    // The failure names the removed object, or the object above it that now lacks a child
    // or a component below it.
    static bool Names(const std::string& failure, const std::string& path) {
        size_t at = failure.find(" cannot start: ");
        if (at == std::string::npos) return false;
        std::string named = failure.substr(at + 15);
        if (named.rfind("missing ", 0) == 0) named = named.substr(8);
        named = named.substr(0, std::min({named.find(" ("), named.find(" needs ")}));
        return path == named || path.rfind(named + "/", 0) == 0;
    }

    engine::PrefsStore prefs;
    nlohmann::json scene_;  // the level's scene with the sound player, as read once
};

TEST_P(LevelWithout, EachObjectIsNeededOrNot) {
    const Level level = GetParam();
    const RequiredObjects::List* list = RequiredObjects::Of(level.scene);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> paths;
    Paths(nlohmann::json::parse(level_test::ReadScene(level.scene))["objects"], "", paths);
    int needed = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Game::ResetInstance();
        testing_support::TestWorld world;
        engine::CapturingLogSink log;
        engine::Log::AddSink(&log);
        Start(world, path);
        auto failure = world.Service<engine::Application>().TakeStartFailure();
        engine::Log::RemoveSink(&log);
        if (failure) {
            // The scene and the first missing object along the removed path.
            ++needed;
            EXPECT_EQ(failure->rfind(std::string(level.scene) + " cannot start: ", 0), 0u)
                << *failure;
            EXPECT_TRUE(Names(*failure, path)) << *failure;
            EXPECT_EQ(log.Count(" cannot start: "), 1);
            EXPECT_EQ(Page(), nullptr) << "nothing of the level is installed";
        } else {
            // Not on the list: the level builds in full (a component's own look-up may
            // still miss it, which its boundary logs).
            auto* progress = Game::Instance().GetManager<game::treatment::IPlayerProgressManager>();
            auto* gameplay = Game::Instance().GetManager<game::treatment::IGameplayManager>();
            ASSERT_NE(Page(), nullptr) << "a look-up the list lacks";
            EXPECT_NE(Page()->controller(), nullptr) << "a look-up the list lacks";
            EXPECT_TRUE(progress && progress->IsInited()) << "a look-up the list lacks";
            EXPECT_TRUE(gameplay && gameplay->IsInited()) << "a look-up the list lacks";
        }
    }
    EXPECT_GE(needed, static_cast<int>(list->size()) / 2);
}

TEST_P(LevelWithout, ATableStopsTheSceneAndTheWaitingRoomLoads) {
    testing_support::TestWorld world;
    engine::CapturingLogSink log;
    engine::Log::AddSink(&log);
    Start(world, "Game/Table_First");
    world.Step(90);
    engine::Log::RemoveSink(&log);
    auto failure = world.Service<engine::Application>().TakeStartFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, std::string(GetParam().scene) + " cannot start: missing Game/Table_First");
    EXPECT_EQ(log.Count("cannot start"), 1);
    EXPECT_EQ(world.activeScene().name, "_1_CHOOSE_LEVEL");
}

// A needed object that is there twice stops the scene too: the level would take one, and the
// other (a tool on top of it, a second fade panel) could never be used or would never go.
TEST_P(LevelWithout, ANeededObjectThatIsThereTwiceIsNamed) {
    const RequiredObjects::List* list = RequiredObjects::Of(GetParam().scene);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> done;
    for (const auto& r : *list) {
        if (std::find(done.begin(), done.end(), r.path) != done.end()) continue;
        done.push_back(r.path);
        SCOPED_TRACE(r.path);
        Game::ResetInstance();
        testing_support::TestWorld world;
        Start(world, r.path, true);
        auto failure = world.Service<engine::Application>().TakeStartFailure();
        ASSERT_TRUE(failure);
        EXPECT_NE(failure->find(r.path + " is there 2 times"), std::string::npos) << *failure;
        EXPECT_EQ(Page(), nullptr);
    }
}

// A needed object without the component its level takes from it stops the scene the same
// way, naming the object and the component.
TEST_P(LevelWithout, ANeededComponentThatIsNotThereIsNamed) {
    const RequiredObjects::List* list = RequiredObjects::Of(GetParam().scene);
    ASSERT_NE(list, nullptr);
    // The level's own entries (the list's end), one of each kind of component.
    std::vector<std::string> kinds;
    for (auto at = list->rbegin(); at != list->rend() && kinds.size() < 3; ++at) {
        const auto& r = *at;
        if (r.component.empty() || r.eachChild || r.path.rfind("Game/", 0) != 0) continue;
        if (std::find(kinds.begin(), kinds.end(), r.component) != kinds.end()) continue;
        kinds.push_back(r.component);
        SCOPED_TRACE(r.path);
        Game::ResetInstance();
        testing_support::TestWorld world;
        auto level = nlohmann::json::parse(level_test::ReadScene(GetParam().scene));
        nlohmann::json* o = &level["objects"];
        std::string rest = r.path;
        nlohmann::json* found = nullptr;
        while (!rest.empty()) {
            size_t slash = rest.find('/');
            auto it = std::find_if(o->begin(), o->end(), [&](const auto& x) {
                return x.value("name", "") == rest.substr(0, slash);
            });
            ASSERT_NE(it, o->end());
            found = &*it;
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
            if (!rest.empty()) o = &(*it)["children"];
        }
        found->erase("components");
        found->erase("collider");
        ASSERT_TRUE(world.LoadSceneFromJson(GetParam().scene, level.dump()));
        auto faults = RequiredObjects::Faults(world, *list);
        EXPECT_NE(
            std::find(faults.begin(), faults.end(), "missing " + r.path + " (" + r.component + ")"),
            faults.end());
    }
    EXPECT_EQ(kinds.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelWithout,
                         ::testing::Values(Level{"HIPPO_SCENE", Scene::HIPPO_SCENE},
                                           Level{"CROCODILE_SCENE", Scene::CROCODILE_SCENE},
                                           Level{"LION_SCENE", Scene::LION_SCENE},
                                           Level{"GORILLA_SCENE", Scene::GORILLA_SCENE}),
                         [](const auto& info) { return std::string(info.param.scene); });

// The level's state installed straight on a scene without a table (as nothing checked it
// first): the controller's construction fails after its opening timer was set, and that
// timer must go with it, or a second later it would run on a controller that is gone.
TEST(FailedLevelConstruction, LeavesNoTimerBehind) {
    engine::PrefsStore prefs;
    engine::PlayerPrefs::Install(&prefs);
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    Game::ResetInstance();
    {
        testing_support::TestWorld world;
        auto level = nlohmann::json::parse(level_test::ReadScene("HIPPO_SCENE"));
        ASSERT_TRUE(Remove(level["objects"], "Game/Table_Second/Knife"));
        ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", level.dump()));
        game::core::GameSceneManager::me_currentGameScene = Scene::HIPPO_SCENE;
        auto* timers = dynamic_cast<game::core::TimerManager*>(
            Game::Instance().GetManager<game::core::ITimerManager>());
        ASSERT_NE(timers, nullptr);
        const size_t before = timers->TimerCount();
        game::core::GippoGameState().SetState();
        auto* ui = dynamic_cast<game::core::BaseUIManager*>(
            Game::Instance().GetManager<game::core::IUIManager>());
        ASSERT_TRUE(ui && !ui->Pages().empty());
        auto* page = dynamic_cast<game::treatment::BaseGamepage*>(ui->Pages().front());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->controller(), nullptr);
        EXPECT_EQ(timers->TimerCount(), before);
        for (int i = 0; i < 180; ++i) timers->Update(1.0f / 60);  // the fade would be due at 1 s
    }
    Game::ResetInstance();
    engine::PlayerPrefs::Install(nullptr);
}

}  // namespace
