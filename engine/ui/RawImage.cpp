/*
 * Reads the shared graphic settings, then the name of the texture to draw.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

void RawImage::Read(const Settings& s) {
    ReadGraphic(s);
    s.GetAssetName("texture", texture_);
}

}  // namespace engine
