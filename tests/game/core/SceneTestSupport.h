#pragma once
// A running host in a test world, with the scene subsystems' classes substituted by
// recorders and the scene manager's interstitial and music requests noted.

#include <optional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "game/core/GameSceneManager.h"

namespace core_test {

class SceneTest : public CoreTest {
  protected:
    SceneTest();
    ~SceneTest() override;

    // Builds the first scene, holding the host "Application" with this startedScene.
    void LoadHostScene(const std::string& sceneName = "LOADING",
                       const std::string& startedScene = "_0_MAIN_MENU");
    // Builds a scene named name (objects: a JSON array) as a completed load.
    void Load(const std::string& name, const std::string& objects = "[]");
    game::core::GameSceneManager& sceneManager();
    // The name of the current page of the registered UI manager ("" for none).
    std::string CurrentPageName();
    void ClearRequests();

    SceneClassSubstitutes substitutes;
    int interstitials = 0;
    std::vector<int> music;
};

std::string HostObjectJson(const std::string& startedScene);

}  // namespace core_test
