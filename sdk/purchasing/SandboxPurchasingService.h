#pragma once
// The sandbox purchasing service: a store on game time, configured from
// assets/config/purchasing_sandbox.json when it is created (one per World, World::Service):
//
//   { "initializationSeconds": 0.5, "initializationFails": false,
//     "initializationFailureReason": "PurchasingUnavailable",
//     "catalogue": { "com.zozirar.removeads": { "title": "Remove ads", "price": "0.99 USD" } },
//     "purchase": { "answer": "approve", "seconds": 1.0, "failureReason": "PaymentDeclined" },
//     "restoreSeconds": 0.5, "ownedOnAccount": ["com.zozirar.removeads"] }
//
// Every field is optional; unknown fields and mistyped values are errors naming the file.
//
// - Initialisation answers after initializationSeconds: failed as configured (both failure
//   forms carry the configured reason; the service calls the one with a message), failed with
//   NoProductsAvailable when no configured product is in the catalogue, otherwise
//   initialised. Right after, every purchase the game had not confirmed is delivered again.
// - A purchase opens a confirm dialog (dialog(), for a renderer). Headless (the default) the
//   configured answer comes after purchase.seconds: "approve", "cancel" (UserCancelled) or
//   "fail" (the configured failure reason). Interactive, AnswerDialog gives the answer.
// - Refused at once (reason form): before initialisation (PurchasingUnavailable), while
//   another purchase is open (ExistingPurchasePending), a product outside the catalogue
//   (ProductUnavailable), an owned non-consumable (DuplicateTransaction), offline
//   (PurchasingUnavailable).
// - ownedOnAccount: products the player's account already owns (bought on another device);
//   a purchase of one is refused as a duplicate, and a restore delivers it.
// - A restore answers after restoreSeconds: every registered non-consumable owned here or on
//   the account is delivered as a purchase (recorded owned and pending first, as an approved
//   one), then the restore is done. Refused at once (done with ok false): before
//   initialisation, while a purchase or another restore is open, offline.
// - An approved purchase is recorded as owned and pending before the game hears of it, and
//   stays pending until the game reports it Complete or confirms it. Owned and pending
//   purchases are kept in purchases_sandbox.json in the player's data folder (in memory when
//   there is none), rewritten whole through a temporary file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/DueCalls.h"
#include "sdk/purchasing/PurchasingService.h"
#include "sdk/purchasing/StoreController.h"

namespace sdk::purchasing {

class SandboxPurchasingService : public PurchasingService,
                                 public StoreController,
                                 public engine::WorldSystem,
                                 public engine::Object {
  public:
    struct CatalogueEntry {
        std::string title = "Remove ads";
        std::string price = "0.99 USD";
    };
    enum class Answer { Approve, Cancel, Fail };
    struct Settings {
        double initializationSeconds = 0.5;
        bool initializationFails = false;
        InitializationFailureReason initializationFailureReason =
            InitializationFailureReason::PurchasingUnavailable;
        std::map<std::string, CatalogueEntry> catalogue{{"com.zozirar.removeads", {}}};
        Answer answer = Answer::Approve;
        double purchaseSeconds = 1.0;
        PurchaseFailureReason failureReason = PurchaseFailureReason::PaymentDeclined;
        double restoreSeconds = 0.5;
        std::set<std::string> ownedOnAccount;

        // Throws engine::SceneError naming file and path on a bad document.
        static Settings FromJson(std::string_view json, const std::string& file);
        // assets/config/purchasing_sandbox.json; the defaults when it is missing (an error is
        // logged when it is bad).
        static Settings Load();
    };
    struct Dialog {
        std::string productId, title, price;
    };
    struct Pending {
        std::string productId, transactionID;
    };

    explicit SandboxPurchasingService(engine::World& world);
    ~SandboxPurchasingService() override;

    // Replaces the settings (tests); the owned and pending purchases stay.
    void Configure(const Settings& settings) { settings_ = settings; }
    const Settings& settings() const { return settings_; }
    // Reads the purchases kept in dir (empty: memory only). The service starts with the
    // player's data folder.
    void UseDataDir(const std::filesystem::path& dir);

    // --- PurchasingService ---
    void Initialize(StoreListener* listener, const PurchasingConfiguration& config) override;
    void Forget(StoreListener* listener) override;

    // --- StoreController ---
    std::vector<Product> products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(RestoreDone done) override;

    // --- WorldSystem: delivers the answers that are due ---
    void Update() override;

    // --- for tests, the game driver and a renderer ---
    const std::optional<Dialog>& dialog() const { return dialog_; }
    // Off (headless default): the configured answer comes by itself.
    void SetInteractive(bool on) { interactive_ = on; }
    // The player's press in the confirm dialog; false when no dialog is open.
    bool AnswerDialog(Answer answer);
    // The player's account owns the product from now on (bought on another device).
    void AddOwnedOnAccount(const std::string& productId) {
        settings_.ownedOnAccount.insert(productId);
    }
    int restoreRequests() const { return restoreRequests_; }
    bool initialized() const { return initialized_; }
    int initializeCalls() const { return initializeCalls_; }
    const std::vector<std::string>& purchaseRequests() const { return requests_; }
    const std::set<std::string>& owned() const { return owned_; }
    const std::vector<Pending>& pending() const { return pending_; }

  private:
    void After(double seconds, std::function<void()> fn);
    void FinishInitialize(std::vector<ProductDefinition> asked);
    void Finish(Answer answer, uint64_t serial);
    Product MakeProduct(const std::string& id) const;
    void Refuse(const std::string& productId, PurchaseFailureReason reason);
    void Deliver(const Pending& p);
    void FinishRestore(RestoreDone done);
    bool OwnedAnywhere(const std::string& productId) const;
    void Load();
    void Save() const;

    engine::World& world_;
    Settings settings_;
    sdk::DueCalls due_;  // answers promised for later game times
    StoreListener* listener_ = nullptr;
    std::map<std::string, ProductType> registered_;
    bool initialized_ = false;
    bool interactive_ = false;
    int initializeCalls_ = 0;
    int restoreRequests_ = 0;
    bool restoring_ = false;
    std::optional<Dialog> dialog_;
    uint64_t dialogSerial_ = 0;
    std::vector<std::string> requests_;
    std::filesystem::path file_;
    std::set<std::string> owned_;
    std::vector<Pending> pending_;
    uint64_t nextTransaction_ = 1;
};

}  // namespace sdk::purchasing
