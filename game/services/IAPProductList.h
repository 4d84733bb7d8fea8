#pragma once
// A catalogue of store products as authored data. Nothing in the game reads it: the purchase
// uses IAPManager::removeAdsId.

#include <string>
#include <vector>

namespace game::services {

struct IAPProduct {
    std::string productId = "com.example.product";
    std::string productName = "Default Product";
    std::string description = "Product description";
    float price = 0.99f;
    bool isConsumable = true;
};

class IAPProductList {
  public:
    const std::vector<IAPProduct>& GetProducts() const { return products_; }
    void AddProduct(std::string productId, std::string productName, std::string description,
                    float price, bool isConsumable);
    void ClearProducts() { products_.clear(); }

  private:
    std::vector<IAPProduct> products_;
};

}  // namespace game::services
