#pragma once
// The purchasing service's handle on an initialised store: the registered products, starting
// a purchase, and confirming a purchase the game left pending.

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
};

}  // namespace sdk::purchasing
