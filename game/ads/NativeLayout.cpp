/*
 * Stateless helpers that turn a view's object paths into pointers, write ad fields into its UI and
 * create its loader. The views look their objects up once in Awake and later pass the pointers to
 * the setters and to Register, null ones included. NewLoader returns a loader that has not started
 * yet, or null when no request may be made.
 */
#include "game/ads/NativeLayout.h"

#include "game/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/ads/NativeAdUnitIds.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/ObjectPath.h"
#include "sdk/ads/MobileAds.h"

namespace game::ads {

engine::GameObject* NativeLayout::Object(const engine::Component* from, const std::string& path) {
    if (path.empty()) return nullptr;
    return ui::ObjectPath::Require(from, path);
}

float NativeLayout::RatingFill(double rating) {
    // A rating of 4.5 gives 0.9, and 6 is held at 1.
    return static_cast<float>(std::clamp(rating / 5.0, 0.0, 1.0));
}

void NativeLayout::SetText(engine::Text* t, const std::string& text) {
    if (t) t->SetText(text);
}

void NativeLayout::SetTextShownIfAny(engine::Text* t, const std::string& text) {
    if (!t) return;
    // Set even when empty, so the old ad's text is gone if the object is activated later.
    t->SetText(text);
    t->gameObject()->SetActive(!text.empty());
}

void NativeLayout::SetTextureShownIfAny(engine::RawImage* img, const std::string& texture) {
    if (!img) return;
    img->SetTexture(texture);
    img->gameObject()->SetActive(!texture.empty());
}

void NativeLayout::SetRating(engine::Image* bar, double rating) {
    if (!bar) return;
    // A rating of 3 fills the bar to 0.6. Zero, a negative value or NaN fails this test and hides
    // the bar instead of showing it empty.
    if (rating > 0) {
        bar->SetFillAmount(RatingFill(rating));
        bar->gameObject()->SetActive(true);
    } else {
        bar->gameObject()->SetActive(false);
    }
}

void NativeLayout::SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void NativeLayout::Register(sdk::ads::NativeAd& ad, const char* asset, const engine::Component* c) {
    // The ad receives the object's path as text, not a pointer to the component.
    if (c) ad.RegisterAssetObject(asset, c->gameObject()->path());
}

std::shared_ptr<sdk::ads::NativeAdLoader> NativeLayout::NewLoader(const char* logLine,
                                                                  const char* androidUnitId) {
    // Both checks come before the log line, so a refused request is not logged here as made.
    if (GameConfig::IsRemoveAds) return nullptr;
    if (!AdManager::MayRequest(logLine)) return nullptr;
    engine::Log::Info(logLine);
    auto id = NativeAdUnitIds::ForPlatform(androidUnitId, NativeAdUnitIds::Current);
    // Only a missing value stops the request; the empty iOS identifier counts as a value and goes
    // on to the loader.
    if (!id) {
        engine::Log::Warning("Native ads have no unit identifier on this platform.");
        return nullptr;
    }
    return sdk::ads::MobileAds::Get().CreateNativeAdLoader(*id);
}

void NativeLayout::Analytics(engine::World& world, const char* event) {
    // The trace event is emitted here only when the world has no FirebaseManager and tracing is
    // on.
    if (auto* analytics = world.FindObjectOfType<services::FirebaseManager>())
        analytics->LogEvent(event);
    else if (engine::Trace::enabled())
        engine::Trace::Emit(engine::TraceEvent("native_ad").Str("event", event));
}

}  // namespace game::ads
