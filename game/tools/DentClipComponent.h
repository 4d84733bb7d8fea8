#pragma once
// The extraction clip's jaws (on child "CollisionObject" of "DentClip"). Works only while the
// level has made it usable and the phase is DENT_CLIP.
//
// - Resting 1 s on a "BadTeeth" with empty jaws grips it: the tooth's collider goes off, the
//   clip plays its pulling animation ("PlayAnim") placed at (tooth x + 0.5, tooth y - 1.676)
//   and stops following the finger; let go now, it stays on the tooth (canReturn false). After
//   1.2 s the tooth is out: it sits in "HolderPoint" just above the lower jaw
//   ("Structure/FrontPart2"), its wiggle is off, TEETH_PULLING is reported, the bin is called
//   in and the clip follows the finger again.
// - Carrying a tooth, only the "Bin" takes it: it drops into the bin's first free place (its
//   drawing order the place's index - 15), TEETH_PULLING is reported again, and it flies there
//   (a 0.01 s tick, at most once a frame: 3 units and 3 scale units a second, 20 degrees a
//   second back upright). While it flies the clip does nothing; on landing the bin leaves and
//   the clip is usable again. Touching another bad tooth while carrying does nothing.
// - Leaving any collider starts the dwell over.
// After a landing, a clip whose jaws lie on its table entry of the game objects' start places
// (none is kept for the clip: the origin) with four teeth in the bin ends the part itself,
// with sound 8 and a volley of its own emitter.
//
// On start it records the clip's local position as its rest place.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"
#include "game/tools/IEndOfDragHold.h"
#include "game/tools/IToolAtWork.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::tools {

class DentClipDragComponent;

class DentClipComponent : public engine::Component, public IEndOfDragHold, public IToolAtWork {
  public:
    static constexpr int SORTING_ORDER = -10;

    bool IsUsable = false;
    bool canReturn = true;
    engine::Ref<engine::GameObject> badToothPart;

    // --- IEndOfDragHold: a pulling clip stays where it is let go ---
    bool HoldsToolInPlace() const override { return !canReturn; }
    // --- IToolAtWork: pulling a tooth, or the pulled tooth flying into the bin ---
    bool AtWork() const override { return !canReturn || partFlying(); }

    // Teeth that have landed in the bin.
    int counter() const { return _counter; }
    // A pulled tooth is on its way into the bin.
    bool partFlying() const { return static_cast<bool>(_flyingPart); }
    float dwellTime() const { return _currentTime; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    bool Working() const;
    void ResetDwell();
    void Grip(engine::GameObject* tooth);
    // Parameters: the tooth (GameObject Ref).
    void PullStep(const core::TimerParameters& parameters);
    void Drop(engine::GameObject* bin);
    void MoveToBin(const core::TimerParameters& parameters);
    void Landed();
    void StopTimers();

    int _order = SORTING_ORDER;
    int _counter = 0;
    engine::Vector3 _binScaleFactor{0.8f, 0.8f, 1};
    float _currentTime = 0;
    float _targetTime = 1;
    bool _canBeUsed = false;
    bool _isTargeted = false;
    uint64_t _lastMoveFrame = ~uint64_t{0};
    engine::Ref<engine::GameObject> _tool;
    engine::Ref<engine::GameObject> _holderPoint;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<DentClipDragComponent> _drag;
    engine::Ref<engine::GameObject> _flyingPart;
    engine::Ref<engine::GameObject> _flyingTo;
};

}  // namespace game::tools
