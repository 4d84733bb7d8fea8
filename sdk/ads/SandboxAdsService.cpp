/*
 * Stands in for the mobile ads network inside one world: settings and a seeded random source
 * decide what each request gets, and a queue of timed calls delivers the answers. A load is
 * decided and logged at once in Decide, but its result reaches the caller only when Update runs
 * the queued call after the unit's latency. Full-screen ads share one slot, showing_, which
 * BeginShow fills and FinishShow empties, covering and uncovering the game with it. The service
 * keeps only weak references to the ad objects it hands out, so callers must hold on to them.
 */
#include "sdk/ads/SandboxAdsService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/ads/NetworkReachability.h"

namespace sdk::ads {

// The load path passes these names to Decide as the format of the request log, so changing one
// changes the recorded requests too. A value outside the enumerators gives "?".
const char* FormatName(FullScreenFormat f) {
    switch (f) {
        case FullScreenFormat::Interstitial:
            return "interstitial";
        case FullScreenFormat::Rewarded:
            return "rewarded";
        case FullScreenFormat::AppOpen:
            return "app_open";
    }
    return "?";
}

// Unspecified gives an empty string, and so does a value outside the enumerators.
const char* RatingName(MaxAdContentRating r) {
    switch (r) {
        case MaxAdContentRating::Unspecified:
            return "";
        case MaxAdContentRating::G:
            return "G";
        case MaxAdContentRating::PG:
            return "PG";
        case MaxAdContentRating::T:
            return "T";
        case MaxAdContentRating::MA:
            return "MA";
    }
    return "";
}

const char* ConsentStatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

// ---------------------------------------------------------------------------------------------
// The sandbox's ad objects. Each holds a weak reference to the service: once the world (and
// with it the service) is gone, they answer nothing.

class SandboxAdsService::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
  public:
    Banner(SandboxAdsService& s, std::string id, BannerSize size, AdPosition pos)
        : service_(&s), id_(std::move(id)), size_(size), position_(pos) {}

    void LoadAd(const AdRequest&) override {
        if (destroyed_ || !service_) return;
        // The outcome is fixed when the load is asked for, not when it is answered: going offline
        // during the latency does not turn a filled load into a failure.
        Outcome o = service_->Decide(size_ == BannerSize::MediumRectangle ? "mrec" : "banner", id_);
        // Only the newest load may answer. If load 1 is still pending when LoadAd runs again,
        // loadSerial_ becomes 2 and the call queued for load 1 returns without raising anything.
        uint64_t load = ++loadSerial_;
        std::weak_ptr<Banner> self = weak_from_this();
        service_->After(o.unit.latencySeconds, [self, load, o] {
            // The lock keeps the view alive while its handlers run, even if one of them drops the
            // caller's last reference.
            auto b = self.lock();
            if (!b || b->destroyed_ || b->loadSerial_ != load || !b->service_) return;
            // A failed reload leaves loaded_, visible_ and response_ as they were, so an ad loaded
            // earlier stays on screen.
            if (!o.filled) {
                b->OnBannerAdLoadFailed.Raise(o.error);
                return;
            }
            b->loaded_ = true;
            // A successful load makes the view visible even if Hide was called while the load was
            // pending.
            b->visible_ = true;
            // The state is complete before the events go out, so a handler of OnBannerAdLoaded can
            // already read the new response. The paid event follows in the same call, standing for
            // the impression.
            b->response_ = b->service_->MakeResponse(o.unit);
            b->OnBannerAdLoaded.Raise();
            b->OnAdPaid.Raise(AdValue{o.unit.valueMicros, "USD"});
        });
    }
    // A view without an ad (its load pending or failed) shows nothing, as on a phone.
    void Show() override {
        if (!destroyed_ && loaded_) visible_ = true;
    }
    void Hide() override { visible_ = false; }
    void Destroy() override {
        destroyed_ = true;
        visible_ = false;
    }
    ResponseInfo GetResponseInfo() const override { return response_; }

    bool onScreen() const { return !destroyed_ && visible_ && loaded_; }
    AdPresentation::Banner Describe() const { return {id_, size_, position_, loaded_}; }

