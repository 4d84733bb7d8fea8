/*
 * Places a pupil anew each frame from values fixed at start. Start chooses the radius by the
 * current page's animal and stores the eye's position; Update combines these with the target's
 * position, or goes to rest when there is no target.
 */
#include "game/treatment/PupilsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/BaseGamepage.h"

namespace game::treatment {

namespace {
constexpr float kGorillaRadius = 0.1f;
constexpr float kGorillaFollowDrop = 0.05f;
constexpr engine::Vector3 kCentre{0, 0, 0};
constexpr engine::Vector3 kGorillaCentre{0, -0.09f, 0};
}  // namespace

void PupilsController::Start() {
    _ui = core::Game::Instance().GetManager<core::IUIManager>();
    if (_ui) {
        auto* page = dynamic_cast<BaseGamepage*>(_ui->GetCurrentPage());
        if (page && page->Animal() == Enumerators::AnimalTypes::GORILLA) {
            _isGorilla = true;
            _radius = kGorillaRadius;
        }
    }
    // Read once, so an eye moved later is not followed; without a parent the position stays zero.
    if (engine::Transform* eye = transform()->parent()) _eyePosition = eye->localPosition();
}

void PupilsController::Update() {
    engine::GameObject* followed = target.get();
    if (!followed) {
        const engine::Vector3 rest = _isGorilla ? kGorillaCentre : kCentre;
        // Written only when the pupil is not there yet.
        if (!(transform()->localPosition() == rest)) transform()->SetLocalPosition(rest);
        return;
    }
    engine::Vector3 d = followed->transform()->position() - _eyePosition;
    // A target practically on the eye gives no usable direction, so the offset becomes zero
    // instead of dividing by almost nothing.
    d = d.magnitude() > 0.00001f ? d.normalized() : engine::Vector3{};
    // With radius 0.2 and an offset of (3, 4, 0), d is (0.6, 0.8, 0) and the place (0.12, 0.16,
    // 0).
    engine::Vector3 place = d * _radius;
    if (_isGorilla) place.y -= kGorillaFollowDrop;
    transform()->SetLocalPosition(place);
}

ENGINE_REGISTER_COMPONENT(PupilsController);

}  // namespace game::treatment
