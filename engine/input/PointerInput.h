#pragma once
// The primary pointer of one world (world.Service<PointerInput>()): its state for game code
// and the delivery of pointer events, in the input phase of each frame (after the fixed
// steps, before Update).
//
// State: position (pixels, origin bottom-left), pressed / released this frame (kept until
// the end of the frame), held.
//
// Events. A press goes to the first target the providers find (highest priority first: UI
// 100, colliders 0); the whole gesture stays with that object:
//   press      OnPointerDown
//   moves      once the pointer is dragThreshold pixels or more from the press, and the
//              object has a drag handler: OnBeginDrag then OnDrag; later moves: OnDrag
//   release    OnPointerUp; OnPointerClick when released over the same object; then
//              OnEndDrag if a drag had begun
// Handlers are enabled components of an active object, asked again at every call: a
// switched-off handler or object receives nothing.
// Alongside, unless the UI took the press, the object of the front-most collider under the
// pointer gets OnMouseDown, OnMouseDrag on every later frame the pointer is held,
// OnMouseUpAsButton (released over that collider, with no UI taking the point) and
// OnMouseUp, on its enabled components.
// Only what can be seen takes a press: hidden objects, and whatever a full-screen panel or a
// fade covers, take none (PointerVisibility).
//
// Sources are polled at the start of the phase; their actions apply in order, so a press and
// a release in one frame make a tap.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/ColliderPointerTargets.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/ScriptedPointerSource.h"

namespace engine {

class PointerInput : public WorldSystem {
  public:
    explicit PointerInput(World& world);
    ~PointerInput() override;
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The current world's pointer.
    static PointerInput& Current();

    // --- state ---
    Vector2 position() const { return position_; }
    // The pointer on the scene's z = 0 plane through the main camera (the position itself
    // when there is no main camera).
    Vector3 worldPosition() const;
    bool pressedThisFrame() const { return pressedThisFrame_; }
    bool releasedThisFrame() const { return releasedThisFrame_; }
    bool held() const { return held_; }
    // The object that took the current (or last) press; null when none did.
    GameObject* pressedObject() const { return pressTarget_.get(); }
    // The object a press at this screen position would go to now (null: none), asking the
    // providers as a press does.
    GameObject* TargetAt(Vector2 screen) {
        bool fromColliders = false;
        return HitTest(screen, &fromColliders);
    }

    float dragThreshold = 10.0f;  // pixels

    // --- sources and targets (not owned) ---
    ScriptedPointerSource& script() { return script_; }
    void AddSource(PointerSource* s);
    void RemoveSource(PointerSource* s);
    void AddProvider(PointerTargetProvider* p);
    void RemoveProvider(PointerTargetProvider* p);
    ColliderPointerTargets& colliderTargets() { return colliders_; }

    // Applies one action now (sources go through this too).
    void Apply(const PointerAction& a);

    void Input() override;
    void EndFrame() override;
    // While paused only the providers that answer while paused are asked.
    bool RunsWhilePaused() const override { return true; }

  private:
    GameObject* HitTest(Vector2 screen, bool* fromColliders);
    PointerEventData EventData() const;
    void Press(Vector2 p);
    void Move(Vector2 p);
    void Release(Vector2 p);
    template <class I, class F>
    void Send(GameObject* go, const char* call, F&& f);
    // The drag goes to one object every frame of a gesture: which of its components are drag
    // handlers is found once per change of the world's tree.
    const std::vector<std::pair<Component*, IDragHandler*>>& DragHandlersOf(GameObject* go);
    template <class I>
    static bool Has(const GameObject* go);
    template <class F>
    void SendMouse(GameObject* go, const char* call, F&& f);

    World& world_;
    ScriptedPointerSource script_;
    ColliderPointerTargets colliders_;
    std::vector<PointerSource*> sources_;
    std::vector<PointerTargetProvider*> providers_;  // highest priority first
    std::vector<PointerAction> due_;

    Vector2 position_;
    Vector2 pressPosition_;
    Vector2 delta_;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool held_ = false;
    bool dragging_ = false;
    bool dragDelivered_ = false;  // the pressed object took a drag
    Ref<GameObject> pressTarget_;
    Ref<GameObject> mouseTarget_;
    struct {
        const GameObject* go = nullptr;
        uint64_t version = 0;
        std::vector<std::pair<Component*, IDragHandler*>> handlers;
    } dragHandlers_;
};

}  // namespace engine
