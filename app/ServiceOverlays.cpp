/*
 * Draws the sandbox ads, store and review dialogs as draw commands and turns clicks on them into
 * calls on those services. Draw and ControlAt both take their boxes from Layout, so picture and
 * hit areas rest on the same numbers. A press goes through HitTest to a hidden object, whose click
 * handler asks ControlAt for the control and passes it to Act. What shows is not stored here but
 * read from the services at each call. Draw appends review, store and full-screen ad in that order
 * and ControlAt tests them in reverse, so the topmost one answers; the two orders must change
 * together.
 */
#include "app/ServiceOverlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/input/Screen.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"
#include "sdk/review/SandboxReviewService.h"

namespace app {

using engine::Color;
using engine::DrawCommand;
using engine::Vector2;

namespace {

// Layout divides the screen's height by this: a 720-pixel-high screen gives a scale of 2/3, and a
// 120-pixel control becomes 80 pixels. The width does not enter the scale.
constexpr float kReferenceHeight = 1080;

Color Hex(unsigned rgb, float alpha = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, alpha};
}

// The palette of the game's art.
const Color kInk = Hex(0x3B2F4F);
const Color kWhite = Hex(0xFFFFFF);
const Color kSnow = Hex(0xF3F7FC);
const Color kMist = Hex(0xDCE6F2);
const Color kMetalDark = Hex(0x9FB1C6);
const Color kSky = Hex(0x5BBDF7);
const Color kSkyDark = Hex(0x2F8FD6);
const Color kSun = Hex(0xFFCB3D);
const Color kCoral = Hex(0xFF7D6B);
const Color kLime = Hex(0x9EDC4F);

const char* FormatTitle(sdk::ads::FullScreenFormat f) {
    switch (f) {
        case sdk::ads::FullScreenFormat::Rewarded:
            return "Rewarded ad";
        case sdk::ads::FullScreenFormat::AppOpen:
            return "App open ad";
        case sdk::ads::FullScreenFormat::Interstitial:
            // Leaves the switch instead of returning, so the return below also serves a value
            // outside the enum.
            break;
    }
    return "Interstitial ad";
}

using Box = ServiceOverlays::Box;

// Everything the services show, laid out for one screen size. Boxes are screen pixels
// (origin bottom-left); sizes are on the 1920 x 1080 reference, scaled by the height.
struct Layout {
    explicit Layout(Vector2 screen) : W(screen.x), H(screen.y), s(screen.y / kReferenceHeight) {}

    float W, H, s;

    // A box of reference size w x h whose centre is (cx, cy) reference pixels off the
    // screen's centre.
    Box Centred(float cx, float cy, float w, float h) const {
        // y grows upward, so a negative cy lies below the centre. On 1920 x 1080 (s = 1) Buy
        // starts at x = 960 - 170 - 150 = 640 and y = 540 - 140 - 60 = 340.
        return {W * 0.5f + (cx - w * 0.5f) * s, H * 0.5f + (cy - h * 0.5f) * s, w * s, h * s};
    }
    Box Screen() const { return {0, 0, W, H}; }

    // Full-screen ad.
    Box AdPanel() const { return Centred(0, 0, 1200, 640); }
    // Tied to the screen's corner, not its centre: 160 less the box's own 120 leaves a margin of
    // 40 reference pixels at any aspect ratio.
    Box AdCorner() const { return {W - 160 * s, H - 160 * s, 120 * s, 120 * s}; }
    // The service's native overlay: a card above the centre, its icon on the left.
    Box OverlayCard() const { return Centred(0, 200, 900, 220); }
    Box OverlayIcon() const { return Centred(-330, 200, 160, 160); }
    // Purchase dialog.
    Box StorePanel() const { return Centred(0, 0, 820, 480); }
    Box Buy() const { return Centred(-170, -140, 300, 120); }
    Box Cancel() const { return Centred(170, -140, 300, 120); }
    // Review dialog.
    Box ReviewPanel() const { return Centred(0, 0, 900, 540); }
    // For i from 0 to 4 the centres run -280, -140, 0, 140, 280, which leaves gaps of 20 between
    // stars 120 wide.
    Box Star(int i) const { return Centred(-280 + 140 * float(i), 20, 120, 120); }
    Box NotNow() const { return Centred(0, -170, 300, 100); }