  private:
    engine::Ref<SandboxAdsService> service_;
    std::string id_;
    BannerSize size_;
    AdPosition position_;
    ResponseInfo response_;
    // Number of the latest load; a queued answer carrying a lower number is dropped.
    uint64_t loadSerial_ = 0;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

class SandboxAdsService::Interstitial : public FullScreenAd,
                                        public std::enable_shared_from_this<Interstitial> {
  public:
    Interstitial(SandboxAdsService& s, FullScreenFormat f, std::string id, SandboxUnitSettings u,
                 ResponseInfo r)
        : service_(&s), format_(f), id_(std::move(id)), unit_(std::move(u)), response_(r) {}

    FullScreenFormat format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void(const Reward&)> onReward) override {
        if (!service_) return;
        // An ad shows at most once, and only while the slot is free. A refusal because another ad
        // is on screen leaves shown_ false, so this ad can still be shown later.
        if (!CanShowAd() || service_->showing_) {
            LoadAdError e{kErrorInternal,
                          shown_ ? "The ad has already been shown." : "Another ad is showing.",
                          "sandbox.ads"};
            // One full-screen ad at a time: the one on screen and its cover stay as they are.
            engine::Log::Warning("Ads sandbox: show of " + id_ + " refused: " + e.message);
            std::weak_ptr<Interstitial> self = weak_from_this();
            // The failure is queued rather than raised here, so the caller's handler does not run
            // inside its own call to Show.
            service_->After(0, [self, e] {
                if (auto a = self.lock()) a->OnAdFullScreenContentFailed.Raise(e);
            });
            return;
        }
        // Set before BeginShow so that CanShowAd is already false when the ad takes the slot.
        // BeginShow needs a shared_ptr, so the object must be owned by one, as LoadFullScreenAd
        // creates it.
        shown_ = true;
        service_->BeginShow(shared_from_this(), std::move(onReward));
    }
    void Destroy() override { destroyed_ = true; }
    ResponseInfo GetResponseInfo() const override { return response_; }

    const std::string& id() const { return id_; }
    const SandboxUnitSettings& unit() const { return unit_; }

  private:
    engine::Ref<SandboxAdsService> service_;
    FullScreenFormat format_;
    std::string id_;
    SandboxUnitSettings unit_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// Serves fixed sample assets whatever the unit; only the response information varies. The getters
// do not look at destroyed_, which keeps the assets readable after Destroy.
class SandboxAdsService::Native : public NativeAd {
  public:
    Native(SandboxAdsService& s, std::string id, ResponseInfo r)
        : service_(&s), id_(std::move(id)), response_(std::move(r)) {}
    std::string GetHeadlineText() const override { return "Brush & Smile"; }
    std::string GetBodyText() const override { return "A friendly sandbox advertisement."; }
    std::string GetCallToActionText() const override { return "Open"; }
    std::string GetAdvertiserText() const override { return "Sandbox Advertiser"; }
    std::string GetStore() const override { return "Sandbox Store"; }
    std::string GetPrice() const override { return "Free"; }
    std::string GetIconTexture() const override { return "ads/native_icon"; }
    std::string GetAdChoicesLogoTexture() const override { return "ads/adchoices"; }
    std::vector<std::string> GetImageTextures() const override { return {"ads/native_image"}; }
    double GetStarRating() const override { return 4.5; }
    void RegisterAssetObject(const std::string& asset, const std::string& path) override {
        if (!service_) return;
        auto& records = service_->nativeRegistrations_;
        // Trimming in blocks avoids shifting the whole vector on each new record: at twice
        // kRecordsKept the older half goes, so the newest kRecordsKept records are kept at that
        // point.
        if (records.size() >= 2 * kRecordsKept)
            records.erase(records.begin(), records.begin() + kRecordsKept);
        records.push_back({id_, asset, path});
    }
    void Destroy() override {
        // Counts an ad once however often Destroy is called, and skips the count when the service
        // is gone.
        if (!destroyed_ && service_) ++service_->nativeAdsDestroyed_;
        destroyed_ = true;
    }
    bool destroyed() const override { return destroyed_; }
    ResponseInfo GetResponseInfo() const override { return response_; }

