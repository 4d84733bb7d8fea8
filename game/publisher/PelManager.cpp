/*
 * Builds the one persistent plug-in manager from a template and drives the PelSDK facade with its
 * settings. Create instantiates the object, records it in the static mc_this and runs Initialise,
 * which registers networks, makes notifiers, passes banner options and subscribes to pause notices
 * until OnDestroy. The link operations share the static m_adUnitData that Initialise fills, so
 * they do nothing before a successful PelSDK::Init.
 */
#include "game/publisher/PelManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/publisher/AdUnitData.h"
#include "game/publisher/NotifierBanner.h"
#include "game/publisher/NotifierInterstitial.h"
#include "game/publisher/NotifierReward.h"
#include "game/ui/LinkNotice.h"
#include "game/ui/ParentGate.h"

namespace game::publisher {

// Defined here rather than in the header because the unique_ptr members need the complete Notifier
// type, which the header only declares.
PelManager::PelManager() = default;
PelManager::~PelManager() = default;

void PelManager::Read(const engine::Settings& s) {
    s.Get("pelgarAdsAccountId", m_pelgarAdsAccountId);
    s.Get("sdkAdsNetwork", m_isSdkAdsNetwork);
    s.Get("facebookNetwork", m_isFacebookNetwork);
    s.Get("facebookAppId", m_facebookAppId);
    s.Get("engineAdsNetwork", m_isEngineAdsNetwork);
    s.Get("moreNetwork", m_isMoreNetwork);
    s.Get("bannerStartAwake", m_bannerStartAwake);
    s.Get("bannerIsBackground", m_bannerIsBackgraund);
    s.Get("bannerBackgroundColor", m_bannerBackgraungColor);
    std::string gravity;
    if (s.Get("bannerGravity", gravity)) {
        // The order must match BannerGravity's values 0 to 6, since the index found is cast to the
        // enum: "TopRight" is at index 3, which is BannerGravity::TopRight.
        static const char* names[] = {"Top",        "Bottom",      "TopLeft",      "TopRight",
                                      "BottomLeft", "BottomRight", "ApplyFromSite"};
        bool known = false;
        for (int i = 0; i < 7; ++i)
            if (gravity == names[i]) {
                m_bannerGravity = static_cast<BannerGravity>(i);
                known = true;
            }
        // An unknown name leaves m_bannerGravity as it was, Bottom by default.
        if (!known) s.Fail("not a banner gravity: " + gravity, "bannerGravity");
    }
    int period = m_interstitialPeriodShow;
    if (s.Get("interstitialPeriodShow", period)) m_interstitialPeriodShow = period;
    s.Get("bannerCallback", m_isBannerCallback);
    s.Get("interstitialCallback", m_isInterstitialCallback);
    s.Get("rewardCallback", m_isRewardCallback);
    s.Get("nativeCallback", m_isNativeCallback);
}

bool PelManager::Create() {
    if (mc_this) return false;
    engine::World& world = engine::World::Get();
    auto text = engine::Resources::LoadText("_PelManager");
    // False is also the answer for a template that can't be loaded or instantiated, not only for a
    // manager that exists.
    if (!text) return false;
    engine::GameObject* go = world.InstantiateFromText(*text, "resources/_PelManager.json");
    if (!go) return false;
    go->SetName("_PelManager");
    world.DontDestroyOnLoad(go);
    PelManager* manager = go->GetComponent<PelManager>();
    if (!manager) {
        engine::Log::Error("resources/_PelManager.json has no PelManager component");
        // The object is already marked to outlive scenes, so it has to be destroyed here or it
        // would stay without a manager.
        world.Destroy(go);
        return false;
    }
    // Set only once the component is found, so a failed attempt leaves the way free for another
    // Create.
    mc_this = manager;
    manager->Initialise();
    engine::Log::Warning("Create _PelManager ...");
    return true;
}

void PelManager::Initialise() {
    s_keepScreenOn = true;
    // Init comes before the notifiers are made: their constructor asks PelSDK for a platform
    // notifier and gets none until the facade is initialised.
    if (PelSDK::Init(m_pelgarAdsAccountId, false)) {
        m_adUnitData = PelSDK::GetAdUnitPlatform(gameObject());
        // Without ad-unit data no network is registered, but the notifiers and banner options
        // below are still set up.
        if (AdUnitData* d = m_adUnitData.get()) {
            if (m_isSdkAdsNetwork)
                PelSDK::AddNetwork(AdUnitNetwork::sdkads, "", d->SdkAdsBanner(),
                                   d->SdkAdsInterstitial(), d->SdkAdsRewarded(), d->Native());
            if (m_isFacebookNetwork)
                PelSDK::AddNetwork(AdUnitNetwork::facebook, m_facebookAppId, d->FacebookBanner(),
                                   d->FacebookInterstitial(), {}, {});
            if (m_isEngineAdsNetwork)
                PelSDK::AddNetwork(AdUnitNetwork::engineads, d->EngineAdsStoreId(), {}, {}, {}, {});
            // This network takes one identifier, so the app id and signature are joined as
            // "id|signature".
            if (m_isMoreNetwork)
                PelSDK::AddNetwork(AdUnitNetwork::chartboost,
                                   d->MoreAppId() + "|" + d->MoreSignature(), {}, {"Default"},
                                   {"Default"}, {});
        }
        if (m_isBannerCallback) bannerNotifier_ = std::make_unique<NotifierBanner>();
        if (m_isInterstitialCallback)
            interstitialNotifier_ = std::make_unique<NotifierInterstitial>();
        if (m_isRewardCallback) rewardNotifier_ = std::make_unique<NotifierReward>();
        // Plain pointers are handed over; the platform notifiers stay owned by the notifier
        // members of this manager.
        PelSDK::SetNotifiers(bannerNotifier_ ? bannerNotifier_->platform() : nullptr,
                             interstitialNotifier_ ? interstitialNotifier_->platform() : nullptr,
                             rewardNotifier_ ? rewardNotifier_->platform() : nullptr);
        // ApplyFromSite means no gravity is passed on.
        if (m_bannerGravity != BannerGravity::ApplyFromSite)
            PelSDK::BannerSetGravity(m_bannerGravity);
        PelSDK::InterstitialSetPeriod(m_interstitialPeriodShow);
        PelSDK::BannerSetBackground(m_bannerIsBackgraund);
        if (m_bannerIsBackgraund)
            PelSDK::BannerSetBackgroundColor(ColorToText(m_bannerBackgraungColor));
        PelSDK::Start();
        if (m_bannerStartAwake) PelSDK::BannerShow();
    }
    PelSDK::SupportCreate();
    // Outside the Init check, so pause notices are followed even when Init returned false.
    world().Service<engine::Application>().pauseChanged.Add<&PelManager::OnPause>(this);
    listening_ = true;
}

void PelManager::OnPause(bool paused) {
    PelSDK::OnApplicationPause(paused);
}

void PelManager::OnDestroy() {
    // The subscription holds this object's address and must go with it; listening_ skips the
    // removal for a component that never reached the end of Initialise.
    if (listening_) world().Service<engine::Application>().pauseChanged.RemoveOwner(this);
}

std::string PelManager::ColorToText(const engine::Color& c) {
    // Truncates, then clamps to 0..255, which keeps each channel at two digits: 1.0, 0.5, 0.0
    // gives 255, 127, 0 and "#FF7F00", while 1.2 gives 306 and is cut to 255.
    auto channel = [](float v) {
        int n = static_cast<int>(v * 255.0f);
        return n < 0 ? 0 : n > 255 ? 255 : n;
    };
    // Exactly "#", six digits and the closing null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return buf;
}

namespace {
// The ad-unit data's link, opened once a grown-up has answered the gate; the manager is
// asked again then, since it may be gone by that time.
void OpenAfterGate(const char* reason, std::string (AdUnitData::*link)()) {
    // The lambda keeps only the pointer to the link method, no manager or data pointer, so a late
    // answer can't reach a destroyed object.
    ui::ParentGate::Ask(reason, [link] {
        AdUnitData* data = PelManager::adUnitData();
        if (PelManager::instance() && data) ui::LinkNotice::Open((data->*link)());
    });
}
}  // namespace

void PelManager::RateApp() {
    // Checked before asking, so the gate doesn't appear when there is no link to open.
    if (mc_this && m_adUnitData) OpenAfterGate("rate_app", &AdUnitData::RateLink);
}

void PelManager::OpenSite() {
    if (mc_this && m_adUnitData) OpenAfterGate("site", &AdUnitData::SiteLink);
}

void PelManager::MoreGames() {
    if (mc_this && m_adUnitData) OpenAfterGate("more_games", &AdUnitData::MoreGamesLink);
}

void PelManager::AppExit() {
    PelSDK::Stop();
    engine::Application::Get().Quit();
}

ENGINE_REGISTER_COMPONENT(PelManager);

}  // namespace game::publisher
