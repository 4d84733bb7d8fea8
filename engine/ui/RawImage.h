#pragma once
// A UI element that draws a texture as it is (an ad's icon or main picture), over the
// element's rectangle in its colour. The texture is an id the window resolves: an image path
// or a texture a service registered; empty draws nothing but the colour.
//
// Scene files: { "type": "RawImage", "texture": "ads/placeholder", "color": [1, 1, 1, 1] }.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string t) { texture_ = std::move(t); }

    void Read(const Settings& s) override;

  private:
    std::string texture_;
};

}  // namespace engine
