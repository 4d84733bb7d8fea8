/*
 * Reads the image's scene settings and puts an authored fill amount through the same clamp as
 * code, so 1.5 becomes 1.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::SetFillAmount(float f) {
    fillAmount_ = Mathf::Clamp01(f);
}

void Image::Read(const Settings& s) {
    ReadGraphic(s);
    s.GetAssetName("sprite", sprite_);
    s.Get("filled", filled_);
    float f = fillAmount_;
    if (s.Get("fillAmount", f)) SetFillAmount(f);
}

}  // namespace engine
