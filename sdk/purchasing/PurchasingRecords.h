#pragma once
// Plain records of the in-app purchasing service: product kinds and definitions, the
// configuration the game initialises with, products as the store knows them, purchase
// events, failure reasons and processing results. Values only.

#include <string>
#include <vector>

namespace sdk::purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// What the game asks the service to set up: the store module and the products to sell.
struct PurchasingConfiguration {
    std::string storeModule = "standard";
    std::vector<ProductDefinition> products;
    PurchasingConfiguration& AddProduct(std::string id, ProductType type) {
        products.push_back({std::move(id), type});
        return *this;
    }
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    bool hasReceipt = false;  // owned (a non-consumable bought earlier)
    std::string transactionID;
};

// One purchase the service delivers to the listener.
struct PurchaseEvent {
    Product purchasedProduct;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// Complete: the game has handled the purchase for good. Pending: deliver it again later.
enum class PurchaseProcessingResult { Complete, Pending };

const char* InitializationFailureReasonName(InitializationFailureReason r);
const char* PurchaseFailureReasonName(PurchaseFailureReason r);

}  // namespace sdk::purchasing