    // Sizes on the reference: a full-width banner 100 high, the standard banner 480 x 75 and
    // the medium rectangle 450 x 375 (320 x 50 and 300 x 250 at 1.5 pixels a point).
    Box Banner(const sdk::ads::AdPresentation::Banner& b) const {
        using sdk::ads::AdPosition;
        using sdk::ads::BannerSize;
        // The medium rectangle is the starting value; a size that matches neither test below keeps
        // it.
        float w = 450 * s, h = 375 * s;
        if (b.size == BannerSize::AnchoredAdaptiveFullWidth) {
            // The width is not scaled, so the strip spans any aspect ratio. left and right then
            // both come out as 0, and the corner positions equal the centred ones.
            w = W;
            h = 100 * s;
        } else if (b.size == BannerSize::Standard) {
            w = 480 * s;
            h = 75 * s;
        }
        // top is the banner's lower edge when it touches the screen's top: a standard banner on a
        // 1080-high screen gets 1080 - 75 = 1005.
        float left = 0.5f * (W - w), right = W - w, top = H - h, middle = 0.5f * (H - h);
        switch (b.position) {
            case AdPosition::Top:
                return {left, top, w, h};
            case AdPosition::TopLeft:
                return {0, top, w, h};
            case AdPosition::TopRight:
                return {right, top, w, h};
            case AdPosition::BottomLeft:
                return {0, 0, w, h};
            case AdPosition::BottomRight:
                return {right, 0, w, h};
            case AdPosition::Center:
                return {left, middle, w, h};
            case AdPosition::Bottom:
                break;
        }
        return {left, 0, w, h};
    }
};

// Appends draw commands for boxes of one viewport.
class Painter {
  public:
    Painter(const engine::Viewport& vp, float scale, std::vector<DrawCommand>& out)
        : vp_(vp), s_(scale), out_(out) {}

    void Fill(const Box& b, Color c) { out_.push_back(At(DrawCommand::Kind::Fill, b, c)); }
    // A filled box with an ink outline.
    void Panel(const Box& b, Color c, float outline = 6) {
        // The outline is a larger ink box under the filling, so it has to be appended first. It
        // grows outward: at scale 1 a 300 x 120 button covers 312 x 132, while ControlAt tests
        // only the inner 300 x 120.
        float o = outline * s_;
        Fill({b.x - o, b.y - o, b.w + 2 * o, b.h + 2 * o}, kInk);
        Fill(b, c);
    }
    void Text(const Box& b, const std::string& text, int referencePixels, Color c = kInk) {
        DrawCommand d = At(DrawCommand::Kind::Text, b, c);
        d.text = text;
        // Kept at 1 or more: size 40 on a viewport 10 pixels high gives 0.37, which would round to
        // 0.
        d.fontPixels = std::max(1, int(std::lround(float(referencePixels) * s_)));
        d.alignment = engine::TextAnchor::MiddleCenter;
        out_.push_back(std::move(d));
    }
    void Image(const Box& b, const std::string& sprite) {
        DrawCommand d = At(DrawCommand::Kind::Image, b, kWhite);
        d.image = sprite;
        d.x += d.w * 0.5f;  // images are placed by their centre
        d.y += d.h * 0.5f;
        d.rasterScale = s_;
        out_.push_back(std::move(d));
    }
    void Button(const Box& b, Color c, const std::string& label) {
        Panel(b, c);
        Text(b, label, 52);
    }

  private:
    DrawCommand At(DrawCommand::Kind kind, const Box& b, Color c) const {
        DrawCommand d;
        d.kind = kind;
        d.x = float(vp_.x) + b.x;
        // Boxes count y up from the bottom, draw commands down from the top, so the box's top edge
        // becomes the command's y. In a 1080-high viewport at y 0, a box at y 340 and 120 high
        // gets 1080 - 460 = 620.
        d.y = float(vp_.y + vp_.h) - (b.y + b.h);
        d.w = b.w;
        d.h = b.h;
        d.color = c;
        return d;
    }

    // Held by reference, like the output vector, so both must outlive the painter; Draw makes a
    // new one for each call.
    const engine::Viewport& vp_;
    float s_;
    std::vector<DrawCommand>& out_;
};

// A band of a panel: its full width, reference height h, centred cy reference pixels above
// the panel's centre.
Box Band(const Box& panel, float s, float cy, float h) {
    // The panel is already in screen pixels, so only cy and h are scaled. For the store panel at
    // scale 1 (y 300, height 480), cy 150 and h 100 give y = 300 + 240 + 100 = 640.
    return {panel.x, panel.y + 0.5f * panel.h + (cy - 0.5f * h) * s, panel.w, h * s};
}

}  // namespace

