#include "game/treatment/BaseProgressManager.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Require.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "game/core/Game.h"
#include "game/core/ITimerManager.h"
#include "game/core/IUIManager.h"
#include "game/tools/StepToolReach.h"
#include "game/tools/ToolHint.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/ui/C_Audio.h"

namespace game::treatment {

namespace {
constexpr float kBarWidth = 0.8f;
// Seconds within which a second reminder would be one too many.
constexpr float kReminderGap = 1.0f;

engine::Transform* Child(engine::Transform* parent, const char* name) {
    return engine::Require(parent, name)->transform();
}
}  // namespace

BaseProgressManager::BaseProgressManager()
    : _reach(std::make_unique<tools::StepToolReach>()),
      _hint(std::make_unique<tools::ToolHint>(*_reach)) {}

bool BaseProgressManager::ToolInPlay() const {
    return _reach->inPlay();
}

bool BaseProgressManager::ToolInReach() const {
    // In play: the step's tools as the child can use them; after the step's work: one of
    // them still in the hand (see StepToolReach).
    return _reach->InReach();
}

BaseProgressManager::~BaseProgressManager() {
    core::Game::StopTimersOf(this);
}

void BaseProgressManager::PhaseCompleted() {
    _reach->StepDone();
    _hint->StepChanged();
}

void BaseProgressManager::Init() {
    engine::GameObject* game = engine::World::Get().Find("Game");
    if (!game) throw engine::MissingObject("Game");
    _block = Child(Child(game->transform(), "ProgressBarHolder"), "ProgressBar");
    engine::Transform* iconBg = Child(_block, "progressIconBg");
    engine::Transform* icon = Child(iconBg, "Icon");
    _iconOfTool = icon->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!_iconOfTool) throw engine::MissingObject("sprite renderer of the progress icon");
    _progressView = Child(_block, "progressBar_value")->gameObject();

    // Cleared so that a repeated Init does not list the steps twice. The steps must be in place
    // before the icon and the first goal are read from them.
    stateData.clear();
    ActivateGameStates();
    ShowIcon(_currentState);
    if (const ProgressData* step = Step(_currentState)) _maxProgress = step->Goal;

    _timer = core::Game::Instance().GetManager<core::ITimerManager>();
    _iconAnimation = iconBg->gameObject()->GetComponent<engine::Animator>();
    _isInited = true;
}

// Can be called several times while listing: the steps add up, but the last speed and reminder
// period replace the earlier ones.
void BaseProgressManager::AddSteps(float barSpeed, float coolDownSeconds,
                                   std::initializer_list<ProgressData> steps) {
    SetBarSpeed(barSpeed);
    SetCoolDownTimer(coolDownSeconds);
    stateData.insert(stateData.end(), steps.begin(), steps.end());
}

void BaseProgressManager::UpdateProgress() {
    ++_currentProgress;
    ReDrawProgress();
}

void BaseProgressManager::SetNextState() {
    if (!_timer) return;
    auto change = core::OnTimerHandler::Of<&BaseProgressManager::ChangeStateTimer>(this);
    // Stopping first restarts the second, so two calls 0.4 s apart give one step change, 1 s after
    // the later call.
    _timer->StopTimer(change);
    _timer->AddTimer(change, {}, 1.0f, false);
    _changePending = true;
}

// If a change was requested at 0 s and this is called at 0.2 s, the first change comes at 1 s and
// the queued one at 2 s.
void BaseProgressManager::SetNextStateAfterPending() {
    if (_changePending)
        ++_changesAfterPending;
    else
        SetNextState();
}

void BaseProgressManager::SetTargetObject(engine::GameObject* obj) {
    // The page and its controller both pass a pick-up on: the hint hears it once.
    const bool newPickUp = obj && _targetTool.get() != obj;
    _targetTool = obj;
    if (!obj) {
        _isCorrectTool = false;
        return;
    }
    _isCorrectTool = HoldsStepTool();
    _currentTime = 0;
    _idleTime = 0;
    if (!newPickUp) return;
    _hint->TookUp(obj);
    if (_reach->inPlay()) _hint->WrongTool(obj);
}

// The tool is recognised by its object name, which must equal the step's IconPath exactly. A step
// with an empty path matches no tool.
bool BaseProgressManager::HoldsStepTool() const {
    engine::GameObject* tool = _targetTool.get();
    const ProgressData* step = Step(_currentState);
    return tool && step && !step->IconPath.empty() && tool->name() == step->IconPath;
}

