#pragma once
// Fades and locks a UI subtree: its alpha multiplies into every element below it, and it can
// make the subtree let the pointer through (blocksRaycasts false) or refuse clicks
// (interactable false). Groups nest: the effects of all groups above an element combine.
// A disabled group, or one on an inactive object, has no effect.
//
// Scene files: { "type": "CanvasGroup", "alpha": 1, "interactable": true,
// "blocksRaycasts": true }.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // The combined effect of the groups on go and above it.
    static float AlphaAbove(const GameObject* go);
    static bool BlocksRaycastsAbove(const GameObject* go);
    static bool InteractableAbove(const GameObject* go);

    void Read(const Settings& s) override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
