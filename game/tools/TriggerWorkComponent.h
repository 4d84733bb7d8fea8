#pragma once
// Base of the tools that work on a spot while their collider stays in contact with it (the
// healing spray, the stone cleaner, the ultraviolet lamp, the polishing machine, and the drill
// and laser built the same way). It keeps what they share:
//
// - `IsUsable`: set by the level when the tool's step begins; nothing happens while false.
// - the contact bookkeeping: while a collider named after the tool's spot stays in contact,
//   with the tool usable and the gameplay manager in the tool's phase, `_isInTrigger` is true
//   and `_cacheCollision` holds the spot (the first one touched until it is done or left, or
//   the latest one reported, as the tool's rules say). When such a collider leaves, contact
//   ends: `_isInTrigger` false, and as the rules say the spot is forgotten, the period sound
//   stops and the working effect goes off.
// - every physics step while in contact with a cached spot, the tool's own WorkOn(spot).
// - the working effect's countdown: `_stopAnimationTimer` falls by the frame time each frame;
//   once it has run out, CountdownRanOut() runs every frame, and by default a working effect
//   still on goes off (tools without a countdown, whose effect their drag component shows,
//   leave it alone). `_timerValue` (1 s) is what a working step sets the countdown to.
//
// A derived tool names its working effect under its own field and hands it over through
// WorkingEffect(); one with more to switch along with it (a rotor) extends
// ShowWorkingEffect(), one with something that stops only when the countdown runs out (the
// drill's head) extends CountdownRanOut().

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/treatment/Enumerators.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class TriggerWorkComponent : public engine::Component {
  public:
    using GamePhases = treatment::Enumerators::GamePhases;

    // What decides which contacts a tool works on and what ending a contact does.
    struct SpotRules {
        std::string_view spotName;  // the spot's collider name
        GamePhases phase;           // the only phase the tool works in
        bool keepFirstSpot = true;  // false: each contact report caches the latest spot
        bool exitForgetsSpot = true;
        bool exitStopsPeriod = true;
        bool exitHidesEffect = true;
        bool countsDown = true;  // the working effect goes off when the countdown runs out
    };

    bool IsUsable = false;

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  protected:
    explicit TriggerWorkComponent(SpotRules rules) : rules_(rules) {}

    // One working step on the cached spot (a physics step while in contact).
    virtual void WorkOn(engine::GameObject& spot) = 0;
    // The tool's working effect (bubbles, dust, spray cloud); null when it has none.
    virtual engine::GameObject* WorkingEffect() const { return nullptr; }
    // Switches the working effect on or off (null-safe).
    virtual void ShowWorkingEffect(bool on);
    // A spot has just become the cached one.
    virtual void SpotCached(engine::GameObject& spot) { (void)spot; }
    // Every frame once the countdown has run out: switches a working effect still on off.
    virtual void CountdownRanOut();

    // The draggable tool this component sits under: its parent, or its own object at the root.
    engine::GameObject* ToolObject();
    // Restarts the working effect's countdown.
    void RestartCountdown() { _stopAnimationTimer = _timerValue; }
    // Ends work on the cached spot: out of contact, nothing cached.
    void ForgetSpot() {
        _isInTrigger = false;
        _cacheCollision = nullptr;
    }

    float _timerValue = 1;
    float _stopAnimationTimer = 0;
    engine::Ref<engine::GameObject> _cacheCollision;
    bool _isInTrigger = false;

  private:
    bool IsSpot(const engine::Collider2D* other) const;

    SpotRules rules_;
};

}  // namespace game::tools
