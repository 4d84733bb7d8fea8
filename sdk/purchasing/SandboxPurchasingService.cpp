/*
 * Plays an app store on game time for one listener. Initialize, InitiatePurchase and
 * RestoreTransactions check and schedule; their answers run later from Update through due_, except
 * that in interactive mode a purchase waits for AnswerDialog. Approved and restored purchases
 * follow the same steps: a record in pending_ (and in owned_ unless consumable), Save, then
 * Deliver, which drops the pending record once the listener reports Complete. Buying and restoring
 * need a successful initialisation, which fills registered_.
 */
#include "sdk/purchasing/SandboxPurchasingService.h"

#include "sdk/SandboxSettingsFile.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/analytics/SandboxFiles.h"
#include "sdk/purchasing/StoreListener.h"

namespace sdk::purchasing {

using nlohmann::json;

namespace {

constexpr const char* kFileName = "purchases_sandbox.json";

// Finds the enumerator whose name equals the text under key, trying the values 0 to count - 1; def
// stands when the key is absent. The enum must number its values from 0 without gaps, and count
// must grow with it, or a new last value is never recognised.
template <class E>
E ReadEnum(const engine::Settings& s, std::string_view key, E def, const char* (*name)(E),
           int count) {
    std::string text;
    if (!s.Get(key, text)) return def;
    for (int i = 0; i < count; ++i)
        if (text == name(static_cast<E>(i))) return static_cast<E>(i);
    s.Fail("not a known reason: " + text, key);
}

}  // namespace

SandboxPurchasingService::Settings SandboxPurchasingService::Settings::FromJson(
    std::string_view text, const std::string& file) {
    sdk::SandboxSettingsFile file_(text, file);
    const engine::Settings& s = file_.root();
    Settings out;
    s.Get("initializationSeconds", out.initializationSeconds);
    s.Get("initializationFails", out.initializationFails);
    out.initializationFailureReason =
        ReadEnum(s, "initializationFailureReason", out.initializationFailureReason,
                 &InitializationFailureReasonName, 3);
    if (auto catalogue = SandboxSettingsFile::Object(s, "catalogue")) {
        const engine::Settings& c = *catalogue;
        // A catalogue in the file replaces the built-in one instead of adding to it, so an empty
        // object leaves nothing for sale. An entry without title or price keeps the CatalogueEntry
        // defaults.
        out.catalogue.clear();
        for (auto& [id, value] : c.raw().items()) {
            engine::Settings e = c.Child(id);
            SandboxSettingsFile::RequireObject(e);
            CatalogueEntry entry;
            e.Get("title", entry.title);
            e.Get("price", entry.price);
            SandboxSettingsFile::RejectUnread(e);
            out.catalogue[id] = entry;
        }
    }
    if (auto purchase = SandboxSettingsFile::Object(s, "purchase")) {
        const engine::Settings& p = *purchase;
        std::string answer;
        if (p.Get("answer", answer)) {
            if (answer == "approve")
                out.answer = Answer::Approve;
            else if (answer == "cancel")
                out.answer = Answer::Cancel;
            else if (answer == "fail")
                out.answer = Answer::Fail;
            else
                p.Fail("must be \"approve\", \"cancel\" or \"fail\"", "answer");
        }
        p.Get("seconds", out.purchaseSeconds);
        out.failureReason =
            ReadEnum(p, "failureReason", out.failureReason, &PurchaseFailureReasonName, 8);
        // Comes after the last read of this section, because a key counts as known only once it
        // has been read.
        SandboxSettingsFile::RejectUnread(p);
    }
    s.Get("restoreSeconds", out.restoreSeconds);
    std::vector<std::string> account;
    if (s.Get("ownedOnAccount", account)) out.ownedOnAccount = {account.begin(), account.end()};
    sdk::SandboxSettingsFile::NonNegative(s, "initializationSeconds", out.initializationSeconds);
    sdk::SandboxSettingsFile::NonNegative(s, "restoreSeconds", out.restoreSeconds);
    sdk::SandboxSettingsFile::NonNegative(s, "purchase/seconds", out.purchaseSeconds);
    SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxPurchasingService::Settings SandboxPurchasingService::Settings::Load() {
    return sdk::LoadSandboxSettings<SandboxPurchasingService::Settings>(
        "purchasing_sandbox.json", "Purchasing sandbox settings", engine::LogLevel::Info);
}

SandboxPurchasingService::SandboxPurchasingService(engine::World& world) : world_(world) {
    settings_ = Settings::Load();
    UseDataDir(analytics::SandboxFiles::DataDir());
    world_.AddSystem(this);
}

SandboxPurchasingService::~SandboxPurchasingService() {
    world_.RemoveSystem(this);
}

// Forgets what is in memory before reading, since Load only adds to owned_ and pending_. A folder
// without a purchases file thus gives an empty store whose numbering starts at 1.
void SandboxPurchasingService::UseDataDir(const std::filesystem::path& dir) {
    file_ = dir.empty() ? std::filesystem::path() : dir / kFileName;
    owned_.clear();
    pending_.clear();
    nextTransaction_ = 1;
    Load();
}

void SandboxPurchasingService::Load() {
    if (file_.empty()) return;
    auto text = engine::Assets::ReadText(file_);
    if (!text) return;  // nothing bought yet
    // Bad text does not throw here: nesting that is too deep becomes null, a syntax error gives a
    // discarded value, and both end in the check below.
    json doc =
        engine::JsonText::TooDeep(*text) ? json(nullptr) : json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Purchasing sandbox: unreadable " + file_.string() +
                           "; starting with no purchases");
        return;
    }
    auto list = [&](const char* key) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_array() ? *it : json::array();
    };
    for (const auto& id : list("owned"))
        if (id.is_string()) owned_.insert(id.get<std::string>());
    // An entry without a product string is skipped, while one without a transaction string is kept
    // with an empty ID, so the purchase can still be delivered.
    for (const auto& p : list("pending")) {
        if (!p.is_object() || !p.value("product", json()).is_string()) continue;
        json transaction = p.value("transaction", json());
        pending_.push_back({p["product"].get<std::string>(),
                            transaction.is_string() ? transaction.get<std::string>() : ""});
    }
    if (doc.value("nextTransaction", json()).is_number_unsigned())
        nextTransaction_ = doc["nextTransaction"].get<uint64_t>();
}

