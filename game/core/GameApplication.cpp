#include "game/core/GameApplication.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/AdManager.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/GameConfig.h"
#include "game/core/Game.h"
#include "game/core/ISceneManager.h"
#include "game/core/SingletonCore.h"
#include "game/publisher/PelManager.h"
#include "game/services/IAPManager.h"

namespace game::core {

ENGINE_REGISTER_COMPONENT(GameApplication);

engine::Ref<GameApplication> GameApplication::s_instance;

void GameApplication::Read(const engine::Settings& s) {
    std::string name;
    if (!s.Get("startedScene", name)) return;
    auto scene = treatment::Enumerators::SceneByName(name);
    if (!scene) s.Fail("not a scene name: " + name, "startedScene");
    startedScene = *scene;
}

void GameApplication::Awake() {
    if (SingletonCore::IsLive(s_instance.get())) {
        world().Destroy(gameObject());
        return;
    }
    s_instance = this;
    _isHost = true;
    world().DontDestroyOnLoad(gameObject());
    // The game's own settings (the parent gate), read once for the run.
    ads::GameConfig::LoadLocalSettings();
    engine::Log::Info("Register event..........");
    world().sceneLoaded.Add<&GameApplication::SceneWasLoadedEventHandler>(this);
}

void GameApplication::SceneWasLoadedEventHandler(const engine::Scene& scene,
                                                 engine::LoadSceneMode mode) {
    // The notice comes straight from the engine's loader: keep failures on this side.
    engine::ErrorBoundary::Guard(this, "SceneWasLoadedEventHandler", [&] {
        engine::Log::Info(">>>>>>>>>>>>>>SceneWasLoadedEventHandler.........");
        Game::Instance().GetManager<ISceneManager>()->SceneLoadedEventHandler(scene, mode);
        engine::PlayerPrefs::SetInt("Play_Game", engine::PlayerPrefs::GetInt("Play_Game", 0) + 1);
    });
}

void GameApplication::Start() {
    if (!_isHost) return;
    // A manager whose scene lacks what it needs (the loading scene gets the menu's state)
    // ends the registry's pass with its error logged; the host's own start still happens.
    engine::ErrorBoundary::Guard(this, "Game.Init", [] { Game::Instance().Init(); });
    publisher::PelManager::Create();
    SetStateBtnRemove(ads::GameConfig::IsRemoveAds);
    if (auto* store = services::IAPManager::Instance()) {
        store->OnPurchaseSuccess.Add<&GameApplication::OnPurchasesucces>(this);
        _purchaseSubscribed = true;
    }
}

void GameApplication::Update() {
    if (!_isHost) return;
    Game::Instance().Update();
}

void GameApplication::OnDestroy() {
    if (!_isHost) return;
    world().sceneLoaded.Remove<&GameApplication::SceneWasLoadedEventHandler>(this);
    if (_purchaseSubscribed)
        if (auto* store = services::IAPManager::Instance())
            store->OnPurchaseSuccess.Remove<&GameApplication::OnPurchasesucces>(this);
}

void GameApplication::SetStateBtnRemove(bool isRemoveAds) {
    if (engine::GameObject* button = world().Find("butRemoveAds")) button->SetActive(!isRemoveAds);
}

void GameApplication::OnPurchasesucces(const std::string& /*productId*/) {
    // Paid for: on the disk before the purchase is reported complete to the store.
    engine::PlayerPrefs::SetIntFlushed("remove_ads", 1);
    // The banner goes, native or not (found, not created: without advertising there is none
    // to hide).
    if (auto* canvas = ads::CanvasNative::Instance()) canvas->HideBanner();
    if (auto* ads = ads::AdManager::Running()) ads->HideBanner();
    // The purchase has removed advertising (the purchase manager set IsRemoveAds already).
    SetStateBtnRemove(true);
}

}  // namespace game::core