void BaseProgressManager::Update() {
    // Judged against the step of this frame: a tool taken up just before its step began is
    // the right one from the moment the step is there.
    _isCorrectTool = HoldsStepTool();
    const float dt = engine::Time::deltaTime();
    _hint->Update(dt);
    if (!_isCorrectTool) {
        _currentTime += dt;
        _idleTime += dt;
    }
    _sinceReminder += dt;
    if (_currentTime <= _coolDownTimer) return;
    const ProgressData* step = Step(_currentState);
    if (!step || step->IconPath.empty() || !_iconAnimation) return;
    // One reminder at a time: the clock may have run on through a step without a tool, and
    // the new step's tool is due at once when the bar has emptied. A reminder due within a
    // second of the last one is taken as heard, and no backlog of periods is kept.
    const bool heardJustNow = _sinceReminder < kReminderGap;
    // The reminder after a whole period without progress is the one that brings the hint.
    const bool idleWholePeriod = _idleTime > _coolDownTimer;
    _currentTime -= _coolDownTimer;
    if (_currentTime > _coolDownTimer) _currentTime = std::fmod(_currentTime, _coolDownTimer);
    _idleTime = _currentTime;
    if (heardJustNow) return;
    ui::C_Audio::f_PlayOneShot(7);
    _iconAnimation->SetTrigger("PlayAnim");
    if (idleWholePeriod && _reach->inPlay()) _hint->Show();
    _sinceReminder = 0;
}

// With goal 4, three reports give 0.75 and a fifth stays at 1. A goal of 0 gives an empty bar
// until something is counted, and avoids dividing by zero.
void BaseProgressManager::ReDrawProgress() {
    if (_currentProgress > _maxProgress)
        _valueForMotion = 1.0f;
    else
        _valueForMotion = _maxProgress > 0 ? static_cast<float>(_currentProgress) /
                                                 static_cast<float>(_maxProgress)
                                           : 0.0f;
    if (!_timer) return;
    auto motion = core::OnTimerHandler::Of<&BaseProgressManager::ProgressMotion>(this);
    _timer->StopTimer(motion);
    _timer->AddTimer(motion, {}, 0.01f, true);
}

void BaseProgressManager::ProgressMotion(const core::TimerParameters&) {
    auto motion = core::OnTimerHandler::Of<&BaseProgressManager::ProgressMotion>(this);
    if (!_progressView) {  // the bar went with its scene
        _timer->StopTimer(motion);
        return;
    }
    engine::Transform* view = _progressView->transform();
    const engine::Vector3 target{kBarWidth, _valueForMotion, 1};
    view->SetLocalScale(engine::Vector3::MoveTowards(view->localScale(), target,
                                                     _barSpeed * engine::Time::deltaTime()));
    if (_valueForMotion != 0 && view->localScale().y >= _valueForMotion - 0.01f) {
        view->SetLocalScale(target);
        _timer->StopTimer(motion);
        return;
    }
    if (_valueForMotion == 0 && view->localScale().y <= 0.01f) {
        // The bar has emptied after a step change: the new step's tool comes into play.
        view->SetLocalScale(target);
        _timer->StopTimer(motion);
        const ProgressData* step = Step(_currentState);
        if (!step) return;
        ShowIcon(_currentState);
        // Looked up each time: the page belongs to the scene's UI manager, which a scene
        // load replaces.
        if (auto* ui = core::Game::Instance().GetManager<core::IUIManager>())
            _gamepage = dynamic_cast<IGamepageFunctionality*>(ui->GetCurrentPage());
        else
            _gamepage = nullptr;
        if (_gamepage) _gamepage->SetToolUsage(step->IconPath);
        _reach->SetStepTool(step->IconPath);
        _hint->StepChanged();
        // The step's first reminder comes at once; the hint waits for a whole period.
        _currentTime = _coolDownTimer;
        _idleTime = 0;
    }
}

void BaseProgressManager::ChangeStateTimer(const core::TimerParameters&) {
    _changePending = false;
    _reach->StepDone();
    _hint->StepChanged();
    if (_changesAfterPending > 0) {
        --_changesAfterPending;
        SetNextState();
    }
    _currentProgress = 0;
    ++_currentState;
    if (engine::Trace::enabled()) {
        const ProgressData* step = Step(_currentState);
        engine::Trace::Emit(engine::TraceEvent("step")
                                .Int("index", _currentState)
                                .Str("icon", step ? step->IconPath : std::string()));
    }
    ReDrawProgress();
    const ProgressData* step = Step(_currentState);
    if (!step) return;
    if (_currentState == 1) ShowIcon(_currentState);
    _maxProgress = step->Goal;
}

void BaseProgressManager::ShowIcon(int index) {
    if (!_iconOfTool) return;
    const ProgressData* step = Step(index);
    if (!step || step->IconPath.empty())
        _iconOfTool->SetImage("");
    else
        _iconOfTool->SetImage(TOOLS_FOLDER + step->IconPath);
}

// Null for an index outside the list, which callers use to detect the end of the steps. The
// pointer leads into stateData, so it must not be kept across AddSteps or Init.
const ProgressData* BaseProgressManager::Step(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= stateData.size()) return nullptr;
    return &stateData[static_cast<size_t>(index)];
}

}  // namespace game::treatment