void SandboxPurchasingService::Save() const {
    if (file_.empty()) return;
    json doc = {{"owned", json::array()},
                {"pending", json::array()},
                {"nextTransaction", nextTransaction_}};
    for (const auto& id : owned_) doc["owned"].push_back(id);
    for (const auto& p : pending_)
        doc["pending"].push_back({{"product", p.productId}, {"transaction", p.transactionID}});
    // What was bought is money: on the disk before the purchase goes on.
    analytics::SandboxFiles::WriteDurably(file_, doc.dump(2) + "\n");
}

void SandboxPurchasingService::After(double seconds, std::function<void()> fn) {
    int64_t us = static_cast<int64_t>(std::llround(std::max(0.0, seconds) * 1e6));
    due_.At(world_.time().timeUs + us, std::move(fn));
}

void SandboxPurchasingService::Update() {
    int64_t now = world_.time().timeUs;
    due_.RunDue(now, "Purchasing sandbox");
}

void SandboxPurchasingService::Initialize(StoreListener* listener,
                                          const PurchasingConfiguration& config) {
    ++initializeCalls_;
    // One listener at a time: a second call replaces the first, and an answer already scheduled
    // goes to whoever is set when it falls due.
    listener_ = listener;
    After(settings_.initializationSeconds,
          [this, asked = config.products] { FinishInitialize(asked); });
}

void SandboxPurchasingService::Forget(StoreListener* listener) {
    // A late call from a replaced listener must not silence the current one.
    if (listener_ == listener) listener_ = nullptr;
}

