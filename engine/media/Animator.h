#pragma once
// Plays authored clips on its object, in states entered by triggers and booleans.
//
// Scene files:
//   { "type": "Animator", "entry": "Idle",
//     "states": [ { "name": "Idle" },
//                 { "name": "Shake", "loop": true, "tracks": [ ... ] },
//                 { "name": "Blink", "length": 0.3, "next": "Idle", "tracks": [ ... ] } ],
//     "transitions": [ { "from": "Idle", "to": "Blink", "trigger": "PlayAnim" },
//                      { "to": "Idle", "trigger": "StopShake" },
//                      { "from": "Idle", "to": "Walk", "bool": "walking", "value": true } ] }
// A state's clip is described in AnimationClip.h. A transition without "from" leaves any
// state. "next" follows a clip that does not loop once it has ended.
//
// Each frame, after every component's Update (the AnimatorSystem), the animator advances the
// current state's time by the frame time, takes the first transition (in file order) whose
// conditions hold, and writes the clip's values for its state time. A state is entered at
// time 0, and its clip's values for time 0 are written in the frame it is entered.
// A trigger stays set until a transition takes it; a transition into the current state is
// taken only with a trigger (it restarts the state). A trigger or boolean that no transition
// uses does nothing. Disabled, the animator is frozen where it is; when its object is switched
// off and on again it starts over in the entry state with its triggers cleared.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AnimationClip.h"

namespace engine {

class Animator : public Component {
  public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Enters a state at once, without a transition; false for an unknown state.
    bool Play(std::string_view state);

    // Empty before the first frame.
    const std::string& currentState() const;
    // Seconds since the current state was entered.
    double stateTime() const { return static_cast<double>(stateTimeUs_) / 1e6; }
    bool HasState(std::string_view name) const;

    // One frame of dtUs microseconds; the AnimatorSystem calls it.
    void Tick(int64_t dtUs);

    void Read(const Settings& s) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct State {
        std::string name;
        AnimationClip clip;
        int next = -1;  // state after a finished clip, or none
        std::vector<Ref<GameObject>> targets;
        std::vector<bool> reported;
    };
    struct Parameter {
        std::string name;
        bool trigger = false;
        bool value = false;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        int trigger = -1;  // parameter index or none
        int boolParam = -1;
        bool boolValue = true;
    };

    int StateIndex(std::string_view name) const;
    Parameter* Param(std::string_view name, bool trigger);
    int ParamIndex(const std::string& name, bool trigger);
    void Enter(int state);
    void Sample();
    void Step();
    void Reset();

    std::vector<State> states_;
    std::vector<Parameter> params_;
    std::vector<Transition> transitions_;
    int entry_ = 0;
    int current_ = -1;
    int64_t stateTimeUs_ = 0;
    bool enteredThisTick_ = false;
    bool finished_ = false;  // a clip that does not loop has written its end
    bool reset_ = false;     // object switched off: start over when back
};

}  // namespace engine
