/*
 * Stores a star choice in the player preferences, reports it and switches the panel off; five
 * stars also lead to the review dialog. Start hands each configured path to Bind, which attaches
 * one of the two rating methods to the button found there. The review and reporting methods are
 * static and use no panel state, so they can be called without an instance. The review itself is a
 * chain of callbacks: gate, flow request, launch.
 */
#include "game/ui/PanelRateGame.h"

#include "engine/core/World.h"
#include "game/services/FirebaseManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/ParentGate.h"
#include "sdk/review/InAppReview.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(PanelRateGame);

namespace {
const char* Flag(bool b) {
    return b ? "True" : "False";
}
}  // namespace

void PanelRateGame::Read(const engine::Settings& s) {
    s.Get("rate14Buttons", _rate14Paths);
    s.Get("rate5Button", _rate5Path);
}

// The action is a member pointer, so both kinds of button share one lookup and one check. An
// object without a Button throws, which ends Start before the later paths are bound.
void PanelRateGame::Bind(const std::string& path, void (PanelRateGame::*action)()) {
    engine::GameObject* go = ObjectPath::Require(this, path);
    auto* button = go->GetComponent<engine::Button>();
    if (!button) throw engine::MissingObject(engine::Str(go->path(), " has no Button"));
    button->onClick.Add(engine::Handler<>::Fn(this, go, [this, action] { (this->*action)(); }));
    _bound.emplace_back(button);
}

void PanelRateGame::Start() {
    for (const std::string& path : _rate14Paths) Bind(path, &PanelRateGame::Rate14);
    if (!_rate5Path.empty()) Bind(_rate5Path, &PanelRateGame::Rate5);
}

void PanelRateGame::OnDestroy() {
    for (auto& button : _bound)
        if (button) button->onClick.RemoveOwner(this);
    _bound.clear();
}

void PanelRateGame::Rate14() {
    engine::PlayerPrefs::SetInt(RATE_US_KEY, 1);
    // The lower buttons share this handler, so a click on one star is reported as 4, just like a
    // click on four.
    ReportRating(LOWER_RATING);
    gameObject()->SetActive(false);
}

void PanelRateGame::Rate5() {
    engine::PlayerPrefs::SetInt(RATE_US_KEY, 1);
    engine::PlayerPrefs::SetInt(RATE_KEY, 1);
    StartReviewFlow();
    ReportRating(5);
    gameObject()->SetActive(false);
}

void PanelRateGame::StartReviewFlow() {
    // The store's review dialog leaves the game: a grown-up answers the parent gate first.
    // The rating is already stored and reported, whatever happens here.
    ParentGate::Ask("review", [] { RequestReview(); });
}

void PanelRateGame::RequestReview() {
    using namespace sdk::review;
    InAppReview::Get().RequestReviewFlow([](const ReviewFlowResult& request) {
        if (request.error != ReviewErrorCode::NoError) {
            engine::Log::Error("Handle error when loading review prompt");
            return;
        }
        // Copied by value because the launch callback may run after request is gone. Past the
        // check above it can only be NoError: the logged name is the request's result, not the
        // launch's.
        ReviewErrorCode code = request.error;
        InAppReview::Get().LaunchReviewFlow(request.info, [code](const LaunchResult& launch) {
            engine::Log::Info(engine::Str("LaunchReviewFlow: ", Flag(launch.isSuccessful), " ",
                                          Flag(launch.isDone), " ", ReviewErrorCodeName(code)));
        });
    });
}

void PanelRateGame::ReportRating(int rate) {
    // The analytics manager the start-up made sends "rate_game"; none is created here.
    if (engine::World* world = engine::World::Current())
        if (auto* analytics = world->FindObjectOfType<services::FirebaseManager>())
            analytics->RateGame(rate);
    // Raised even when there is no world or no analytics manager, so listeners do not depend on
    // analytics being present.
    RatingReported.Raise(rate);
}

}  // namespace game::ui