void SandboxPurchasingService::FinishInitialize(std::vector<ProductDefinition> asked) {
    if (!listener_) return;
    if (settings_.initializationFails) {
        auto reason = settings_.initializationFailureReason;
        listener_->OnInitializeFailed(reason,
                                      engine::Str("Sandbox store: initialisation failed (",
                                                  InitializationFailureReasonName(reason), ")"));
        return;
    }
    registered_.clear();
    // Keeps the products both sides know, with the type the game gave. Asked for A and B with only
    // A in the catalogue, the store registers A, and a purchase of B is later refused as
    // ProductUnavailable.
    for (const auto& p : asked)
        if (settings_.catalogue.count(p.id)) registered_[p.id] = p.type;
    if (registered_.empty()) {
        listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                      "Sandbox store: none of the products is sold");
        return;
    }
    initialized_ = true;
    listener_->OnInitialized(*this);
    // Purchases the game had not finished handling come again.
    std::vector<Pending> again;
    // Copied first, because Deliver can erase from pending_ while the loop runs. Purchases of
    // products not registered this time stay pending for a later initialisation.
    for (const auto& p : pending_)
        if (registered_.count(p.productId)) again.push_back(p);
    for (const auto& p : again) Deliver(p);
}

Product SandboxPurchasingService::MakeProduct(const std::string& id) const {
    Product p;
    p.definition.id = id;
    auto it = registered_.find(id);
    p.definition.type = it == registered_.end() ? ProductType::Consumable : it->second;
    p.availableToPurchase = it != registered_.end();
    p.hasReceipt = owned_.count(id) > 0;
    for (const auto& pend : pending_)
        if (pend.productId == id) p.transactionID = pend.transactionID;
    return p;
}

std::vector<Product> SandboxPurchasingService::products() const {
    std::vector<Product> out;
    for (const auto& [id, type] : registered_) out.push_back(MakeProduct(id));
    return out;
}

void SandboxPurchasingService::Refuse(const std::string& productId, PurchaseFailureReason reason) {
    // Queued even with no delay, so the listener is called from Update and not in the middle of
    // InitiatePurchase. A listener forgotten in the meantime hears nothing.
    After(0, [this, productId, reason] {
        if (listener_) listener_->OnPurchaseFailed(MakeProduct(productId), reason);
    });
}

