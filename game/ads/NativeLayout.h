#pragma once
// What the native ad views share: finding the layout's texts and pictures by the object paths
// their scene settings give, filling them from a native ad, registering the filled objects
// with the ad (so the ads service can count impressions and clicks on them), and the load
// request each view makes with its own fixed unit identifier.
//
// Paths are ObjectPath's: below the view's own object, or from the scene roots with a "/".

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Require.h"
#include "sdk/ads/NativeAd.h"
#include "sdk/ads/NativeAdLoader.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game::ads {

class NativeLayout {
  public:
    // The component C on the object at `path`; null for an empty path. A path that names no
    // object, or an object without a C, is an error of the layout (engine::MissingObject).
    template <class C>
    static C* Find(const engine::Component* from, const std::string& path) {
        engine::GameObject* go = Object(from, path);
        return go ? engine::Require<C>(go) : nullptr;
    }
    static engine::GameObject* Object(const engine::Component* from, const std::string& path);

    // The fill of a star-rating bar: rating / 5 within [0, 1].
    static float RatingFill(double rating);

    // Each does nothing when the layout leaves the reference empty.
    static void SetText(engine::Text* t, const std::string& text);
    // The text, and its object active only when the text is not empty.
    static void SetTextShownIfAny(engine::Text* t, const std::string& text);
    // The texture, and its object active only when there is one.
    static void SetTextureShownIfAny(engine::RawImage* img, const std::string& texture);
    // A rating above 0 fills the bar and shows it; otherwise the bar is hidden.
    static void SetRating(engine::Image* bar, double rating);
    static void SetActive(engine::GameObject* go, bool on);
    // Registers the component's object under the asset's name; nothing for a null component.
    static void Register(sdk::ads::NativeAd& ad, const char* asset, const engine::Component* c);

    // The native load request: nothing while advertising is removed (null); otherwise logs
    // `logLine`, and returns a new loader for the unit identifier of this build (null, with a
    // warning, on a platform that has none). The caller subscribes, then calls LoadAd.
    static std::shared_ptr<sdk::ads::NativeAdLoader> NewLoader(const char* logLine,
                                                               const char* androidUnitId);
    // Sends an analytics event without parameters (when analytics runs) and traces it.
    static void Analytics(engine::World& world, const char* event);

    NativeLayout() = delete;
};

}  // namespace game::ads
