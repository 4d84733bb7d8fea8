/*
 * Closes a level: it shows the result, records the stars and returns to the choose-animal scene.
 * Awake resolves the authored paths, binds the button and hides the panel; Update then waits for
 * isShow and starts the Show routine. Show does its display and recording work before its first
 * wait, and after that only brings the button back and leaves. A press on the button and the end
 * of the routine both lead to GotoMenu, which destroys this object.
 */
#include "game/ui/EndPanel.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/Settings.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/CanvasNative.h"
#include "game/core/Game.h"
#include "game/core/ISceneManager.h"
#include "game/services/ParentSettings.h"
#include "game/services/PatientRecords.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/Timer.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(EndPanel);

namespace {

constexpr int THREE_STARS = 120;
constexpr int TWO_STARS = 60;

template <class C>
C* ComponentAt(const engine::Component* from, const std::string& path) {
    return engine::Require<C>(ObjectPath::Require(from, path));
}

}  // namespace

// Tested from the highest limit down, so each test needs only a lower bound: 75 fails the 120
// test, passes the 60 test and gives 2.
int EndPanel::StarsFor(int remaining) {
    if (remaining >= THREE_STARS) return 3;
    if (remaining >= TWO_STARS) return 2;
    return remaining > 0 ? 1 : 0;
}

void EndPanel::Read(const engine::Settings& s) {
    s.Get("panel", _panelPath);
    s.Get("timeText", _textPath);
    s.Get("timePanel", _timePanelPath);
    s.Get("timeSlider", _sliderPath);
    s.Get("stars", _starPaths);
    s.Get("button", _buttonPath);
}

// An empty path leaves its reference as it was, so a field set beforehand survives. The button has
// to be resolved before BindButton runs.
void EndPanel::Awake() {
    if (!_panelPath.empty()) panel = ObjectPath::Require(this, _panelPath);
    if (!_textPath.empty()) timeText = ComponentAt<engine::Text>(this, _textPath);
    if (!_timePanelPath.empty()) timePanel = ObjectPath::Require(this, _timePanelPath);
    if (!_sliderPath.empty()) timeSlider = ComponentAt<engine::Slider>(this, _sliderPath);
    if (!_starPaths.empty()) {
        stars.clear();
        for (const std::string& p : _starPaths) stars.emplace_back(ObjectPath::Require(this, p));
    }
    if (!_buttonPath.empty()) button = ObjectPath::Require(this, _buttonPath);
    BindButton();
    if (panel) panel->SetActive(false);
}

void EndPanel::BindButton() {
    if (!button) return;
    auto* pressable = button->GetComponent<engine::Button>();
    if (!pressable) {
        engine::Log::Warning(
            engine::Str("EndPanel: ", button->path(), " has no Button; it cannot be pressed"));
        return;
    }
    // The handler captures this and is registered with this as its owner, which is how OnDestroy
    // finds it to remove it.
    pressable->onClick.Add(engine::Handler<>::Fn(this, &_boundButton, [this] { GotoMenu(); }));
    _boundButton = pressable;
}

void EndPanel::OnDestroy() {
    // The Ref yields null if the button was destroyed first, and then there is nothing to unbind.
    if (engine::Button* pressable = _boundButton.get()) pressable->onClick.RemoveOwner(this);
    _boundButton.reset();
}

void EndPanel::Update() {
    if (isShow && flag) StartRoutine(Show());
}

engine::Routine EndPanel::Show() {
    // isShow is cleared here and flag before the first wait, so Update cannot start a second
    // routine during the waits, even if isShow is set again.
    isShow = false;
    // The waiting room's pictures are made while the panel shows.
    engine::SpriteReadiness::PrepareNow(
        treatment::Enumerators::SceneName(core::ISceneManager::GameScene::_1_CHOOSE_LEVEL));
    if (panel) panel->SetActive(true);
    if (timePanel) timePanel->SetActive(false);
    // This level's own countdown (see Timer.h); a scene without one counts as time run out.
    Timer* timer = Timer::instance();
    // The countdown's own mode comes first; the parent setting decides only in a scene without a
    // countdown. There, outside relaxed play, remaining is 0 and no star is earned.
    const bool relaxed = timer ? timer->relaxed() : services::ParentSettings::RelaxedPlay();
    int remaining = timer ? timer->remainingDuration : 0;
    int earned = relaxed ? MOST_STARS : StarsFor(remaining);
    if (relaxed)
        ShowWellDone();
    else {
        if (timeText) timeText->SetText("Time Remain: " + std::to_string(remaining));
        SetStars(remaining);
    }
    // Recorded before the waits, so the stars are kept when the button ends the level early.
    RecordPatient(earned);
    flag = false;
    if (auto* canvas = ads::CanvasNative::Instance()) canvas->ShowMREC();
    if (engine::Trace::enabled()) {
        engine::TraceEvent e("end_panel");
        e.Int("remaining", remaining).Int("stars", earned);
        if (relaxed) e.Bool("relaxed", true);
        engine::Trace::Emit(e);
    }
    if (button) button->SetActive(false);
    co_await engine::WaitSeconds{BUTTON_DELAY};
    if (button) button->SetActive(true);
    co_await engine::WaitSeconds{LEAVE_DELAY};
    GotoMenu();
}

// The slider is given plain seconds, not a fraction, so its range has to be in seconds. Stars are
// switched off as well as on: 75 seconds earn 2, so indices 0 and 1 show and index 2 is hidden.
void EndPanel::SetStars(int remaining) {
    if (timeSlider)
        engine::Tweens::Value(timeSlider.get(), static_cast<float>(remaining), SLIDER_TIME);
    int earned = StarsFor(remaining);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < earned);
}

void EndPanel::ShowWellDone() {
    if (timeText) timeText->SetText(WELL_DONE);
    if (timeSlider) timeSlider->gameObject()->SetActive(false);
    // Lights the whole list, whatever its length, while Show records MOST_STARS; the two agree
    // when the scene names three stars.
    for (auto& star : stars)
        if (star) star->SetActive(true);
}

void EndPanel::RecordPatient(int earned) {
    // The animal comes from the active scene's name, so this must run while the level is still the
    // active scene. A scene that belongs to no animal records nothing.
    auto scene = treatment::Enumerators::SceneByName(world().activeScene().name);
    services::PatientRecords::AnimalTypes animal{};
    if (scene && services::PatientRecords::AnimalOf(*scene, animal))
        services::PatientRecords::RecordStars(animal, earned);
}

void EndPanel::GotoMenu() {
    if (auto* canvas = ads::CanvasNative::Instance()) {
        canvas->HideMREC();
        canvas->ShowBanner();
    }
    if (auto* scenes = core::Game::Instance().GetManager<core::ISceneManager>())
        scenes->StartLoadingNewScene(core::ISceneManager::GameScene::_1_CHOOSE_LEVEL);
    else
        engine::Log::Error("EndPanel: no scene manager to return to the choose-animal scene");
    // Comes last and also runs when no scene manager was found, so the panel goes in either case.
    world().Destroy(gameObject());
}

}  // namespace game::ui
