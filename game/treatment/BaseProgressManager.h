#pragma once
// What every level's progress manager shares: the bar of the current step, its icon, the
// step changes and the tool reminder. The animal's manager only lists its steps
// (ActivateGameStates); the first and last steps have no tool.
//
// Scene objects (found in Init, under the root "Game"): "ProgressBarHolder/ProgressBar" with
// "progressBar_value" (its vertical scale is the fill) and "progressIconBg" (animator) with
// "Icon" (sprite "ToolsIcons/<tool>", empty for a step without a tool).
//
// - UpdateProgress: one unit; the bar moves toward the new fill at _barSpeed scale units per
//   second, on a ticking timer (full at the goal and above).
// - SetNextState: one second later the step changes: the count restarts, the bar empties,
//   and once it is empty the page is told the new step's tool (SetToolUsage) and the
//   reminder is due at once. A second call while a change is pending replaces it.
// - SetNextStateAfterPending: like SetNextState, but while a change is pending it waits for
//   that change and then runs as SetNextState, so neither step is lost (a table that arrives
//   just after its part's last report).
// - Reminder (Update, every frame): while the player does not hold the step's tool the
//   clock runs; past _coolDownTimer it plays sound 7, pulses the icon ("PlayAnim") and takes
//   _coolDownTimer off the clock. Never two within a second: one due sooner is taken as
//   heard, and the clock keeps no backlog of periods. Picking up any tool restarts the clock;
//   holding the step's tool stops it (also when the tool was taken up before its step began);
//   letting go lets it run on from where it was.
// - Hint: the reminder that follows a whole period without progress (not the one just after
//   a step starts) also makes the step's tool wiggle on its table (ToolHint); taking up a
//   tool stops it, and a press on another tool while the step's tool is in play says "not
//   yet". None of it changes the reminder's clock.
// - Tool in play (ToolInPlay): from the moment the page is told a step's tool until the
//   gameplay manager completes that step's phase. In reach (ToolInReach): in play, and one
//   of the step's tools can be used in this frame, or the step is done and one of its tools
//   is still in the hand (StepToolReach); the level countdown runs only then.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/ProgressData.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game::core {
class ITimerManager;
}

namespace game::tools {
class StepToolReach;
class ToolHint;
}  // namespace game::tools

namespace game::treatment {

class IGamepageFunctionality;

class BaseProgressManager : public IPlayerProgressManager {
  public:
    BaseProgressManager();
    // Its step changes and bar motions are timers of its own: none outlives it.
    ~BaseProgressManager() override;

    static constexpr const char* TOOLS_FOLDER = "ToolsIcons/";

    // --- IPlayerProgressManager ---
    void UpdateProgress() override;
    void SetNextState() override;
    void SetNextStateAfterPending();
    // A step change is waiting for its second.
    bool StepChangePending() const { return _changePending; }
    void DeactivateListeners() override {}
    void SetTargetObject(engine::GameObject* obj) override;
    void PhaseCompleted() override;
    bool ToolInPlay() const override;
    bool ToolInReach() const override;

    // --- IManager ---
    bool IsInited() const override { return _isInited; }
    void SetIsInited(bool inited) override { _isInited = inited; }
    // Finds the bar, lists the steps and shows step 0. engine::MissingObject when a bar
    // object is missing.
    void Init() override;
    // The tool reminder.
    void Update() override;
    void Deactivate() override { _isInited = false; }

    // --- state, for the level and its checks ---
    int CurrentState() const { return _currentState; }
    int CurrentProgress() const { return _currentProgress; }
    int MaxProgress() const { return _maxProgress; }
    float ValueForMotion() const { return _valueForMotion; }
    const std::vector<ProgressData>& StateData() const { return stateData; }
    float barSpeed() const { return _barSpeed; }
    void SetBarSpeed(float speed) { _barSpeed = speed; }
    // The hint at the tool itself (see ToolHint.h).
    tools::ToolHint& hint() { return *_hint; }
    float coolDownTimer() const { return _coolDownTimer; }
    void SetCoolDownTimer(float seconds) { _coolDownTimer = seconds; }

  protected:
    // Appends the animal's steps to stateData.
    virtual void ActivateGameStates() {}
    // For ActivateGameStates: the bar's speed, the reminder's period and the steps after
    // those already listed, in order.
    void AddSteps(float barSpeed, float coolDownSeconds, std::initializer_list<ProgressData> steps);

    std::vector<ProgressData> stateData;

  private:
    void ReDrawProgress();
    void ProgressMotion(const core::TimerParameters&);
    void ChangeStateTimer(const core::TimerParameters&);
    // The icon of step index ("" or a step past the end: no icon).
    void ShowIcon(int index);
    const ProgressData* Step(int index) const;
    // The player holds the tool of the current step.
    bool HoldsStepTool() const;

    bool _isInited = false;
    int _currentProgress = 0;
    int _maxProgress = 0;
    int _currentState = 0;
    float _valueForMotion = 0;
    float _barSpeed = 3.0f;
    bool _isCorrectTool = false;
    float _coolDownTimer = 8.0f;
    float _currentTime = 0;
    // Seconds the reminder clock has run since it was last restarted by a pick-up or a step
    // start: a reminder after a full period of it is the 8 s one, which brings the hint.
    float _idleTime = 0;
    // The hint reads the step's tools from the reach, so the reach is made first.
    std::unique_ptr<tools::StepToolReach> _reach;
    std::unique_ptr<tools::ToolHint> _hint;
    // Seconds since the last reminder played (none yet: a long time).
    float _sinceReminder = 1e9f;
    bool _changePending = false;
    int _changesAfterPending = 0;

    engine::Transform* _block = nullptr;
    engine::Ref<engine::GameObject> _progressView;
    engine::Ref<engine::SpriteRenderer> _iconOfTool;
    engine::Ref<engine::Animator> _iconAnimation;
    engine::Ref<engine::GameObject> _targetTool;
    core::ITimerManager* _timer = nullptr;
    IGamepageFunctionality* _gamepage = nullptr;
};

}  // namespace game::treatment
