/*
 * Lets the driver's JSON commands act on the sandbox ads, store and messaging services and on the
 * clock. AddTo registers a lambda per command; it looks its service up when the command comes and
 * passes it to a helper that checks the fields, acts and builds the answer. The lambdas hold
 * references, so the world and the driver must outlive the registered commands. A field of the
 * wrong kind throws std::invalid_argument, while a sound request that finds nothing to act on gets
 * an ok false answer from Fail.
 */
#include "app/ServiceCommands.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "game/ads/NativeInter.h"
#include "sdk/ads/SandboxAdsService.h"
#include "sdk/analytics/SandboxMessagingService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"

namespace app {

using nlohmann::json;

namespace {

json Fail(const std::string& why) {
    return json{{"ok", false}, {"error", why}};
}

bool BoolField(const json& c, const char* key, bool def) {
    // The default stands in for a missing key alone: a key that is there with null or 1 is
    // refused, not read as false or true.
    if (!c.contains(key)) return def;
    if (!c[key].is_boolean())
        throw std::invalid_argument(std::string("\"") + key + "\" must be true or false");
    return c[key].get<bool>();
}

std::string StringField(const json& c, const char* key, const std::string& def) {
    if (!c.contains(key)) return def;
    if (!c[key].is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
    return c[key].get<std::string>();
}

// The longest an ad's countdown is waited for by "closeAd" with "watched" (frames).
constexpr long kMaxWatchFrames = 100000;

json CloseAd(GameDriver& driver, engine::World& world, const json& c) {
    bool watched = BoolField(c, "watched", true);
    auto& ads = world.Service<sdk::ads::SandboxAdsService>();
    auto shown = ads.Presentation().fullScreen;
    if (!shown) return Fail("no full-screen ad is showing");
    // Named now, because the ad may be gone once frames have run and the answer still has to tell
    // its format.
    std::string format = sdk::ads::FormatName(shown->format);
    if (watched) {
        // Watching to the end: frames go by (the game is paused under the ad) until the
        // countdown is over.
        for (long i = 0; i < kMaxWatchFrames; ++i) {
            // Asked anew on each pass, since a frame can end the countdown or close the ad. The
            // frame limit keeps a countdown that never ends from holding the driver here; the ad
            // is then closed early and the answer says watched false.
            auto now = ads.Presentation().fullScreen;
            if (!now || now->canClose) break;
            driver.StepFrame();
        }
        // Ads that close by themselves (headless default) have just done so.
        if (!ads.Presentation().fullScreen)
            return json{{"ok", true}, {"format", format}, {"watched", true}};
    }
    // Read before closing, while there is still an ad to ask. The answer tells whether the
    // countdown was over, not what was requested: "watched":false on an ad that can already be
    // closed answers true.
    bool canClose = ads.Presentation().fullScreen->canClose;
    ads.CloseFullScreenAd();
    return json{{"ok", true}, {"format", format}, {"watched", canClose}};
}

json Purchase(sdk::purchasing::SandboxPurchasingService& store, const json& c) {
    using Answer = sdk::purchasing::SandboxPurchasingService::Answer;
    // The fields are applied in the order interactive, owned, answer, so one command can set up
    // the store and then answer its dialog. A refused answer leaves the first two in force.
    if (c.contains("interactive")) store.SetInteractive(BoolField(c, "interactive", false));
    if (c.contains("owned")) {
        std::string product = StringField(c, "owned", "");
        if (product.empty()) throw std::invalid_argument("\"owned\" must name a product");
        store.AddOwnedOnAccount(product);
    }
    if (!c.contains("answer")) return json{{"ok", true}};
    std::string answer = StringField(c, "answer", "");
    Answer a;
    if (answer == "approve")
        a = Answer::Approve;
    else if (answer == "cancel")
        a = Answer::Cancel;
    else if (answer == "fail")
        a = Answer::Fail;
    else
        throw std::invalid_argument("\"answer\" must be approve, cancel or fail");
    const auto& dialog = store.dialog();
    if (!dialog) return Fail("no purchase dialog is open");
    // Copied before answering, because the answer may change or clear the dialog this refers to.
    std::string product = dialog->productId;
    if (!store.AnswerDialog(a)) return Fail("the purchase dialog did not take the answer");
    return json{{"ok", true}, {"product", product}};
}

json Push(sdk::analytics::SandboxMessagingService& messaging, const json& c) {
    sdk::analytics::Message m;
    m.from = StringField(c, "from", "/topics/all");
    if (c.contains("data")) {
        if (!c["data"].is_object())
            throw std::invalid_argument("\"data\" must be an object of strings");
        for (auto& [k, v] : c["data"].items()) {
            if (!v.is_string())
                throw std::invalid_argument("\"data\" must be an object of strings");
            m.data[k] = v.get<std::string>();
        }
    }
    // A message with neither title nor body carries data alone and has no notification; with just
    // one of them, the other is an empty string. Bad fields throw before InjectMessage, so nothing
    // is delivered half filled.
    if (c.contains("title") || c.contains("body"))
        m.notification = sdk::analytics::MessageNotification{StringField(c, "title", ""),
                                                             StringField(c, "body", "")};
    messaging.InjectMessage(std::move(m));
    return json{{"ok", true}};
}

// One move of the wall clock, either way: at most about 31 years.
constexpr double kMaxClockMove = 1e9;

json MoveClock(engine::Clock& clock, const json& c) {
    if (c.contains("move")) {
        // The type is tested first because get<double> on a string would throw the JSON library's
        // own error instead of this message.
        if (!c["move"].is_number() || !std::isfinite(c["move"].get<double>()))
            throw std::invalid_argument("\"move\" must be a number of seconds");
        double move = c["move"].get<double>();
        if (std::abs(move) > kMaxClockMove)
            throw std::invalid_argument("\"move\" must be at most 1e9 seconds either way");
        clock.MoveWall(move);
    }
    // Read after the move, so wall already includes it. A move of exactly 1e9 or -1e9 is still
    // accepted.
    return json{{"ok", true}, {"wall", clock.wallSeconds()}, {"frameClock", clock.frameSeconds()}};
}

}  // namespace

void ServiceCommands::AddTo(GameDriver& driver, engine::World& world) {
    driver.AddCommand("closeAd",
                      [&driver, &world](const json& c) { return CloseAd(driver, world, c); });
    driver.AddCommand("adAutoClose", [&world](const json& c) {
        // Unlike the optional fields elsewhere, value has no default here. The ads service and
        // NativeInter each take the setting, so both must be told or they would disagree.
        if (!c.contains("value") || !c["value"].is_boolean())
            throw std::invalid_argument("\"value\" must be true or false");
        world.Service<sdk::ads::SandboxAdsService>().SetAutoClose(c["value"].get<bool>());
        game::ads::NativeInter::SetAutoClose(c["value"].get<bool>());
        return json{{"ok", true}};
    });
    driver.AddCommand("purchase", [&world](const json& c) {
        return Purchase(world.Service<sdk::purchasing::SandboxPurchasingService>(), c);
    });
    driver.AddCommand("push", [&world](const json& c) {
        return Push(world.Service<sdk::analytics::SandboxMessagingService>(), c);
    });
    driver.AddCommand(
        "clock", [&world](const json& c) { return MoveClock(world.Service<engine::Clock>(), c); });
}

}  // namespace app
