#pragma once
// What the pointer counts as seen: a press only goes to what the player can see.
//
// Hidden: an object that is inactive, or whose picture is transparent.
// - A UI graphic is hidden when it is drawn at alpha kClearAlpha or less: its colour's alpha
//   times every enabled canvas group's above it, so a group at alpha 0 hides its subtree.
// - A collider belongs to the nearest picture from its object upwards: the first object on
//   the way that draws (has drawing components, IDrawOrder) decides, and it is hidden when
//   neither its drawing components nor those of its active children show (switched off, or
//   alpha kClearAlpha or less): a used swab that swaps its picture for a child's still
//   shows. A drag handle (an object with a drag handler: something the player carries)
//   counts as a picture of its own on that way, drawn or not: it is seen only while it or
//   something below it shows, so a handle whose picture went elsewhere is empty air, also
//   when it lies on a table that shows. A collider with no picture above it (a touch zone) is
//   seen while it is active.
// A hidden element or collider takes no press and keeps no press from what lies behind it.
//
// Covered: a UI graphic whose rectangle holds the whole canvas (a full-screen panel, a fade)
// and that is drawn at alpha kCoverAlpha or more hides everything behind it: the UI drawn
// before it and every collider of the scene. It does so whether or not it catches the pointer
// itself; one that does not (a fade) stops the press there, and no handler gets it. A fade
// lighter than kCoverAlpha lets presses through, as a clear one does.

namespace engine {

class GameObject;

class PointerVisibility {
  public:
    // At or below this alpha a picture is not seen.
    static constexpr float kClearAlpha = 0.01f;
    // From this alpha on a full-screen graphic hides what lies behind it: the scene then
    // shows through at a tenth or less. A fade on its way (half dark) still lets presses
    // through.
    static constexpr float kCoverAlpha = 0.9f;

    // Whether the picture that a collider on go belongs to can be seen (see above).
    static bool ColliderSeen(const GameObject* go);
    // Whether go draws anything at all (has an enabled or disabled drawing component).
    static bool Draws(const GameObject* go);
    // Whether one of go's drawing components shows now.
    static bool Shows(const GameObject* go);
    // Whether go or one of its active children (at any depth) shows now.
    static bool ShowsInSubtree(const GameObject* go);
    // Whether go carries a drag handler (something the player picks up and carries).
    static bool IsDragHandle(const GameObject* go);

    PointerVisibility() = delete;
};

}  // namespace engine
