/*
 * Holds the device state the game sees and turns each real change into a notice. Setters compare
 * with the stored value, store the new one and only then notify, so a handler that asks back
 * already reads the new state. Covers and the app state both drive focus and pause through the
 * same two setters: going away drops focus before pausing, coming back resumes before focusing.
 * Links and the settings page go through replaceable openers.
 */
#include "engine/platform/Application.h"
#include "engine/core/ErrorBoundary.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/LinkPolicy.h"
#include "engine/platform/SystemLinkOpener.h"

namespace engine {

namespace {

// Settled at compile time; a target that matches none of the tests counts as Linux.
PlatformKind BuildPlatform() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__)
    return PlatformKind::MacOS;
#elif defined(_WIN32)
    return PlatformKind::Windows;
#else
    return PlatformKind::Linux;
#endif
}

}  // namespace

const char* PlatformKindName(PlatformKind p) {
    switch (p) {
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::IOS:
            return "iOS";
        case PlatformKind::Linux:
            return "Linux";
        case PlatformKind::Windows:
            return "Windows";
        case PlatformKind::MacOS:
            return "macOS";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

const char* AppStateName(AppState s) {
    return s == AppState::Foreground ? "Foreground" : "Background";
}

Application::Application(World& world)
    : world_(world), platform_(BuildPlatform()), opener_(std::make_shared<SystemLinkOpener>()) {}

Application::~Application() = default;

Application& Application::Get() {
    return World::Get().Service<Application>();
}

bool Application::isMobilePlatform() const {
    return platform_ == PlatformKind::Android || platform_ == PlatformKind::IOS;
}

// Raises the event inside the error boundary, with no game object to name as the source. The
// arguments are taken by value, and the lambda refers to these copies.
template <class E, class... A>
void Application::Notify(E& event, const char* what, A... a) {
    ErrorBoundary::Guard(static_cast<GameObject*>(nullptr), what,
                         std::function<void()>([&] { event.Raise(a...); }));
}

void Application::SetInternetReachability(NetworkReachability r) {
    if (r == reachability_) return;
    reachability_ = r;
    Notify(reachabilityChanged, "reachability notice", r);
}

bool Application::OpenURL(std::string_view url) {
    std::string why;
    if (!LinkPolicy::Allowed(url, &why)) {
        // The refused text may hold unprintable characters, so it is cleaned for the log; a link
        // that passed the check is logged as it is.
        Log::Error(Str("OpenURL refused (", why, "): ", LinkPolicy::Printable(url)));
        return false;
    }
    // The link is an argument of its own, never joined into a command line.
    std::vector<std::string> argv{"xdg-open", std::string(url)};
    if (!opener_->Run(argv)) {
        Log::Error(Str("OpenURL: the link handler did not start for ", url));
        return false;
    }
    Log::Info(Str("OpenURL: ", url));
    return true;
}

void Application::SetLinkOpener(std::shared_ptr<LinkOpener> opener) {
    opener_ = opener ? std::move(opener) : std::make_shared<SystemLinkOpener>();
}

bool Application::OpenNetworkSettings() {
    ++networkSettingsRequests_;
    bool opened = false;
    if (!networkSettingsOpener_)
        Log::Info(Str("OpenNetworkSettings: there is no network settings page on ",
                      PlatformKindName(platform_), "; nothing is opened"));
    else if (!(opened = networkSettingsOpener_()))
        Log::Error("OpenNetworkSettings: the network settings page did not open");
    if (Trace::enabled()) Trace::Emit(TraceEvent("network_settings").Bool("opened", opened));
    return opened;
}

void Application::SetNetworkSettingsOpener(std::function<bool()> opener) {
    networkSettingsOpener_ = std::move(opener);
}

void Application::Quit() {
    if (quitRequested_) return;
    // Set before the notice, so a handler that calls Quit again returns at once instead of raising
    // it twice.
    quitRequested_ = true;
    Notify(quitting, "quit notice");
}

void Application::ReportStartFailure(std::string line) {
    if (!startFailure_) startFailure_ = std::move(line);
}

std::optional<std::string> Application::TakeStartFailure() {
    std::optional<std::string> line = std::move(startFailure_);
    // A moved-from optional still counts as holding a value; without the reset the next
    // ReportStartFailure would be dropped.
    startFailure_.reset();
    return line;
}

void Application::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    Notify(focusChanged, "focus notice", focused);
}

void Application::SetPaused(bool paused) {
    // While covered, a resume request turns into a pause, which normally equals the current state
    // and ends at the next line.
    if (isCovered()) paused = true;
    if (paused == paused_) return;
    paused_ = paused;
    world_.SetPaused(paused);
    Notify(pauseChanged, "pause notice", paused);
}

void Application::SetCovered(bool covered) {
    if (covered)
        Cover(this);
    else
        Uncover(this);
}

bool Application::isCoveredBy(const void* holder) const {
    return std::find(covers_.begin(), covers_.end(), holder) != covers_.end();
}

void Application::Cover(const void* holder) {
    if (isCoveredBy(holder)) return;
    const bool was = isCovered();
    // Added before pausing, so a handler that tries to resume during the notices is already held
    // back by the cover.
    covers_.push_back(holder);
    // Only the first cover changes focus and pause: with holders A then B, B is just recorded.
    if (was) return;
    SetFocus(false);
    SetPaused(true);
}

void Application::Uncover(const void* holder) {
    auto it = std::find(covers_.begin(), covers_.end(), holder);
    if (it == covers_.end()) return;
    // Must come before SetPaused(false), which would be turned back into a pause while this last
    // cover was still listed.
    covers_.erase(it);
    // In the background the game stays paused; SetAppState resumes it on return, once no cover is
    // left.
    if (isCovered() || state_ != AppState::Foreground) return;
    SetPaused(false);
    SetFocus(true);
}

void Application::SetAppState(AppState s) {
    if (s == state_) return;
    state_ = s;
    // A phone going to the background loses focus first and pauses; back in front it resumes
    // and regains focus.
    if (s == AppState::Background) {
        SetFocus(false);
        SetPaused(true);
    } else if (!isCovered()) {
        SetPaused(false);
        SetFocus(true);
    }
    // Comes last, so its handlers see focus and pause already settled.
    Notify(appStateChanged, "app state notice", s);
}

}  // namespace engine
