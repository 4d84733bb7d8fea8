#pragma once
// What the game asks of the device: which platform it runs on, whether the internet can be
// reached, opening a link, quitting, and the focus, pause and foreground notices. A world
// service (world.Service<Application>(), or Application::Get() for the current world).
// Everything is settable, so tests and the driver can play offline, lose focus or go to the
// background; the desktop run sets the reachability from --offline.
//
// Notices are raised only on a change, inside the engine's error boundary.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class World;
class LinkOpener;

enum class PlatformKind { Android, IOS, Linux, Windows, MacOS };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class AppState { Foreground, Background };

const char* PlatformKindName(PlatformKind p);
const char* AppStateName(AppState s);

class Application {
  public:
    explicit Application(World& world);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The current world's service; throws MissingObject when no world runs.
    static Application& Get();

    // --- platform ---
    // The platform this build runs on unless a test or the driver says otherwise.
    PlatformKind platform() const { return platform_; }
    void SetPlatform(PlatformKind p) { platform_ = p; }
    bool isMobilePlatform() const;

    // --- network ---
    NetworkReachability internetReachability() const { return reachability_; }
    bool isInternetReachable() const { return reachability_ != NetworkReachability::NotReachable; }
    void SetInternetReachability(NetworkReachability r);
    // Raised with the new reachability when it changes.
    Event<NetworkReachability> reachabilityChanged;

    // --- links ---
    // Opens a web or store link with the system's handler (see LinkPolicy). Anything else is
    // logged as an error and refused; returns whether the link was handed over.
    bool OpenURL(std::string_view url);
    // Replaces the system's handler (tests); null restores it.
    void SetLinkOpener(std::shared_ptr<LinkOpener> opener);

    // --- system pages ---
    // Asks the device to show its network (Wi-Fi) settings so the player can connect. A
    // phone build installs the page's opener; without one (the desktop has no such page) the
    // request is logged and nothing else happens: no program is started. Returns whether a
    // page was opened; every request is counted and traced ("network_settings").
    bool OpenNetworkSettings();
    // Replaces the page's opener (phone builds, tests); null removes it.
    void SetNetworkSettingsOpener(std::function<bool()> opener);
    int networkSettingsRequests() const { return networkSettingsRequests_; }

    // --- quitting ---
    // Asks the run to end after this frame; quitting is raised once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    Event<> quitting;

    // --- a scene that cannot start ---
    // The game tells, in one line, why a scene could not start (it goes back to a scene it
    // can play on its own). The run decides what follows: a window plays on, a headless run
    // ends failed. The first line told is kept until taken.
    void ReportStartFailure(std::string line);
    std::optional<std::string> TakeStartFailure();

    // --- focus, pause, foreground ---
    bool isFocused() const { return focused_; }
    bool isPaused() const { return paused_; }
    AppState appState() const { return state_; }
    void SetFocus(bool focused);
    // While paused, game time holds (see World::Frame). A resume is refused while the game
    // is covered.
    void SetPaused(bool paused);
    // Another screen covers the game (a full-screen ad), as on a phone: covering loses focus
    // and pauses; uncovering resumes and regains focus unless the app is in the background.
    // The foreground notice is not raised: the app itself never left.
    //
    // Each cover belongs to a holder (the ads service's ad on screen, the game's own
    // full-screen native ad): the game stays covered while any holder holds its cover, and a
    // holder's second Cover or an Uncover it does not hold changes nothing, so one screen
    // going away never uncovers the game under another.
    void Cover(const void* holder);
    void Uncover(const void* holder);
    bool isCovered() const { return !covers_.empty(); }
    bool isCoveredBy(const void* holder) const;
    // Covers or uncovers for the application itself as holder.
    void SetCovered(bool covered);
    // Going to the background also pauses and loses focus; coming back resumes both (unless
    // covered).
    void SetAppState(AppState s);
    Event<bool> focusChanged;  // true: focus gained
    Event<bool> pauseChanged;  // true: paused
    Event<AppState> appStateChanged;

  private:
    template <class E, class... A>
    void Notify(E& event, const char* what, A... a);

    World& world_;
    PlatformKind platform_;
    NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
    std::shared_ptr<LinkOpener> opener_;
    std::function<bool()> networkSettingsOpener_;
    int networkSettingsRequests_ = 0;
    bool quitRequested_ = false;
    std::optional<std::string> startFailure_;
    bool focused_ = true;
    bool paused_ = false;
    std::vector<const void*> covers_;  // the holders of a cover, in order
    AppState state_ = AppState::Foreground;
};

}  // namespace engine
