#pragma once
// The sandbox services on screen: what the stand-in ads, store and review services show, drawn
// over the game and, in a window, answering the player's presses.
//
// Drawing (Draw, appended after the UI; layout on a 1920 x 1080 reference scaled to the
// viewport's height):
//   - banner strips at their positions (a banner without an ad shows nothing);
//   - the in-app review dialog: a dimmed screen, a panel with five stars and "Not now";
//   - the purchase confirm dialog: a dimmed screen, "Remove ads?" (the product's title), its
//     price, "Buy" and "Cancel";
//   - a full-screen ad: the whole screen covered, "Sandbox ad", the countdown seconds in the
//     corner until the ad can be closed, then the close control there.
// Later items cover earlier ones; the full-screen ad covers everything.
//
// Pointer (when made with takesPointer): a target provider asked before the UI (priority
// 200). While an ad or a dialog shows, every press goes to the hidden object "SandboxOverlay"
// (kept across scene loads), so nothing reaches the game; banners take no presses. A click
// (pressed and released on the same control) acts: the close control closes the ad once it
// can be closed (earlier it does nothing); Buy and Cancel answer the purchase dialog; a star
// or "Not now" closes the review dialog. The window also turns the services interactive: ads
// no longer close by themselves and the store waits for the player's answer.

#include <string>
#include <vector>

#include "engine/backend/DrawCommand.h"
#include "engine/backend/Viewport.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "sdk/ads/AdPresentation.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine
namespace sdk::ads {
class SandboxAdsService;
}
namespace sdk::purchasing {
class SandboxPurchasingService;
}
namespace sdk::review {
class SandboxReviewService;
}

namespace app {

class ServiceOverlays : public engine::PointerTargetProvider {
  public:
    static constexpr int kPriority = 200;

    // What a screen position is over.
    enum class Control { None, Backdrop, CloseAd, Buy, Cancel, Star, NotNow };
    struct Box {
        float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin bottom-left
        bool Contains(engine::Vector2 p) const {
            return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
        }
    };

    // Uses (and so makes) the world's three sandbox services.
    ServiceOverlays(engine::World& world, bool takesPointer);
    ~ServiceOverlays() override;
    ServiceOverlays(const ServiceOverlays&) = delete;
    ServiceOverlays& operator=(const ServiceOverlays&) = delete;

    // Appends the commands of what the services show now, in target pixels of vp.
    void Draw(const engine::Viewport& vp, std::vector<engine::DrawCommand>& out) const;

    // The control under a screen position (pixels of a screen of this size, origin
    // bottom-left) for what shows now; None where nothing of the services takes presses.
    Control ControlAt(engine::Vector2 screen, engine::Vector2 screenSize) const;
    // Carries out a click on a control (nothing when it does not apply now).
    void Act(Control control);
    // Where the service draws a banner strip on a screen of that size (pixels, origin
    // bottom-left): a full-width banner across the top or bottom edge, a standard banner or a
    // medium rectangle at its edge or corner.
    static Box BannerBox(const sdk::ads::AdPresentation::Banner& banner,
                         engine::Vector2 screenSize);

    // --- PointerTargetProvider ---
    int priority() const override { return kPriority; }
    engine::GameObject* HitTest(engine::Vector2 screenPosition) override;
    // A full-screen ad pauses the game; its close control still takes the press.
    bool answersWhilePaused() const override { return true; }

  private:
    class Target;

    engine::Vector2 ScreenSize() const;
    engine::GameObject* TargetObject();

    engine::World& world_;
    sdk::ads::SandboxAdsService& ads_;
    sdk::purchasing::SandboxPurchasingService& store_;
    sdk::review::SandboxReviewService& review_;
    bool takesPointer_;
    engine::Ref<engine::GameObject> target_;
};

}  // namespace app
