#pragma once
// Sells the one product of the game, the non-consumable "com.zozirar.removeads", through the
// purchasing service, as the service's store listener. Kept across scenes; created by the
// start-up object (IAPManager::Instance()->Init()).
//
// First frame: the store is initialised with the product. Initialised: the controller is
// kept. Failed: logged; Purchase() stays without effect for the rest of the run (no retry).
// Purchase() (the remove-ads button): starts the purchase when the store is initialised,
// otherwise does nothing. A delivered purchase switches advertising off at once
// (GameConfig::IsRemoveAds, banners hidden), raises OnPurchaseSuccess with the product and is
// reported complete. A failed or cancelled purchase only raises OnPurchaseFail. Storing
// "remove_ads" is the subscriber's job (the application host).
// Restore() (the grown-ups' corner) asks the store for what the player's account owns: an
// owned remove-ads product comes back as a delivered purchase and is handled exactly as one
// (so advertising goes and the host stores "remove_ads"); OnRestoreFinished then tells
// whether the store could be asked. Before initialisation it reports a failure at once.
// Every step is traced as {"ev":"purchase","op":...,"product":...} (the restore as "restore",
// then "restored" or "restore_failed").

#include <string>

#include "engine/core/Event.h"
#include "game/core/PersistentSingleton.h"
#include "sdk/purchasing/PurchasingService.h"
#include "sdk/purchasing/StoreController.h"
#include "sdk/purchasing/StoreListener.h"

namespace game::services {

class IAPManager : public core::PersistentSingleton<IAPManager>,
                   public sdk::purchasing::StoreListener {
  public:
    void Purchase();
    void Restore();

    engine::Event<const std::string&> OnPurchaseSuccess;
    engine::Event<const std::string&> OnPurchaseFail;
    // Raised when a restore has ended: true when the store answered (whatever it owned).
    engine::Event<bool> OnRestoreFinished;

    std::string removeAdsId = "com.zozirar.removeads";
    bool isInitialized() const { return m_StoreController != nullptr; }

    // --- store listener ---
    void OnInitialized(sdk::purchasing::StoreController& controller) override;
    void OnInitializeFailed(sdk::purchasing::InitializationFailureReason reason) override;
    void OnInitializeFailed(sdk::purchasing::InitializationFailureReason reason,
                            const std::string& message) override;
    sdk::purchasing::PurchaseProcessingResult ProcessPurchase(
        const sdk::purchasing::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const sdk::purchasing::Product& product,
                          sdk::purchasing::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const sdk::purchasing::Product& product,
                          const sdk::purchasing::PurchaseFailureDescription& description) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static void TracePurchase(const char* op, const std::string& product);

    sdk::purchasing::StoreController* m_StoreController = nullptr;
    sdk::purchasing::PurchasingService* service_ = nullptr;
};

}  // namespace game::services
