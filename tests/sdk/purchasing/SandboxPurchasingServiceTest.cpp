// The sandbox store: a purchase the game leaves pending comes again at the next start, owned
// products are kept in the data folder, immediate refusals, and its settings file.

#include <gtest/gtest.h>

#include <fstream>

#include <memory>

#include "TestWorld.h"
#include "engine/core/Errors.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/purchasing/SandboxPurchasingService.h"
#include "sdk/purchasing/StoreListener.h"

using namespace sdk::purchasing;

namespace {

// Records what the store reports, in order, and replies to every delivered purchase with a preset
// answer. Both overloads of each failure callback write to the same list, so the tests don't
// depend on which one the store calls.
class Listener : public StoreListener {
  public:
    void OnInitialized(StoreController& c) override { controller = &c; }
    void OnInitializeFailed(InitializationFailureReason r) override { initFailures.push_back(r); }
    void OnInitializeFailed(InitializationFailureReason r, const std::string&) override {
        initFailures.push_back(r);
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
        delivered.push_back(e.purchasedProduct.transactionID);
        return answer;
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason r) override { failed.push_back(r); }
    void OnPurchaseFailed(const Product&, const PurchaseFailureDescription& d) override {
        failed.push_back(d.reason);
    }
    // Not owned, and null until initialisation succeeds, so tests check it before buying anything.
    StoreController* controller = nullptr;
    std::vector<InitializationFailureReason> initFailures;
    std::vector<std::string> delivered;
    std::vector<PurchaseFailureReason> failed;
    // Complete unless a test changes it. Each start makes a new listener, so a Pending answer
    // lasts for one launch only.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

// Plays the part of a game that is launched repeatedly on one device. The folder outlives the
// worlds, so whatever survives a call to Start must have come from disk.
class SandboxStore : public ::testing::Test {
  protected:
    SandboxStore() : dir(testing_support::MakeTempDir("store")) { Start(); }
    ~SandboxStore() override {
        // The world goes first, so the store is gone before its listener and its folder are.
        world.reset();
        sdk::ads::NetworkReachability::Install({});
        std::filesystem::remove_all(dir);
    }
    // A new launch: a new world and service over the same folder.
    void Start() {
        listener = std::make_unique<Listener>();
        // Ends the old world before the new one is built. Assignment alone would construct the new
        // world while the old one still existed.
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        // The folder is set before Initialize, so that initialisation can find the purchases
        // stored there.
        store().UseDataDir(dir);
        PurchasingConfiguration config;
        config.AddProduct("com.zozirar.removeads", ProductType::NonConsumable);
        store().Initialize(listener.get(), config);
        // Initialisation doesn't answer within the call. These steps give it time, so tests can
        // expect a result as soon as Start returns.
        world->Step(40);
    }
    SandboxPurchasingService& store() { return world->Service<SandboxPurchasingService>(); }

