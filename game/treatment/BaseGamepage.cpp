/*
 * Finds a level's scene objects, ties its buttons to actions and passes calls from tools and
 * managers on to the gameplay controller it owns. Init has to run first: until then there is no
 * controller and the forwarding methods skip it. A tap goes through ExecuteButton to the button
 * list built in Init. Effects pair a sound with an emitter, and a volley spreads over three
 * emitters by means of two delayed timers. The ready flag links a manager's report to the next
 * AcceptPhaseEnded.
 */
#include "game/treatment/BaseGamepage.h"

#include "game/ads/AdManager.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/Game.h"
#include "game/core/ITimerManager.h"
#include "game/core/SceneSingleton.h"
#include "game/treatment/BaseGameplayController.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_Particle.h"
#include "game/ui/EndPanel.h"

namespace game::treatment {

namespace {
constexpr int kEffectSound = 8;
constexpr int kGorillaEffectSound = 42;
constexpr int kButtonSound = 11;
constexpr int kBalloonSound = 13;

// Looked up at each use and may be null, so callers check the result.
core::ITimerManager* Timers() {
    return core::Game::Instance().GetManager<core::ITimerManager>();
}
}  // namespace

BaseGamepage::BaseGamepage(AnimalTypes animal) : _animal(animal) {}
BaseGamepage::~BaseGamepage() {
    // Delayed bursts of a volley may still be pending, and their handler points at this page.
    core::Game::StopTimersOf(this);
}

void BaseGamepage::Init() {
    engine::GameObject* root = engine::World::Get().Find("Game");
    if (!root) throw engine::MissingObject("Game");
    // Set before the first AddButton, which resolves its paths under _gamePage.
    _gamePage = root;
    // A repeated Init starts from an empty list, so no button is registered twice.
    _gameButtons.clear();
    try {
        AddButton(BackButtonPath(), [this](const std::any& data) { OnBackButton(data); });
        AddButtons();
        _gamePlay = CreateController(root->transform());

        engine::Transform* effect = root->transform()->Find("Effect");
        if (!effect) throw engine::MissingObject("Game/Effect");
        _effect = effect->gameObject();
        _effect->SetActive(false);
        _congratulationParticles = Particles(root->transform(), "Particle");
        _congratulationParticles1 = Particles(root->transform(), "Particle1");
        _congratulationParticles2 = Particles(root->transform(), "Particle2");
    } catch (...) {
        // A page that cannot be built keeps no controller (and so no timer) and no buttons.
        _gamePlay.reset();
        _gameButtons.clear();
        throw;
    }
}

ui::C_Particle* BaseGamepage::Particles(engine::Transform* root, const char* name) {
    return engine::Require<ui::C_Particle>(root, name);
}

void BaseGamepage::AddButton(std::string_view path, core::GameButton::Action action) {
    _gameButtons.emplace_back(engine::Require(_gamePage.get(), path), std::move(action));
}

void BaseGamepage::ExecuteButton(engine::GameObject* button, const std::any& data) {
    // The click sounds before the dispatch, whatever the button list then does with the tap.
    ui::C_Audio::f_PlayOneShot(kButtonSound);
    core::GameButton::Dispatch(_gameButtons, button, data);
}

void BaseGamepage::OnBackButton(const std::any&) {
    if (_gamePlay) _gamePlay->DeactivateListeners();
    if (ui::EndPanel* panel = core::SceneSingleton<ui::EndPanel>::instance()) panel->GotoMenu();
    // This ends the timers of every object, not just the page's own, so no level motion or delayed
    // burst goes on after the player has left.
    if (core::ITimerManager* timers = Timers()) timers->StopAllTimers();
    if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Interstitial, "");
}

bool BaseGamepage::AcceptPhaseEnded(int phaseNum) {
    if (!isReadyToChangeState) return false;
    // Clearing the flag here makes one report count once: a second tool coming home gets false
    // until SetReadyToChangeState(true) is called again.
    isReadyToChangeState = false;
    if (engine::Trace::enabled())
        engine::Trace::Emit(engine::TraceEvent("part").Int("n", phaseNum));
    if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Native, "");
    engine::Log::Info(engine::Str(">>>>>>>>>>PhaseEnded:", phaseNum));
    return true;
}

void BaseGamepage::BinControll(bool value) {
    if (!_gamePlay) return;
    if (value)
        _gamePlay->ToolToTreshEventHandler(0);
    else
        _gamePlay->ToolIsTreshedEventHandler(0);
}

void BaseGamepage::SetPupilsTarget(engine::GameObject* obj) {
    if (_gamePlay) _gamePlay->SetPupilTarget(obj);
    // Told from here as well, so the progress manager learns the tool in hand even when the page
    // has no controller.
    if (auto* progress = core::Game::Instance().GetManager<IPlayerProgressManager>())
        progress->SetTargetObject(obj);
}

void BaseGamepage::SetToolUsage(std::string_view toolPhase) {
    if (engine::Trace::enabled())
        engine::Trace::Emit(engine::TraceEvent("tool").Str("name", std::string(toolPhase)));
    if (_gamePlay) _gamePlay->SetToolUsage(toolPhase);
}

void BaseGamepage::PlayEffect(engine::Vector3 animPos) {
    if (_animal == AnimalTypes::GORILLA)
        ui::C_Audio::f_PlayOneShot(kGorillaEffectSound);
    else
        ui::C_Audio::f_PlayOneShotHelper();
    if (auto* particles = _congratulationParticles.get()) particles->ActivParticle(animPos, 0);
}

void BaseGamepage::PlayLevelFinishedEffect() {
    ui::C_Audio::f_PlayOneShot(kEffectSound);
    if (auto* particles = _congratulationParticles.get()) particles->DoneLevel();
}

void BaseGamepage::PlayVolleyEffect() {
    if (_animal != AnimalTypes::GORILLA) ui::C_Audio::f_PlayOneShot(kEffectSound);
    if (auto* particles = _congratulationParticles.get()) particles->VolleyAction();
    if (core::ITimerManager* timers = Timers()) {
        // Both timers share this handler, and the parameter tells them apart: the first emitter
        // bursts at once, the second after 0.3 s (1) and the third after 0.6 s (2).
        auto delayed = core::OnTimerHandler::Of<&BaseGamepage::EffectDeley>(this);
        timers->AddTimer(delayed, {1}, 0.3f, false);
        timers->AddTimer(delayed, {2}, 0.6f, false);
    }
}

void BaseGamepage::EffectDeley(const core::TimerParameters& which) {
    // The parameter must hold an int, otherwise any_cast throws. An empty list or a value other
    // than 2 selects the second emitter.
    const bool third = !which.empty() && std::any_cast<int>(which.front()) == 2;
    ui::C_Particle* particles =
        third ? _congratulationParticles2.get() : _congratulationParticles1.get();
    if (particles) particles->VolleyAction();
    // Plays for the gorilla too, and also when the emitter has gone.
    ui::C_Audio::f_PlayOneShot(kEffectSound);
}

void BaseGamepage::StartBalloonEffect() {
    ui::C_Audio::f_PlayOneShot(kBalloonSound, 0.0f);
    if (auto* particles = _congratulationParticles.get()) particles->StartBalloonEffect();
}

}  // namespace game::treatment
