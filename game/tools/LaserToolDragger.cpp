/*
 * Dresses the laser for a drag and restores it afterwards. Init collects the renderers and the
 * rest order that EndDrugAction puts back, so it must run before the first pick-up.
 */
#include "game/tools/LaserToolDragger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(LaserToolDragger);

void LaserToolDragger::Init() {
    _tool = GetComponent<engine::SpriteRenderer>();
    _sprite = _tool;
    _beam = ToolLinks::RequireChild(gameObject(), "LaserBeen");
    _beamSprite = ToolLinks::Sprite(_beam.get());
    // Read while the laser still has its scene order; after a pick-up this would give -10. A rest
    // order of 3 later puts the laser at 3 and the beam at 4.
    _baseLayer = ToolLinks::OrderOf(_tool.get());
}

void LaserToolDragger::StartDrugAction() {
    ToolLinks::SetActive(_beam.get(), true);
    ToolLinks::Order(_tool.get(), -10);
    ToolLinks::Order(_beamSprite.get(), -9);
}

void LaserToolDragger::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    ToolLinks::Order(_tool.get(), _baseLayer);
    ToolLinks::Order(_beamSprite.get(), _baseLayer + 1);
    ToolLinks::SetActive(_beam.get(), false);
}

}  // namespace game::tools
