/*
 * Plays animation clips as a small state machine. Read turns state and parameter names into
 * indexes, and each Tick advances the time of the current state, lets Step take at most one
 * transition and writes the clip's pose onto the objects. Triggers and bools set by game code are
 * only stored until a Step looks at them, while Play switches state and writes the first pose at
 * once. An enabled animator is registered with the world's AnimatorSystem and leaves it when
 * disabled.
 */
#include "engine/media/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/media/AnimatorSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {
const std::string kNoState;
}

int Animator::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(std::string_view name) const {
    return StateIndex(name) >= 0;
}

// A trigger and a bool may share a name, as both must match. The pointer is good only until
// params_ grows.
Animator::Parameter* Animator::Param(std::string_view name, bool trigger) {
    for (Parameter& p : params_)
        if (p.trigger == trigger && p.name == name) return &p;
    return nullptr;
}

// Finds or adds the parameter. Transitions keep the index because push_back may move the elements.
int Animator::ParamIndex(const std::string& name, bool trigger) {
    if (Param(name, trigger)) return static_cast<int>(Param(name, trigger) - params_.data());
    params_.push_back({name, trigger, false});
    return static_cast<int>(params_.size() - 1);
}

// Parameters exist only where a transition names them, so setting an unknown name does nothing.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Param(name, true)) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Param(name, true)) p->value = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Param(name, false)) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
    for (const Parameter& p : params_)
        if (!p.trigger && p.name == name) return p.value;
    return false;
}

bool Animator::Play(std::string_view state) {
    int i = StateIndex(state);
    if (i < 0) return false;
    Enter(i);
    Sample();
    return true;
}

const std::string& Animator::currentState() const {
    return current_ >= 0 ? states_[current_].name : kNoState;
}

// Also restarts a state that is already playing. The flag makes the next Tick add no time: after
// Play, ticks of 16000 us sample at 0, then at 16000.
void Animator::Enter(int state) {
    current_ = state;
    stateTimeUs_ = 0;
    finished_ = false;
    enteredThisTick_ = true;
}

// Needs a current state, as current_ is used as an index unchecked.
void Animator::Sample() {
    State& s = states_[current_];
    if (s.clip.tracks().empty()) return;
    s.clip.Apply(gameObject(), s.clip.ClipTime(stateTime()), s.targets, s.reported);
}

// With current_ at -1 the next Tick enters the entry state. Pending triggers are dropped, while
// bools keep their values.
void Animator::Reset() {
    current_ = -1;
    for (Parameter& p : params_)
        if (p.trigger) p.value = false;
}

void Animator::Tick(int64_t dtUs) {
    if (states_.empty()) return;
    if (current_ < 0) {
        Enter(entry_);
    } else if (!enteredThisTick_) {
        stateTimeUs_ += dtUs;
    }
    Step();
    // Entries made from now on (Play from game code) count from the next frame's tick.
    enteredThisTick_ = false;
}

void Animator::Step() {
    // The first transition that matches wins, so their order is their priority. A negative from
    // matches whichever state is current, and a transition with both a trigger and a bool needs
    // both.
    for (const Transition& t : transitions_) {
        if (t.from >= 0 && t.from != current_) continue;
        if (t.trigger >= 0 && !params_[t.trigger].value) continue;
        if (t.boolParam >= 0 && params_[t.boolParam].value != t.boolValue) continue;
        // Without this, a bool that stays true would re-enter its own target on every tick and
        // hold the clip at time 0. A trigger may restart the current state, since it is used up.
        if (t.to == current_ && t.trigger < 0) continue;
        // Used up only when its transition is taken; a trigger that is set while no transition
        // fits stays set for a later tick.
        if (t.trigger >= 0) params_[t.trigger].value = false;
        Enter(t.to);
        break;
    }

    State& s = states_[current_];
    bool ended = !s.clip.loop() && stateTime() >= s.clip.length();
    if (ended && finished_) {
        // The end pose was written once; the objects are free after that.
        if (s.next >= 0) {
            Enter(s.next);
            Sample();
        }
        return;
    }
    Sample();
    // The end pose is written before the next state's first one, so whatever the next clip has no
    // track for keeps its final value. Time past the end is dropped: a 1 s clip sampled at 1.016 s
    // starts its successor at 0.
    if (ended) {
        finished_ = true;
        if (s.next >= 0) {
            Enter(s.next);
            Sample();
        }
    }
}

void Animator::OnEnable() {
    // The restart is left until now, so currentState still names the old state while the object is
    // inactive.
    if (reset_) {
        Reset();
        reset_ = false;
    }
    world().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    // Only an inactive object starts over; an animator switched off by itself on an active object
    // resumes where it stopped.
    if (!gameObject()->activeInHierarchy()) reset_ = true;
    world().Service<AnimatorSystem>().Remove(this);
}

void Animator::Read(const Settings& s) {
    auto stateSettings = s.Array("states");
    if (stateSettings.empty()) s.Fail("an Animator needs \"states\"", "states");
    for (const Settings& ss : stateSettings) {
        State st;
        if (!ss.Get("name", st.name)) ss.Fail("a state needs a \"name\"", "name");
        // StateIndex returns the first match, so a second state of the same name could never be
        // reached.
        if (StateIndex(st.name) >= 0) ss.Fail("state \"" + st.name + "\" is named twice", "name");
        st.clip = AnimationClip::Read(ss);
        // Room for the clip's targets now, so a state's first play allocates nothing.
        st.targets.assign(st.clip.tracks().size(), Ref<GameObject>());
        st.reported.assign(st.clip.tracks().size(), false);
        states_.push_back(std::move(st));
    }
    // A second pass, because a state may name a successor that comes later in the list.
    for (size_t i = 0; i < stateSettings.size(); ++i) {
        std::string next;
        if (!stateSettings[i].Get("next", next)) continue;
        states_[i].next = StateIndex(next);
        if (states_[i].next < 0) stateSettings[i].Fail("unknown state \"" + next + "\"", "next");
    }
    std::string entry = states_.front().name;
    s.Get("entry", entry);
    entry_ = StateIndex(entry);
    if (entry_ < 0) s.Fail("unknown state \"" + entry + "\"", "entry");

    for (const Settings& ts : s.Array("transitions")) {
        Transition t;
        std::string from, to, trigger, boolName;
        // Leaving "from" out means the same as "Any": t.from keeps its default.
        if (ts.Get("from", from) && from != "Any") {
            t.from = StateIndex(from);
            if (t.from < 0) ts.Fail("unknown state \"" + from + "\"", "from");
        }
        if (!ts.Get("to", to)) ts.Fail("a transition needs \"to\"", "to");
        t.to = StateIndex(to);
        if (t.to < 0) ts.Fail("unknown state \"" + to + "\"", "to");
        if (ts.Get("trigger", trigger)) t.trigger = ParamIndex(trigger, true);
        if (ts.Get("bool", boolName)) {
            t.boolParam = ParamIndex(boolName, false);
            ts.Get("value", t.boolValue);
        }
        if (t.trigger < 0 && t.boolParam < 0)
            ts.Fail("a transition needs a \"trigger\" or a \"bool\"");
        transitions_.push_back(t);
    }
}

}  // namespace engine