// The order of the checks decides which reason is reported: offline with a dialog open gives
// ExistingPurchasePending, not PurchasingUnavailable. Refused requests are recorded in requests_
// too.
void SandboxPurchasingService::InitiatePurchase(const std::string& productId) {
    requests_.push_back(productId);
    if (!initialized_) return Refuse(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (dialog_ || restoring_)
        return Refuse(productId, PurchaseFailureReason::ExistingPurchasePending);
    auto reg = registered_.find(productId);
    if (reg == registered_.end())
        return Refuse(productId, PurchaseFailureReason::ProductUnavailable);
    if (reg->second != ProductType::Consumable && OwnedAnywhere(productId))
        return Refuse(productId, PurchaseFailureReason::DuplicateTransaction);
    if (!ads::NetworkReachability::IsOnline())
        return Refuse(productId, PurchaseFailureReason::PurchasingUnavailable);
    const CatalogueEntry& entry = settings_.catalogue.at(productId);
    dialog_ = Dialog{productId, entry.title, entry.price};
    // The serial ties the timed answer to this dialog. If dialog 1 is answered by hand and dialog
    // 2 opens before the timer fires, the timer brings serial 1, finds 2 and does nothing. The
    // configured answer is read when the timer fires, so a Configure during the wait still counts.
    uint64_t serial = ++dialogSerial_;
    if (!interactive_)
        After(settings_.purchaseSeconds, [this, serial] { Finish(settings_.answer, serial); });
}

bool SandboxPurchasingService::AnswerDialog(Answer answer) {
    if (!dialog_) return false;
    Finish(answer, dialogSerial_);
    return true;
}

void SandboxPurchasingService::Finish(Answer answer, uint64_t serial) {
    if (!dialog_ || serial != dialogSerial_) return;
    // The ID is copied and the dialog closed before the listener hears anything, so that it can
    // start another purchase from its callback without being refused as pending.
    std::string id = dialog_->productId;
    dialog_.reset();
    if (answer != Answer::Approve) {
        PurchaseFailureDescription d;
        d.productId = id;
        d.reason = answer == Answer::Cancel ? PurchaseFailureReason::UserCancelled
                                            : settings_.failureReason;
        d.message = answer == Answer::Cancel
                        ? "The player cancelled the purchase."
                        : engine::Str("The store refused the purchase (",
                                      PurchaseFailureReasonName(d.reason), ")");
        if (listener_) listener_->OnPurchaseFailed(MakeProduct(id), d);
        return;
    }
    // Restores draw on the same counter, and it is saved with the purchases so that a restart goes
    // on counting: at 7, this purchase becomes sandbox-transaction-7 and Save writes 8.
    Pending p{id, engine::Str("sandbox-transaction-", nextTransaction_++)};
    if (registered_[id] != ProductType::Consumable) owned_.insert(id);
    pending_.push_back(p);
    Save();  // bought: kept even if the game stops before it has handled the purchase
    Deliver(p);
}

void SandboxPurchasingService::Deliver(const Pending& p) {
    if (!listener_) return;
    PurchaseEvent e{MakeProduct(p.productId)};
    // MakeProduct picks the last pending ID of the product, which may belong to another purchase;
    // setting this one's own ID makes Complete confirm the right record.
    e.purchasedProduct.transactionID = p.transactionID;
    // On Pending the record stays: the game confirms it later through ConfirmPendingPurchase, or
    // gets it again after the next successful initialisation that registers the product.
    if (listener_->ProcessPurchase(e) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(e.purchasedProduct);
}

bool SandboxPurchasingService::OwnedAnywhere(const std::string& productId) const {
    return owned_.count(productId) > 0 || settings_.ownedOnAccount.count(productId) > 0;
}

void SandboxPurchasingService::RestoreTransactions(RestoreDone done) {
    ++restoreRequests_;
    const char* refused = !initialized_                           ? "the store is not initialised"
                          : dialog_ || restoring_                 ? "a purchase is open"
                          : !ads::NetworkReachability::IsOnline() ? "no connection"
                                                                  : nullptr;
    if (refused) {
        After(0, [done, why = std::string(refused)] {
            if (done) done(false, why);
        });
        return;
    }
    restoring_ = true;
    After(settings_.restoreSeconds, [this, done] { FinishRestore(done); });
}

void SandboxPurchasingService::FinishRestore(RestoreDone done) {
    // Cleared first, so that the listener or done can start a purchase from its callback.
    restoring_ = false;
    std::vector<Pending> again;
    for (const auto& [id, type] : registered_) {
        if (type == ProductType::Consumable || !OwnedAnywhere(id)) continue;
        owned_.insert(id);
        Pending p{id, engine::Str("sandbox-restore-", nextTransaction_++)};
        pending_.push_back(p);
        again.push_back(p);
    }
    // One write covers the whole batch and comes before the first delivery. The deliveries use the
    // copies, because Deliver can erase from pending_.
    if (!again.empty()) Save();
    for (const auto& p : again) Deliver(p);
    if (done) done(true, "");
}

// Matches by product and transaction, so of two pending purchases of one product only the given
// one goes; an empty transaction ID drops them both. Ownership is untouched, and a call that
// matches nothing writes no file.
void SandboxPurchasingService::ConfirmPendingPurchase(const Product& product) {
    auto before = pending_.size();
    std::erase_if(pending_, [&](const Pending& p) {
        return p.productId == product.definition.id &&
               (product.transactionID.empty() || p.transactionID == product.transactionID);
    });
    if (pending_.size() != before) Save();
}

}  // namespace sdk::purchasing
