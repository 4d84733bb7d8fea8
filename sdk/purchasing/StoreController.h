#pragma once
// The purchasing service's handle on an initialised store: the registered products, starting
// a purchase, confirming a purchase the game left pending, and restoring what the player's
// account owns (a new device, a reinstall).

#include <functional>
#include <string>
#include <vector>

#include "sdk/purchasing/PurchasingRecords.h"

namespace sdk::purchasing {

class StoreController {
  public:
    virtual ~StoreController() = default;
    virtual std::vector<Product> products() const = 0;
    // The answer comes later through the store listener (process purchase or failed).
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    // Asks the store what the player's account owns: every owned non-consumable product is
    // delivered again through the listener's process purchase, then done(true, ""). When the
    // store cannot be asked (offline, busy), done(false, why) and nothing is delivered.
    using RestoreDone = std::function<void(bool ok, const std::string& error)>;
    virtual void RestoreTransactions(RestoreDone done) = 0;
};

}  // namespace sdk::purchasing