// Takes the presses the overlays own and hands their clicks back to the overlays.
class ServiceOverlays::Target : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerClickHandler {
  public:
    // Set by TargetObject and cleared by the overlays' destructor, so a click that still arrives
    // afterwards does nothing instead of using a dangling pointer.
    ServiceOverlays* owner = nullptr;

    void OnPointerDown(const engine::PointerEventData&) override {}
    // Acts when pressed and released on the same control.
    void OnPointerClick(const engine::PointerEventData& e) override {
        if (!owner) return;
        Vector2 size = owner->ScreenSize();
        // Both positions are judged by what shows at the click, not at the press. Pressing Buy and
        // releasing on Cancel gives two different controls and does nothing; pressing one star and
        // releasing on another gives Star twice and counts.
        Control pressed = owner->ControlAt(e.pressScreenPosition, size);
        if (pressed == owner->ControlAt(e.screenPosition, size)) owner->Act(pressed);
    }
};

ServiceOverlays::ServiceOverlays(engine::World& world, bool takesPointer)
    : world_(world),
      ads_(world.Service<sdk::ads::SandboxAdsService>()),
      store_(world.Service<sdk::purchasing::SandboxPurchasingService>()),
      review_(world.Service<sdk::review::SandboxReviewService>()),
      takesPointer_(takesPointer) {
    // Overlays made only for drawing stop here, unregistered and without a hidden object; the
    // destructor tests the same flag before it removes the provider.
    if (!takesPointer_) return;
    world_.Service<engine::PointerInput>().AddProvider(this);
    TargetObject();
}

ServiceOverlays::~ServiceOverlays() {
    if (takesPointer_) world_.Service<engine::PointerInput>().RemoveProvider(this);
    if (engine::GameObject* go = target_.get()) {
        if (auto* t = go->GetComponent<Target>()) t->owner = nullptr;
        world_.Destroy(go);
    }
}

Vector2 ServiceOverlays::ScreenSize() const {
    auto& screen = world_.Service<engine::Screen>();
    return {float(screen.width()), float(screen.height())};
}

void ServiceOverlays::Draw(const engine::Viewport& vp, std::vector<DrawCommand>& out) const {
    // Sized by the viewport, while clicks are resolved with ScreenSize; the hit areas match the
    // picture only as long as the two agree.
    Layout L(Vector2{float(vp.w), float(vp.h)});
    Painter p(vp, L.s, out);
    sdk::ads::AdPresentation ad = ads_.Presentation();

    for (const auto& banner : ad.banners) {
        Box b = L.Banner(banner);
        // A banner in the list that has not loaded still gets its panel, in the paler colour and
        // without text.
        p.Panel(b, banner.loaded ? kSun : kMist, 4);
        if (banner.loaded) p.Text(b, "Sandbox ad", 44);
    }

    // This card does not dim the screen, and ControlAt has no case for it, so presses on it go
    // through to the game as they do on banners.
    if (ad.nativeOverlay) {
        Box card = L.OverlayCard();
        p.Panel(card, kSnow);
        p.Image(L.OverlayIcon(), ad.nativeOverlay->iconTexture);
        p.Text(Band(card, L.s, 40, 80), ad.nativeOverlay->headline, 56);
        p.Text(Band(card, L.s, -50, 60), "Sandbox ad", 40, kSkyDark);
    }

    if (auto dialog = review_.dialog()) {
        (void)dialog;
        p.Fill(L.Screen(), Hex(0x1E1530, 0.55f));
        Box panel = L.ReviewPanel();
        p.Panel(panel, kSnow);
        p.Text(Band(panel, L.s, 190, 100), "Enjoying the game?", 64);
        for (int i = 0; i < 5; ++i) p.Image(L.Star(i), "shared/star_empty");
        p.Button(L.NotNow(), kMist, "Not now");
    }

    if (const auto& dialog = store_.dialog()) {
        p.Fill(L.Screen(), Hex(0x1E1530, 0.55f));
        Box panel = L.StorePanel();
        p.Panel(panel, kSnow);
        p.Text(Band(panel, L.s, 150, 100), dialog->title + "?", 72);
        p.Text(Band(panel, L.s, 40, 80), dialog->price, 52, kSkyDark);
        p.Button(L.Buy(), kLime, "Buy");
        p.Button(L.Cancel(), kCoral, "Cancel");
    }

    if (ad.fullScreen) {
        const auto& fs = *ad.fullScreen;
        p.Fill(L.Screen(), Hex(0x1E1530, 0.94f));
        Box panel = L.AdPanel();
        p.Panel(panel, kSky);
        p.Text(Band(panel, L.s, 150, 140), "Sandbox ad", 110, kWhite);
        p.Text(Band(panel, L.s, 10, 70), FormatTitle(fs.format), 52, kInk);
        bool rewarded = fs.format == sdk::ads::FullScreenFormat::Rewarded;
        // canClose drives both this text and the corner, so the reward line changes in the same
        // frame as the countdown turns into the X.
        if (rewarded)
            p.Text(Band(panel, L.s, -130, 70),
                   fs.canClose ? "Reward earned!" : "Watch to the end for your reward", 48, kWhite);
        Box corner = L.AdCorner();
        if (fs.canClose) {
            p.Button(corner, kCoral, "X");
        } else {
            p.Panel(corner, kMetalDark);
            // Rounded up, so the last fraction of a second still reads 1: with 0.2 left, cutting
            // off the decimals would show 0.
            p.Text(corner, std::to_string(int(std::ceil(fs.secondsLeft))), 60, kWhite);
        }
    }
}

