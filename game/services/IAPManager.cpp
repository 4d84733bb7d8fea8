/*
 * Sells and restores the one product that removes advertising. Start registers the product and
 * hands this object to the purchasing service, which answers through OnInitialized or
 * OnInitializeFailed. Until a controller has arrived, Purchase does nothing and Restore reports
 * failure. A completed purchase comes back through ProcessPurchase, the one place here that sets
 * IsRemoveAds; the outcome events tell the screens.
 */
#include "game/services/IAPManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/ads/AdManager.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/GameConfig.h"
#include "sdk/purchasing/PurchasingService.h"

namespace game::services {

using namespace sdk::purchasing;

void IAPManager::TracePurchase(const char* op, const std::string& product) {
    if (engine::Trace::enabled())
        engine::Trace::Emit(engine::TraceEvent("purchase").Str("op", op).Str("product", product));
}

void IAPManager::Start() {
    engine::Log::Info(">>>>>>>>>>>IAPManager Start init iap..........");
    PurchasingConfiguration config;
    config.storeModule = "standard";
    config.AddProduct(removeAdsId, ProductType::NonConsumable);
    // Kept before Initialize so that OnDestroy can withdraw this object, which the service
    // receives as a plain pointer.
    service_ = &PurchasingService::Get();
    TracePurchase("init", removeAdsId);
    service_->Initialize(this, config);
}

void IAPManager::OnDestroy() {
    if (service_) service_->Forget(this);
    m_StoreController = nullptr;
    PersistentSingleton<IAPManager>::OnDestroy();
}

void IAPManager::OnInitialized(StoreController& controller) {
    engine::Log::Info(">>>>>>>IAPManager OnInitialized");
    m_StoreController = &controller;
    TracePurchase("initialized", removeAdsId);
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    // Both overloads end in the one below, so a failure is logged and traced once. The controller
    // stays null.
    OnInitializeFailed(reason, "");
}

void IAPManager::OnInitializeFailed(InitializationFailureReason /*reason*/,
                                    const std::string& /*message*/) {
    engine::Log::Info(">>>>>>>IAPManager OnInitializeFailed");
    TracePurchase("init_failed", removeAdsId);
}

void IAPManager::Purchase() {
    // Returns without an event or a trace, so a screen waiting for an answer gets none in this
    // case.
    if (!m_StoreController) return;
    TracePurchase("purchase", removeAdsId);
    m_StoreController->InitiatePurchase(removeAdsId);
}

// Reports its end through OnRestoreFinished: false at once, before this call returns, when there
// is no controller, otherwise from the store's callback. Listeners must therefore be attached
// beforehand. The result alone grants nothing, as IsRemoveAds is not touched here.
void IAPManager::Restore() {
    TracePurchase("restore", removeAdsId);
    if (!m_StoreController) {
        engine::Log::Info(">>>>>>>IAPManager restore: the store is not initialised");
        TracePurchase("restore_failed", removeAdsId);
        OnRestoreFinished.Raise(false);
        return;
    }
    engine::Ref<IAPManager> self(this);
    m_StoreController->RestoreTransactions([self](bool ok, const std::string& error) {
        IAPManager* m = self.get();
        // If the manager has gone meanwhile, the answer is dropped and no event is raised.
        if (!m) return;
        if (!ok) engine::Log::Info(">>>>>>>IAPManager restore failed: " + error);
        TracePurchase(ok ? "restored" : "restore_failed", m->removeAdsId);
        m->OnRestoreFinished.Raise(ok);
    });
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEvent& purchase) {
    const std::string& id = purchase.purchasedProduct.definition.id;
    TracePurchase("success", id);
    // Set before the banners are hidden and the event is raised, so listeners already see
    // advertising as removed. The id is not compared, because only removeAdsId is registered; a
    // second product would need a test here.
    ads::GameConfig::IsRemoveAds = true;
    // The banners on screen go at once, the native one too. (Found, not created: a run
    // without advertising has no ad manager to create.)
    if (auto* canvas = ads::CanvasNative::Instance()) canvas->HideBanner();
    if (auto* ads = ads::AdManager::Running()) ads->HideBanner();
    OnPurchaseSuccess.Raise(id);
    // Tells the store that the purchase has been dealt with, so the flag must be set before this
    // return.
    return PurchaseProcessingResult::Complete;
}

// The two overloads do the same work without calling each other, so one notice raises one event.
// The number in the log shows which was used.
void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason /*reason*/) {
    engine::Log::Info(">>>>>>>OnPurchaseFailed 1");
    TracePurchase("fail", product.definition.id);
    OnPurchaseFail.Raise(product.definition.id);
}

void IAPManager::OnPurchaseFailed(const Product& product,
                                  const PurchaseFailureDescription& /*description*/) {
    engine::Log::Info(">>>>>>>OnPurchaseFailed 2");
    TracePurchase("fail", product.definition.id);
    OnPurchaseFail.Raise(product.definition.id);
}

ENGINE_REGISTER_COMPONENT(IAPManager);

}  // namespace game::services
