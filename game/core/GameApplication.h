#pragma once
// The persistent host on the scene object "Application". The first host of the run survives
// every scene load, hands each scene-loaded notice to the scene manager, counts scene loads
// in the stored preference "Play_Game", initialises the registry before the first frame and
// updates it every frame. Its start step also creates the publisher plug-in's manager,
// shows or hides "butRemoveAds" and subscribes OnPurchasesucces to the purchase manager. A host that a later scene brings along while one is running
// destroys its own object and takes no part.
//
// Scene file: { "type": "GameApplication", "startedScene": "_0_MAIN_MENU" }
// startedScene is the scene whose state is installed when a loaded scene has none.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/treatment/Enumerators.h"

namespace game::core {

class GameApplication : public engine::Component {
  public:
    using GameScene = treatment::Enumerators::GameScene;

    // The running host; null before the first host awakes and after it is destroyed.
    static GameApplication* instance() { return s_instance.get(); }

    void Awake() override;      // creation step
    void Start() override;      // start step
    void Update() override;     // per-frame step
    void OnDestroy() override;  // destruction step
    void Read(const engine::Settings& s) override;

    void SceneWasLoadedEventHandler(const engine::Scene& scene, engine::LoadSceneMode mode);
    // Shows the active "butRemoveAds" object exactly while advertising is not removed;
    // nothing happens when there is no such object.
    void SetStateBtnRemove(bool isRemoveAds);
    // The remove-ads purchase went through (the product is not looked at): stores
    // "remove_ads" = 1 and hides the remove-ads button.
    void OnPurchasesucces(const std::string& productId);

    GameScene startedScene = GameScene::_0_MAIN_MENU;

  private:
    static engine::Ref<GameApplication> s_instance;
    bool _isHost = false;  // this is the running host (not a duplicate)
    bool _purchaseSubscribed = false;
};

}  // namespace game::core