Box ServiceOverlays::BannerBox(const sdk::ads::AdPresentation::Banner& banner, Vector2 screenSize) {
    return Layout(screenSize).Banner(banner);
}

// Only the topmost item is tested: with an ad over the purchase dialog, a press where Buy lies
// gives Backdrop. While an ad or dialog shows, the answer is never None, and HitTest relies on
// that to keep presses from the game.
ServiceOverlays::Control ServiceOverlays::ControlAt(Vector2 screen, Vector2 screenSize) const {
    Layout L(screenSize);
    if (ads_.Presentation().fullScreen)
        return L.AdCorner().Contains(screen) ? Control::CloseAd : Control::Backdrop;
    if (store_.dialog()) {
        if (L.Buy().Contains(screen)) return Control::Buy;
        if (L.Cancel().Contains(screen)) return Control::Cancel;
        return Control::Backdrop;
    }
    if (review_.dialog()) {
        for (int i = 0; i < 5; ++i)
            if (L.Star(i).Contains(screen)) return Control::Star;
        if (L.NotNow().Contains(screen)) return Control::NotNow;
        return Control::Backdrop;
    }
    return Control::None;
}

void ServiceOverlays::Act(Control control) {
    using Answer = sdk::purchasing::SandboxPurchasingService::Answer;
    switch (control) {
        case Control::CloseAd: {
            // Asked again here because ControlAt reports CloseAd during the countdown too; the
            // click counts only once canClose is set.
            auto ad = ads_.Presentation().fullScreen;
            if (ad && ad->canClose) ads_.CloseFullScreenAd();
            break;
        }
        case Control::Buy:
            store_.AnswerDialog(Answer::Approve);
            break;
        case Control::Cancel:
            store_.AnswerDialog(Answer::Cancel);
            break;
        // ControlAt folds the five stars into one value, so which star was hit is not known here,
        // and no rating is passed on.
        case Control::Star:
        case Control::NotNow:
            if (review_.dialog()) review_.CloseDialog();
            break;
        case Control::None:
        case Control::Backdrop:
            break;
    }
}

// Backdrop claims the press just as a button does; only None returns null and leaves the press to
// others.
engine::GameObject* ServiceOverlays::HitTest(Vector2 screenPosition) {
    if (ControlAt(screenPosition, ScreenSize()) == Control::None) return nullptr;
    return TargetObject();
}

// Makes the hidden object on first need and again whenever target_ yields null, so callers get an
// object whose owner is set.
engine::GameObject* ServiceOverlays::TargetObject() {
    if (engine::GameObject* go = target_.get()) return go;
    engine::GameObject* go = world_.CreateObject("SandboxOverlay");
    go->AddComponent<Target>()->owner = this;
    world_.DontDestroyOnLoad(go);
    target_ = go;
    return go;
}

}  // namespace app