  private:
    engine::Ref<SandboxAdsService> service_;
    std::string id_;
    ResponseInfo response_;
    bool destroyed_ = false;
};

// Unlike the banner and the overlay, a loader keeps no load number: overlapping LoadAd calls each
// get their own answer. Releasing the loader drops the answers still due.
class SandboxAdsService::Loader : public NativeAdLoader,
                                  public std::enable_shared_from_this<Loader> {
  public:
    Loader(SandboxAdsService& s, std::string id) : service_(&s), id_(std::move(id)) {}
    void LoadAd(const AdRequest&) override {
        if (!service_) return;
        Outcome o = service_->Decide("native", id_);
        std::weak_ptr<Loader> self = weak_from_this();
        service_->After(o.unit.latencySeconds, [self, o] {
            auto l = self.lock();
            if (!l || !l->service_) return;
            if (!o.filled) {
                l->OnAdFailedToLoad.Raise(o.error);
                return;
            }
            l->OnNativeAdLoaded.Raise(
                std::make_shared<Native>(*l->service_, l->id_, l->service_->MakeResponse(o.unit)));
        });
    }

  private:
    engine::Ref<SandboxAdsService> service_;
    std::string id_;
};

// Keeps visible_ true only while an ad is loaded and the overlay is not destroyed; isShowing and
// Presentation rely on that and test nothing else.
class SandboxAdsService::Overlay : public NativeOverlayAd,
                                   public std::enable_shared_from_this<Overlay> {
  public:
    Overlay(SandboxAdsService& s, std::string id) : service_(&s), id_(std::move(id)) {}
    void LoadAd(const AdRequest&) override {
        if (destroyed_ || !service_) return;
        Outcome o = service_->Decide("native_overlay", id_);
        // A later LoadAd raises the number, which silences the answer of an earlier one still
        // pending.
        uint64_t load = ++loadSerial_;
        std::weak_ptr<Overlay> self = weak_from_this();
        service_->After(o.unit.latencySeconds, [self, load, o] {
            auto a = self.lock();
            if (!a || a->destroyed_ || a->loadSerial_ != load || !a->service_) return;
            if (!o.filled) {
                a->OnAdFailedToLoad.Raise(o.error);
                return;
            }
            a->loaded_ = true;
            a->visible_ = true;
            a->OnAdLoaded.Raise();
        });
    }
    void Show() override { visible_ = loaded_ && !destroyed_; }
    void Hide() override { visible_ = false; }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
        visible_ = false;
    }
    bool isLoaded() const override { return loaded_; }
    bool isShowing() const override { return visible_; }
    const std::string& id() const { return id_; }

