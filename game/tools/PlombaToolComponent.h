#pragma once
// The filling on the spoon ("PlombaTool/Spoon/Gel"; its collider is named "Gel"). The spoon is
// loaded by passing through the bottle ("PlombaBottle": spoon and gel hide while inside and show
// again, loaded, when it comes out). Rested on a "CariesPart3" spot for 0.5 s in the GEL phase,
// with the level's leave and a load, it presses the filling in: sound 21, the spoon stops
// following the finger and plays its animation, the end of the drag is ignored, CARIES_PART_3 is
// reported and the spot fades by 0.34 (three applications clear a spot at full opacity; the
// last celebrates, switches the spot off and hides its hint outline). The spoon is empty again.
// 0.8 s after the application began it glides home (rotation (0, 0, 143), scale 0.7), held or
// not. Leaving a spot starts the rest over.
//
// On start the gel is hidden and the tool's local position is recorded as its rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"
#include "game/tools/IEndOfDragHold.h"
#include "game/tools/IToolAtWork.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class PlombaToolDragComponent;

class PlombaToolComponent : public engine::Component, public IEndOfDragHold, public IToolAtWork {
  public:
    bool IsUsable = false;
    // While true the drag handle keeps the tool where it was let go.
    bool IsIgnoreEndOfDrag = false;

    bool HoldsToolInPlace() const override { return IsIgnoreEndOfDrag; }
    // --- IToolAtWork: pressing its filling in, until it glides home ---
    bool AtWork() const override { return IsIgnoreEndOfDrag; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // --- read by the level's checks ---
    bool isLoaded() const { return _isAbleToUse; }
    bool canBeUsed() const { return _canBeUsed; }
    bool isTargeted() const { return _isTargeted; }

  private:
    void Apply(engine::GameObject* spot);
    void ResetDwell();
    void WayBack(const core::TimerParameters&);

    engine::Ref<engine::SpriteRenderer> _toolRenderer;
    engine::Ref<engine::SpriteRenderer> _gelRenderer;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<PlombaToolDragComponent> _drag;
    bool _isAbleToUse = false;

    // --- the rest on a spot ---
    bool _isTargeted = false;
    bool _canBeUsed = false;
    float _currentTime = 0;
    float _targetTime = 0.5f;
};

}  // namespace game::tools
