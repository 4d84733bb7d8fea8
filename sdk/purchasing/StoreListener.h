#pragma once
// What the purchasing service tells the game. All calls arrive on the main thread.

#include <string>

#include "sdk/purchasing/PurchasingRecords.h"

namespace sdk::purchasing {

class StoreController;

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    // The controller stays valid as long as the service.
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason,
                                    const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Product& product,
                                  const PurchaseFailureDescription& description) = 0;
};

}  // namespace sdk::purchasing
