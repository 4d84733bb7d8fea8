/*
 * Appends products to the catalogue in call order; a repeated product id is not looked for and
 * becomes a second entry.
 */
#include "game/services/IAPProductList.h"

namespace game::services {

void IAPProductList::AddProduct(std::string productId, std::string productName,
                                std::string description, float price, bool isConsumable) {
    products_.push_back({std::move(productId), std::move(productName), std::move(description),
                         price, isConsumable});
}

}  // namespace game::services
