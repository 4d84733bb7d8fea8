#pragma once
// The in-app purchasing service the game talks to: initialise once with the products and a
// listener. Until one is installed (Install), the sandbox service of the current world serves.

#include "sdk/purchasing/PurchasingRecords.h"

namespace sdk::purchasing {

class StoreListener;

class PurchasingService {
  public:
    virtual ~PurchasingService() = default;
    // The listener (not owned) hears the outcome; Forget it before it is destroyed.
    virtual void Initialize(StoreListener* listener, const PurchasingConfiguration& config) = 0;
    // Nothing more is told to this listener.
    virtual void Forget(StoreListener* listener) = 0;

    // The installed service, else the current world's sandbox. Throws engine::MissingObject
    // when neither exists.
    static PurchasingService& Get();
    // Not owned; null restores the world's sandbox.
    static void Install(PurchasingService* service);
};

}  // namespace sdk::purchasing
