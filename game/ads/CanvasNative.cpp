/*
 * Keeps one set of native ad views alive across scenes and ties it to the ad manager's events.
 * Awake settles which canvas survives and finds the three views; Update then retries the
 * subscription until a manager runs and, once the ads service is initialised, requests one native
 * ad. From then on the manager's load events hide the native banner, while callers show and hide
 * the views directly. View lookups may come back empty, so each use checks for null.
 */
#include "game/ads/CanvasNative.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "game/ads/AdManager.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/NativeInter.h"
#include "game/ads/NativeLayout.h"
#include "game/ads/NativeMREC.h"
#include "game/core/ProcessState.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(CanvasNative);

void CanvasNative::Read(const engine::Settings& s) {
    s.Get("nativeBanner", bannerPath_);
    s.Get("nativeInterstitial", interPath_);
    s.Get("nativeMREC", mrecPath_);
}

void CanvasNative::Awake() {
    // A static local, so the reset is registered once per process however many canvases wake.
    static const bool registered = core::ProcessState::Register(&ResetForNewRun);
    (void)registered;
    if (instance_ && instance_.get() != this) {
        // The flag turns Subscribe and Update into no-ops, should they still run before this
        // object is gone.
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
    world().DontDestroyOnLoad(gameObject());
    nativeBanner = NativeLayout::Find<NativeBanner>(this, bannerPath_);
    nativeInterstitial = NativeLayout::Find<NativeInter>(this, interPath_);
    nativeMREC = NativeLayout::Find<NativeMREC>(this, mrecPath_);
    Subscribe();
}

void CanvasNative::Subscribe() {
    // Update calls this every frame; without the subscribed_ test the handlers would be added
    // again each time.
    if (subscribed_ || duplicate_) return;
    AdManager* m = AdManager::Running();
    if (!m) return;
    m->OnAdServiceInitDoneEvent.Add<&CanvasNative::OnAdServiceInitDone>(this);
    m->OnAdLoaded.Add<&CanvasNative::OnAdLoaded>(this);
    subscribed_ = true;
}

void CanvasNative::Start() {
    Update();
}

void CanvasNative::Update() {
    if (duplicate_) return;
    Subscribe();
    if (preloaded_) return;
    // The collapsible panel's ad, loaded ahead of the first level that asks for it.
    if (AdManager* m = AdManager::Running(); m && m->IsServiceAdInitialized()) {
        // Set before the request, so one request is made whatever its outcome; nothing here
        // retries it.
        preloaded_ = true;
        m->LoadAdSequentially(AdType::Native);
    }
}

void CanvasNative::OnAdLoaded(AdType type) {
    if (type == AdType::MREC) {
        engine::Log::Info("OnBannerMRECShowHandler: MREC");
        if (nativeBanner) nativeBanner->Hide();
    } else if (type == AdType::Banner) {
        engine::Log::Info("OnBannerMRECShowHandler: Banner");
        if (nativeBanner) nativeBanner->HideNative();
    }
}

void CanvasNative::ShowBanner() {
    // Removed advertising blocks only the show calls; hiding still works, so a view already up can
    // be taken down.
    if (GameConfig::IsRemoveAds) return;
    if (nativeBanner) nativeBanner->Show();
}

void CanvasNative::HideBanner() {
    if (nativeBanner) nativeBanner->Hide();
}

void CanvasNative::ShowMREC() {
    if (GameConfig::IsRemoveAds) return;
    if (nativeMREC) nativeMREC->Show();
}

void CanvasNative::HideMREC() {
    if (nativeMREC) nativeMREC->Hide();
}

void CanvasNative::OnDestroy() {
    if (subscribed_) {
        if (AdManager* m = AdManager::Running()) {
            m->OnAdServiceInitDoneEvent.RemoveOwner(this);
            m->OnAdLoaded.RemoveOwner(this);
        }
        subscribed_ = false;
    }
    // A duplicate being destroyed must not clear the surviving canvas's pointer.
    if (instance_.get() == this) instance_.reset();
}

}  // namespace game::ads
