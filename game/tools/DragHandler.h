#pragma once
// Picks a dental tool up with the finger, carries it and glides it home.
//
// Press (or drag start): the tool is lifted (StartDrugAction, then the in-hand pose of its
// object name), sound 9 plays on a press, the animal's eyes follow it (the page's
// SetPupilsTarget) and a follow routine moves it toward the finger. Drag moves restart the
// follow routine toward the finger while isDragActive is set. Release (or drag end): the
// tool is lowered (EndDrugAction), the eyes let go, and by object name it either stays where
// it is or glides home to its rest place: the position table's entry for its name, or a rest
// place of its own (IOwnRestPosition). While it glides every pointer call is ignored; on
// arrival it snaps exactly onto its rest place, sound 10 plays and the page hears
// PhaseEnded(n) for the names that close a phase (brushes other than the crocodile's and the
// probe 1, the clip 2, the laser 3, the polishing machine and the scalpel 4, the spray 5,
// the stone cleaner 2 in the gorilla scene and 1 elsewhere).
//
// Routines advance once per frame after the frame is drawn; the first step runs when a
// routine starts, so a release that follows a drag end in the same gesture finds the tool
// already gliding and does nothing. A press on a gliding tool is ignored for its whole
// gesture. A switched-off handler receives no pointer events; switched off (or its object
// taken out of play) while held, it lets go at once: the eyes and the reminder come back.
//
// A tool that its work keeps where it was let go (IEndOfDragHold: the clip pulling, the
// spoon pressing filling) is never lost under anything: once the work lets it go, while it
// still lies away from its table, a press on its visible part must reach it; when none
// would (a panel or a card lies over it), it glides home by itself.
//
// Subclasses replace the four IDragComponent hooks for tools made of several sprites.
// Scene files: { "type": "DragHandler", "isDragActive": true }.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "game/tools/IDragComponent.h"

namespace engine {
class SpriteRenderer;
}

namespace game::tools {

class DragHandler : public engine::Component,
                    public IDragComponent,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    static constexpr const char* TOOTHBRUSH_POINT = "ToothbrashPointer";

    // When false the tool does not follow the finger during a drag. Tools clear it for a
    // moment while they work (the spoon pressing filling, the clip pulling).
    bool isDragActive = true;

    // The tool's part of the treatment is over: it stops following the finger for good. No
    // later pick-up pose or tool step makes it follow again (FollowAgain does nothing); only
    // Thaw, for a level that hands the tool a new part, does.
    void Freeze();
    void Thaw();
    bool frozen() const { return _frozen; }
    // The tool follows the finger again after a pause of its own, unless it is frozen.
    void FollowAgain() {
        if (!_frozen) isDragActive = true;
    }

    // --- IDragComponent (defaults for a single-sprite tool) ---
    // The tool's own sprite, its rest drawing order.
    void Init() override;
    // The sprite goes to the in-hand drawing order (-10).
    void StartDrugAction() override;
    // Rotation back to the rest angle, the sprite to its rest order.
    void EndDrugAction() override;
    void DrugingAction() override {}

    // --- pointer ---
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    // Stops the glide home and the follow routine and forgets both (a tool taken over by its
    // own component: the cotton swab, the brackets).
    void StopMyCoroutins();

    // The tool can be picked up (false while it glides home).
    bool canDrag() const { return _canDrag; }
    // The tool is in the player's hand (picked up and not yet let go).
    bool isHeld() const { return _held; }
    int baseLayer() const { return _baseLayer; }

    void Start() override;
    // Looks after a tool left where it worked (see above).
    void Update() override;
    void OnDisable() override;
    void Read(const engine::Settings& s) override;

  protected:
    // The drag-start steps (press and drag start).
    void BeginCarry(const engine::PointerEventData& e);
    // The drag-end steps (release and drag end).
    void EndCarry();
    // The let-go steps of a release, also for a tool the finger already let go of (a tool
    // that stayed where it worked and now goes home by itself). With tellEyes false the eyes
    // (and the reminder) are left alone: they may be on the tool in the hand now.
    void LetGo(bool tellEyes = true);
    // Drag-start steps 4 and 5: the screen depth of the tool and the eyes on it.
    void TakeScreenPointAndEyes();
    // The pointer's scene position at the tool's screen depth.
    engine::Vector3 PointerToScene(const engine::PointerEventData& e) const;
    void StartGlideHome(engine::Vector3 start);

    float _backSpeedMotion = 5;
    float _speed = 15;
    bool _canDrag = true;
    engine::Vector3 _screenPoint{};
    engine::Vector3 _offset{};
    engine::Vector3 _angelForToolInUse{0, 0, 20};
    engine::Vector3 _startPositionAngle{0, 0, 0};
    int _baseLayer = 0;
    int _drugLayer = -10;
    engine::Ref<engine::SpriteRenderer> _sprite;

  private:
    engine::Routine MoveToStartPosition(engine::Vector3 startPosition);
    // Glides the tool toward _followTarget, a step now and one at each frame's end.
    engine::Routine MoveToPoint();
    // One step of the glide; false once the tool is there.
    bool FollowStep();
    // The finger moved: the running glide heads for target, or a new one starts.
    void FollowTo(engine::Vector3 target);
    void StopFollow();
    void StopReturn();
    void PutIntoHandPose();
    void SetBrushInHand(bool inHand);
    // The page's phase report for a tool that has come home.
    void ReportArrival();
    // The tool's work holds it where it was let go.
    bool HeldInPlaceByWork() const;
    // A press somewhere on the tool's collider would go to the tool now.
    bool ReachableByAPress();

    engine::RoutineHandle _returnRoutine;
    engine::RoutineHandle _followRoutine;
    engine::Vector3 _followTarget{};
    bool _inited = false;
    bool _held = false;
    bool _ignoreGesture = false;
    bool _frozen = false;
    // Let go where its work held it, and not yet gone home or taken up again.
    bool _leftAtWork = false;
    float _reachCheckIn = 0;
};

}  // namespace game::tools