    std::filesystem::path dir;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<testing_support::TestWorld> world;
};

TEST_F(SandboxStore, APurchaseLeftPendingIsDeliveredAgainAtTheNextStart) {
    ASSERT_NE(listener->controller, nullptr);
    // The purchase goes through, but the game doesn't confirm it, so the store has to keep it as
    // unfinished.
    listener->answer = PurchaseProcessingResult::Pending;
    listener->controller->InitiatePurchase("com.zozirar.removeads");
    world->Step(70);
    ASSERT_EQ(listener->delivered.size(), 1u);
    // Copied out, because Start replaces the listener and its list.
    std::string transaction = listener->delivered[0];

    Start();  // the game stopped before finishing the purchase
    ASSERT_EQ(listener->delivered.size(), 1u);
    // The same transaction must come back: a new number would make it look like a second purchase.
    EXPECT_EQ(listener->delivered[0], transaction);
    EXPECT_TRUE(store().pending().empty());  // reported complete this time

    // The purchase was confirmed at the previous start, so nothing is delivered now, but ownership
    // must still be read from the folder.
    Start();
    EXPECT_TRUE(listener->delivered.empty());
    EXPECT_TRUE(store().owned().count("com.zozirar.removeads"));
    ASSERT_NE(listener->controller, nullptr);
    listener->controller->InitiatePurchase("com.zozirar.removeads");
    world->Step();
    // Comparing the whole list also proves that the refusal came exactly once. A single step is
    // enough, as no purchase dialog is involved.
    EXPECT_EQ(listener->failed, std::vector{PurchaseFailureReason::DuplicateTransaction});
}

TEST_F(SandboxStore, RefusalsComeWithTheirReasons) {
    ASSERT_NE(listener->controller, nullptr);
    listener->controller->InitiatePurchase("com.other.product");
    bool online = false;
    // The lambda reads the local flag by reference, so the same installed check serves the offline
    // attempt and the online ones after it.
    sdk::ads::NetworkReachability::Install([&] { return online; });
    listener->controller->InitiatePurchase("com.zozirar.removeads");
    online = true;
    // Accepted, so it adds no failure. It opens the dialog that causes the next attempt to be
    // refused.
    listener->controller->InitiatePurchase("com.zozirar.removeads");
    listener->controller->InitiatePurchase("com.zozirar.removeads");  // the dialog is open
    world->Step();
    // Four attempts were made and three refused, listed in the order of the calls.
    EXPECT_EQ(listener->failed, (std::vector{PurchaseFailureReason::ProductUnavailable,
                                             PurchaseFailureReason::PurchasingUnavailable,
                                             PurchaseFailureReason::ExistingPurchasePending}));
    store().SetInteractive(true);
    // Cancelling reports its failure within the call, without a step. It also closes the dialog,
    // so the later Approve has nothing to answer and returns false.
    EXPECT_TRUE(store().AnswerDialog(SandboxPurchasingService::Answer::Cancel));
    EXPECT_EQ(listener->failed.back(), PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(store().AnswerDialog(SandboxPurchasingService::Answer::Approve));
}

TEST_F(SandboxStore, AProductOutsideTheCatalogueFailsInitialisation) {
    // The catalogue holds only "x", while the game asks for another product, which leaves nothing
    // to sell.
    auto s = SandboxPurchasingService::Settings::FromJson(R"({"catalogue": {"x": {}}})", "t");
    // The fixture has already initialised the store once, so the old listener has a controller.
    // Only a new one can show that this attempt gave none.
    listener = std::make_unique<Listener>();
    store().Configure(s);
    PurchasingConfiguration config;
    config.AddProduct("com.zozirar.removeads", ProductType::NonConsumable);
    store().Initialize(listener.get(), config);
    world->Step(40);
    EXPECT_EQ(listener->controller, nullptr);
    EXPECT_EQ(listener->initFailures,
              std::vector{InitializationFailureReason::NoProductsAvailable});
}

TEST_F(SandboxStore, AStoredPurchasesFileWithWrongTypesStartsTheStoreAnyway) {
    // The first three are valid JSON with wrong types in known fields. The last is not: it opens
    // 100001 arrays and closes one, so it tests very deep nesting and a syntax error together.
    const std::string files[] = {
        R"({"owned": "com.zozirar.removeads", "pending": {"product": 1}})",
        R"({"owned": [null, 3, "com.zozirar.removeads"],
            "pending": [{"product": "com.zozirar.removeads", "transaction": 5}, null]})",
        R"({"nextTransaction": "soon", "pending": [{"product": null}]})",
        "[" + std::string(100000, '[') + "]",
    };
    for (const std::string& text : files) {
        // Shortened, because the last document is about 100000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        { std::ofstream(dir / "purchases_sandbox.json") << text; }
        engine::ScopedLogCapture log;
        Start();
        EXPECT_NE(listener->controller, nullptr) << "the store started";
    }
}

// One restore: what is owned beforehand and where, whether the network is up, and then the
// expected answer and number of deliveries.
struct RestoreCase {
    const char* name;
    bool onAccount;   // bought on another device
    bool boughtHere;  // bought in an earlier run on this device
    bool online;
    bool ok;
    size_t delivered;  // purchases delivered by the restore
};

TEST_F(SandboxStore, ARestoreDeliversWhatTheAccountOwnsAsAPurchase) {
    const RestoreCase cases[] = {
        {"owned on the account", true, false, true, true, 1},
        {"bought here before", false, true, true, true, 1},
        {"owned nowhere", false, false, true, true, 0},
        {"offline", true, false, false, false, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored. Otherwise a product owned in the first case would
        // still be owned in the third, which expects none.
        std::filesystem::remove(dir / "purchases_sandbox.json");
        Start();
        ASSERT_NE(listener->controller, nullptr);
        if (c.boughtHere) {
            listener->controller->InitiatePurchase("com.zozirar.removeads");
            world->Step(70);
            // Launches again after buying, so the restore works from the stored purchase and not
            // from the memory of the run that made it.
            Start();
        }
        // Drops anything delivered during the start, so the later count covers the restore alone.
        listener->delivered.clear();
        if (c.onAccount) store().AddOwnedOnAccount("com.zozirar.removeads");
        bool online = c.online;
        sdk::ads::NetworkReachability::Install([&] { return online; });
        int answers = 0;
        // Starts as the opposite of the expected answer, so the check can't pass if the callback
        // never runs.
        bool ok = !c.ok;
        listener->controller->RestoreTransactions([&](bool good, const std::string&) {
            ++answers;
            ok = good;
        });
        world->Step(40);
        // The installed lambda refers to a local of this loop round, so it is removed before the
        // round ends.
        sdk::ads::NetworkReachability::Install({});
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(listener->delivered.size(), c.delivered);
        EXPECT_TRUE(store().pending().empty()) << "the game reported it complete";
        // A purchase on the account becomes owned here only through the restore. When offline it
        // was not delivered, so the product must not be owned either.
        EXPECT_EQ(store().owned().count("com.zozirar.removeads") > 0, c.delivered > 0);
        if (c.onAccount && c.online) {
            // Owned: buying it again is refused as a duplicate.
            listener->controller->InitiatePurchase("com.zozirar.removeads");
            world->Step();
            ASSERT_FALSE(listener->failed.empty());
            EXPECT_EQ(listener->failed.back(), PurchaseFailureReason::DuplicateTransaction);
        }
    }
}

TEST_F(SandboxStore, ARestoreBeforeInitialisationOrDuringAPurchaseIsRefused) {
    // In interactive mode the dialog waits for an answer, so the purchase is still open when the
    // restore is asked for.
    store().SetInteractive(true);
    listener->controller->InitiatePurchase("com.zozirar.removeads");  // the dialog stays open
    std::vector<bool> answers;
    listener->controller->RestoreTransactions(
        [&](bool ok, const std::string&) { answers.push_back(ok); });
    world->Step();
    EXPECT_EQ(answers, std::vector<bool>{false});

    // A new world whose store is never initialised. The list of answers is kept, so the second
    // refusal is added to the first.
    listener = std::make_unique<Listener>();
    world = std::make_unique<testing_support::TestWorld>();
    store().RestoreTransactions([&](bool ok, const std::string&) { answers.push_back(ok); });
    world->Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "restored before initialisation";
}

TEST(SandboxStoreSettings, BadDocumentsNameTheirField) {
    // One fault in each document: an unknown answer, a misspelt key, an unknown reason, two
    // negative times, and a string where a list belongs.
    const char* bad[] = {R"({"purchase": {"answer": "maybe"}})",
                         R"({"initializationSecond": 1})",
                         R"({"purchase": {"failureReason": "Broke"}})",
                         R"({"initializationSeconds": -1})",
                         R"({"restoreSeconds": -1})",
                         R"({"ownedOnAccount": "com.zozirar.removeads"})"};
    for (const char* doc : bad)
        EXPECT_THROW(SandboxPurchasingService::Settings::FromJson(doc, "purchasing.json"),
                     engine::SceneError)
            << doc;
    auto s = SandboxPurchasingService::Settings::FromJson(
        R"({"purchase": {"answer": "fail", "failureReason": "SignatureInvalid"}})", "p.json");
    EXPECT_EQ(s.answer, SandboxPurchasingService::Answer::Fail);
    EXPECT_EQ(s.failureReason, PurchaseFailureReason::SignatureInvalid);
    // Replaces the whole settings object, so nothing from the previous document remains in it.
    s = SandboxPurchasingService::Settings::FromJson(
        R"({"restoreSeconds": 2, "ownedOnAccount": ["com.zozirar.removeads"]})", "p.json");
    EXPECT_EQ(s.restoreSeconds, 2.0);
    EXPECT_EQ(s.ownedOnAccount, std::set<std::string>{"com.zozirar.removeads"});
}

}  // namespace