  private:
    engine::Ref<SandboxAdsService> service_;
    std::string id_;
    uint64_t loadSerial_ = 0;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

// ---------------------------------------------------------------------------------------------

SandboxAdsService::SandboxAdsService(engine::World& world) : world_(world) {
    // The settings must be in place before the world can call Update or a caller can request an
    // ad.
    Configure(SandboxAdsSettings::Load());
    world_.AddSystem(this);
    // The phone's foreground and background notices reach the service as they do on a phone.
    world_.Service<engine::Application>().appStateChanged.Add(
        engine::Handler<engine::AppState>::Fn(this, nullptr, [this](engine::AppState s) {
            NotifyAppState(s == engine::AppState::Foreground ? AppState::Foreground
                                                             : AppState::Background);
        }));
}

// The notice handler and the cover are registered under this object's address, and the world holds
// it as a system; all three are withdrawn here so that nothing calls into a destroyed service or
// leaves the game covered.
SandboxAdsService::~SandboxAdsService() {
    world_.Service<engine::Application>().appStateChanged.RemoveOwner(this);
    world_.Service<engine::Application>().Uncover(this);
    world_.RemoveSystem(this);
}

void SandboxAdsService::Configure(const SandboxAdsSettings& settings) {
    settings_ = settings;
    // Reseeding restarts the random sequence, so the same settings and the same order of requests
    // give the same fills.
    random_.Seed(settings_.seed);
    // A consent answered earlier counts as gathered even when it refused ads; it counts as
    // obtained only when it also allows them. Both flags are overwritten, so a consent gathered
    // since the last Configure is lost.
    consentGathered_ = settings_.consent.givenEarlier;
    consentObtained_ = settings_.consent.givenEarlier && settings_.consent.allowsAds;
}

int64_t SandboxAdsService::NowUs() const {
    return world_.Service<engine::Clock>().frameUs();
}

// Queues fn on the frame clock and never runs it directly. Seconds are rounded to whole
// microseconds and negative delays become zero: 0.25 gives 250000, -1 gives 0. Calls due at the
// same time run in the order they were queued, which the event order of a show depends on.
void SandboxAdsService::After(double seconds, std::function<void()> fn) {
    int64_t us = static_cast<int64_t>(std::llround(std::max(0.0, seconds) * 1e6));
    due_.At(NowUs() + us, std::move(fn));
}

void SandboxAdsService::Update() {
    int64_t now = NowUs();
    // Answers run before the watchdog looks at showing_, because one of them may close the ad or
    // start another.
    due_.RunDue(now, "Ads sandbox");
    // The watchdog: an ad on screen whose object is gone can never be closed; its cover is
    // released once it has been gone for kGoneAdSeconds.
    if (!showing_ || !showing_->ad.expired()) return;
    // The first frame that finds the object gone only notes the time; later frames measure the
    // wait from there.
    if (!showing_->goneSinceUs) showing_->goneSinceUs = now;
    if (now - *showing_->goneSinceUs < static_cast<int64_t>(kGoneAdSeconds * 1e6)) return;
    engine::Log::Warning("Ads sandbox: the ad on screen is gone; its cover is released");
    FinishShow(false);
}

void SandboxAdsService::Initialize(InitCallback done) {
    ++initializeCalls_;
    // Copied now, so a Configure call during the delay does not change this answer, and the queued
    // call needs nothing from the service.
    bool fails = settings_.initializationFails;
    auto adapters = settings_.adapters;
    After(settings_.initializationSeconds, [done = std::move(done), fails, adapters] {
        if (!done) return;
        if (fails) {
            done(nullptr);
            return;
        }
        InitializationStatus status;
        for (auto& [name, state] : adapters)
            status.adapterStatusMap[name] = AdapterStatus{state, "sandbox adapter", 0};
        done(&status);
    });
}

void SandboxAdsService::SetRequestConfiguration(const RequestConfiguration& config) {
    ++configCalls_;
    config_ = config;
}

// Logs the request, then settles it by the first rule that applies: an empty unit id, no network,
// then the random draw. Only the last case takes a number from random_, so invalid and offline
// requests do not shift the sequence for later ones.
SandboxAdsService::Outcome SandboxAdsService::Decide(const std::string& format,
                                                     const std::string& adUnitId) {
    bool online = NetworkReachability::IsOnline();
    if (requests_.size() >= 2 * kRecordsKept)
        requests_.erase(requests_.begin(), requests_.begin() + kRecordsKept);
    // Stores a copy of the configuration in force at this moment, so later changes to config_ do
    // not alter earlier records.
    requests_.push_back({format, adUnitId, config_, world_.time().timeUs / 1e6, online});
    Outcome o;
    o.unit = settings_.ForUnit(adUnitId);
    if (adUnitId.empty()) {
        o.error = {kErrorInvalidRequest, "Invalid request: missing ad unit id.", "sandbox.ads"};
    } else if (!online) {
        o.error = {kErrorNetwork, "Network error.", "sandbox.ads"};
    } else if (random_.Value() < o.unit.fillRate) {
        o.filled = true;
    } else {
        o.error = {o.unit.failureCode, o.unit.failureMessage, "sandbox.ads"};
    }
    return o;
}

ResponseInfo SandboxAdsService::MakeResponse(const SandboxUnitSettings& unit) {
    // A source's identifier is a stable 19-digit number made from its name, as a mediation
    // report lists it; its one instance is the source's default one.
    uint64_t hash = 14695981039346656037ull;
    // This is the 64-bit FNV-1a hash. Reading the characters as unsigned keeps bytes above 127
    // from being sign-extended, which would make the result depend on the platform's char type.
    for (unsigned char ch : unit.adSourceName) hash = (hash ^ ch) * 1099511628211ull;
    // The remainder is at most 8999999999999999999, so the sum lies between 1000000000000000000
    // and 9999999999999999999: always 19 digits, and within 64 bits.
    std::string id = std::to_string(1000000000000000000ull + hash % 9000000000000000000ull);
    return {engine::Str("sandbox-response-", nextResponse_++),
            {unit.adSourceName, "SandboxAdapter", id, unit.adSourceName + " (default)"}};
}

std::shared_ptr<BannerView> SandboxAdsService::CreateBannerView(const std::string& adUnitId,
                                                                BannerSize size,
                                                                AdPosition position) {
    auto b = std::make_shared<Banner>(*this, adUnitId, size, position);
    // Entries of released views are cleared out only when a new view is made; Presentation
    // therefore has to skip expired ones itself.
    std::erase_if(banners_, [](const std::weak_ptr<Banner>& w) { return w.expired(); });
    banners_.push_back(b);
    return b;
}

void SandboxAdsService::LoadFullScreenAd(FullScreenFormat format, const std::string& adUnitId,
                                         const AdRequest&, FullScreenLoadCallback done) {
    Outcome o = Decide(FormatName(format), adUnitId);
    engine::Ref<SandboxAdsService> self(this);
    After(o.unit.latencySeconds, [self, format, adUnitId, o, done = std::move(done)] {
        if (!done || !self) return;
        if (!o.filled) {
            // The error lives inside the queued call, so the pointer is valid only while done
            // runs; a caller that needs it later must copy it.
            done(nullptr, &o.error);
            return;
        }
        auto ad = std::make_shared<Interstitial>(*self.get(), format, adUnitId, o.unit,
                                                 self->MakeResponse(o.unit));
        // After done returns, nothing here holds the ad. A caller that does not keep the pointer
        // loses it.
        done(ad, nullptr);
    });
}

std::shared_ptr<NativeAdLoader> SandboxAdsService::CreateNativeAdLoader(
    const std::string& adUnitId) {
    return std::make_shared<Loader>(*this, adUnitId);
}

std::shared_ptr<NativeOverlayAd> SandboxAdsService::CreateNativeOverlayAd(
    const std::string& adUnitId) {
    auto overlay = std::make_shared<Overlay>(*this, adUnitId);
    std::erase_if(overlays_, [](const std::weak_ptr<Overlay>& w) { return w.expired(); });
    overlays_.push_back(overlay);
    return overlay;
}

bool SandboxAdsService::CanRequestAds() const {
    return !settings_.consent.required || consentObtained_;
}

// Required means the consent was gathered without permission for ads; before any gathering the
// status is Unknown. When the settings ask for no consent, the flags do not matter.
ConsentStatus SandboxAdsService::GetConsentStatus() const {
    if (!settings_.consent.required) return ConsentStatus::NotRequired;
    if (consentObtained_) return ConsentStatus::Obtained;
    return consentGathered_ ? ConsentStatus::Required : ConsentStatus::Unknown;
}

void SandboxAdsService::GatherConsent(std::function<void(std::optional<std::string>)> done) {
    engine::Ref<SandboxAdsService> self(this);
    After(settings_.consent.formSeconds, [self, done = std::move(done)] {
        if (!self) return;
        std::optional<std::string> error;
        // Checked when the form time is over, not when gathering starts, so it is the connection
        // at that later moment that counts. A network failure takes precedence over the configured
        // error, and either one leaves the consent flags untouched.
        if (!NetworkReachability::IsOnline())
            error = "Consent information could not be updated: network unavailable.";
        else if (!self->settings_.consent.error.empty())
            error = self->settings_.consent.error;
        if (!error) {
            self->consentGathered_ = true;
            // Consent once obtained stays: gathering again with allowsAds off does not withdraw
            // it.
            if (self->settings_.consent.required)
                self->consentObtained_ =
                    self->consentObtained_ || self->settings_.consent.allowsAds;
        }
        if (done) done(error);
    });
}

void SandboxAdsService::BeginShow(const std::shared_ptr<Interstitial>& ad,
                                  std::function<void(const Reward&)> onReward) {
    uint64_t serial = nextShowSerial_++;
    int64_t closeUs = static_cast<int64_t>(std::llround(ad->unit().closeAfterSeconds * 1e6));
    // The slot holds the ad weakly, so showing does not keep it alive; Update deals with an ad
    // released while on screen.
    showing_ = Showing{ad, std::move(onReward), NowUs() + closeUs, serial, std::nullopt};
    // The ad covers the game as another screen: the game is paused until it closes.
    world_.Service<engine::Application>().Cover(this);
    std::weak_ptr<Interstitial> weak = ad;
    int64_t value = ad->unit().valueMicros;
    // Queued before any closing can be, so opened and paid come ahead of the reward and closed
    // even when the ad is closed in the same frame.
    After(0, [weak, value] {
        if (auto a = weak.lock()) {
            a->OnAdFullScreenContentOpened.Raise();
            a->OnAdPaid.Raise(AdValue{value, "USD"});
        }
    });
    engine::Ref<SandboxAdsService> self(this);
    After(ad->unit().closeAfterSeconds, [self, serial] {
        // The serial ties the timer to its own show. If an ad opened at 10 s with 5 s to run is
        // closed at 12 s and another opens at 13 s, the first timer fires at 15 s, finds a
        // different serial and leaves the second ad alone.
        if (self && self->autoClose_ && self->showing_ && self->showing_->serial == serial)
            self->FinishShow(true);
    });
}

// Requires showing_ to be set; the callers check it first. The slot is emptied and the cover
// lifted before the ad is looked up, so the game resumes even when the ad object is gone.
void SandboxAdsService::FinishShow(bool watchedToEnd) {
    Showing s = std::move(*showing_);
    showing_.reset();
    world_.Service<engine::Application>().Uncover(this);
    auto ad = s.ad.lock();
    if (!ad) return;
    // Tested before onReward is moved into the queued call, which would leave it unspecified here.
    bool reward = watchedToEnd && ad->format() == FullScreenFormat::Rewarded && s.onReward;
    std::weak_ptr<Interstitial> weak = ad;
    After(0, [weak, reward, onReward = std::move(s.onReward)] {
        auto a = weak.lock();
        if (!a) return;
        // The reward comes before closed, so a handler of closed can already see what was earned.
        // If the ad is released before this call runs, neither is delivered.
        if (reward) onReward(Reward{"unlock", 1});
        a->OnAdFullScreenContentClosed.Raise();
    });
}

bool SandboxAdsService::CloseFullScreenAd() {
    if (!showing_) return false;
    // With closableAtUs at 15 s, closing at 12 s counts as unwatched and earns no reward, while
    // closing at 15 s or later does for a rewarded ad. Returns false only when no ad holds the
    // slot.
    FinishShow(NowUs() >= showing_->closableAtUs);
    return true;
}

AdPresentation SandboxAdsService::Presentation() const {
    AdPresentation p;
    if (showing_) {
        if (auto ad = showing_->ad.lock()) {
            // The same clock and limit as in CloseFullScreenAd, so canClose turns true exactly
            // when closing counts as watched to the end. With 1500000 microseconds to go, left is
            // 1.5.
            double left = std::max<int64_t>(0, showing_->closableAtUs - NowUs()) / 1e6;
            p.fullScreen = AdPresentation::FullScreen{ad->format(), ad->id(), left, left <= 0};
        }
    }
    for (auto& w : banners_)
        if (auto b = w.lock(); b && b->onScreen()) p.banners.push_back(b->Describe());
    // There is room for one overlay: when several are showing, the one created last overwrites the
    // others.
    for (auto& w : overlays_)
        if (auto o = w.lock(); o && o->isShowing())
            p.nativeOverlay =
                AdPresentation::NativeOverlay{o->id(), "Brush & Smile", "ads/native_icon"};
    return p;
}

}  // namespace sdk::ads
