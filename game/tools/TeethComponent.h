#pragma once
// A new tooth for the lion's gaps (on child "SetObj" of each "NewTooth"). Works only while
// the level has made it usable and the phase is SETTING_TOOTH. Resting 0.5 s on a gap
// ("NewTeeth") of its own kind sets it there, without being let go: the gap's "Dots" go off,
// its other children (the implanted tooth) come on and its collider goes off; the level
// celebrates at the tooth, IMPLANT_SETTING is reported and the new tooth is taken out of
// play (a hand holding it lets go). A gap of another kind never takes it: once the dwell is
// complete there, the tooth shakes its head (a short wiggle of its rotation, reported to no
// one), once until it leaves that gap; leaving a gap starts the dwell over.
//
// Its rest place is the new tooth's local position when it starts.
// Scene files: { "type": "TeethComponent", "typeOfTooth": "FANG" } (or 0, 1, 2).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/tools/IOwnRestPosition.h"
#include "game/treatment/Enumerators.h"

namespace game::tools {

class TeethComponent : public engine::Component, public IOwnRestPosition {
  public:
    using TypeOfTooth = treatment::Enumerators::TypeOfTooth;

    TypeOfTooth typeOfTooth = TypeOfTooth::FRONT;
    engine::Vector3 startPosition{0, 0, 0};
    bool IsUsable = false;

    engine::Vector3 RestPosition() const override { return startPosition; }
    bool dwellComplete() const { return _canBeUsed; }
    // The tooth is shaking off a gap of the other kind.
    bool shaking() const { return _shakeLeft > 0; }

    void Read(const engine::Settings& s) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    void ResetDwell();
    void SetInto(engine::GameObject* gap);
    engine::Transform* Tooth() const;

    float _currentTime = 0;
    float _targetTime = 0.5f;
    bool _canBeUsed = false;
    bool _isTargeted = false;
    // The wrong gap it lies on has been shown (one shake per stay).
    bool _refused = false;
    float _shakeLeft = 0;
};

}  // namespace game::tools
