#pragma once
// A UI image: a sprite drawn over the element's rectangle in its colour. A filled image shows
// only `fillAmount` (0..1) of itself, from the left (rating bars, progress fills).
//
// Scene files: { "type": "Image", "sprite": "ui/star", "color": [1, 1, 1, 1],
// "filled": true, "fillAmount": 0.6, "raycastTarget": true }.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string s) { sprite_ = std::move(s); }
    bool filled() const { return filled_; }
    void SetFilled(bool on) { filled_ = on; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float f);

    void Read(const Settings& s) override;

  private:
    std::string sprite_;
    bool filled_ = false;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
