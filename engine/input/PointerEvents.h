#pragma once
// What pointer-driven components implement, and how the pointer finds its target.
//
// One primary pointer. A press goes to the front-most target under the pointer that has a
// handler; the whole gesture (drag start, moves, drag end, release, click) then goes to the
// object that took the press. UI targets are asked before the scene's colliders. What cannot
// be seen takes no press (engine/input/PointerVisibility.h).

#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;

struct PointerEventData {
    Vector2 screenPosition;  // pixels, origin bottom-left
    Vector3 worldPosition;   // on the z = 0 plane of the scene, through the main camera
    Vector2 pressScreenPosition;
    Vector2 delta;                  // pixels since the last event
    GameObject* pressed = nullptr;  // object that took the press
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// A source of pointer targets (the UI canvas, the scene's colliders). The pointer system asks
// providers in descending priority; the first one that returns an object takes the press.
class PointerTargetProvider {
  public:
    virtual ~PointerTargetProvider() = default;
    // Higher is asked first. UI: 100, colliders: 0.
    virtual int priority() const = 0;
    // The front-most object under the screen position that has a pointer handler (or, for
    // colliders, a component that wants OnMouse* calls); null when none.
    virtual GameObject* HitTest(Vector2 screenPosition) = 0;
    // Asked while the game is paused too (what covers the game); the others are not.
    virtual bool answersWhilePaused() const { return false; }
};

}  // namespace engine
