#pragma once
// A single bracket of the gorilla's braces (each "Breckets" object on the third table, beside
// its drag handler). Carried over a "BracketHolder" on a tooth and rested there for half a
// second (the dwell), it snaps onto the holder under the finger: every physics step, while
// the level has made it usable, the player holds it, the phase is BRECKETS_SET and a dwell
// has completed, the point of its child "ActivationPoint" (on the bracket's face) is tested
// for a holder, ignoring the bracket's own collider and every tool's. On a hit it goes under
// the holder for good at (0, -0.6, 0) and scale 1, drawn at -11, its collider and drag
// handle off (so the hand lets go at once: the eyes come back, the reminder runs), the
// holder's collider off; it reports BRECKETS, tells the page (IBreckets) which tooth of which
// row now carries a bracket and celebrates at the holder.
//
// A dwell once completed stays complete when the bracket leaves the holder, so it snaps onto
// the next holder the point reaches. On start it records its own local position as its rest
// place, where the drag handler glides it back.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/tools/IHandHeldPart.h"
#include "game/tools/IOwnRestPosition.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game::tools {

class BrecketComponent : public engine::Component, public IHandHeldPart, public IOwnRestPosition {
  public:
    static constexpr int kPlacedOrder = -11;

    engine::Vector2 startPosition{};
    bool IsUsable = false;
    bool isInHand = false;
    // The last holder test; its collider is the holder found, or null.
    engine::RaycastHit2D hit{};

    void SetInHand(bool inHand) override { isInHand = inHand; }
    engine::Vector3 RestPosition() const override {
        return engine::Vector3{startPosition.x, startPosition.y, 0};
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // --- read by the level's checks ---
    bool isPlaced() const { return _placed; }
    bool canBeUsed() const { return _canBeUsed; }
    bool isTargeted() const { return _targeted; }

  private:
    static bool IsHolder(const engine::Collider2D* c);
    // The holder under the activation point, or null.
    engine::Collider2D* HolderUnderPoint();
    void Place(engine::Collider2D* holder);

    engine::Ref<engine::GameObject> _activationPoint;
    float _currentTime = 0;
    float _targetTime = 0.5f;
    bool _canBeUsed = false;
    bool _targeted = false;
    bool _placed = false;
    bool _started = false;
};

}  // namespace game::tools
