/*
 * Chooses the purchasing service that callers get and turns the failure enums into text. The
 * choice is made at each Get, so a service installed later serves only callers that ask again.
 */
#include "sdk/purchasing/PurchasingService.h"

#include "engine/core/World.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace sdk::purchasing {

namespace {
// One pointer for the whole process; the installed service must outlive its use or be replaced
// first.
PurchasingService* g_installed = nullptr;
}

PurchasingService& PurchasingService::Get() {
    if (g_installed) return *g_installed;
    return engine::World::Get().Service<SandboxPurchasingService>();
}

void PurchasingService::Install(PurchasingService* service) {
    g_installed = service;
}

// The sandbox settings are matched against these names, so changing one also changes what the
// settings file must contain.
const char* InitializationFailureReasonName(InitializationFailureReason r) {
    switch (r) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only for a number outside the enum, such as one made by a cast.
    return "?";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason r) {
    switch (r) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "?";
}

}  // namespace sdk::purchasing
