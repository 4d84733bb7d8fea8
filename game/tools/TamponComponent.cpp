/*
 * Lets swabs soak up the pus one after another and then drop into the bin. Contact steps go to
 * React until this swab is used up, and after that only the bin has an effect. Progress lives in
 * two places: _usage belongs to this swab, while the pus's opacity and its point counter are
 * shared by all swabs. A used swab reserves a place in the bin and flies there on a repeating
 * timer. On arrival it looks through the basket to decide whether the bin may leave.
 */
#include "game/tools/TamponComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/BinComponent.h"
#include "game/tools/BinMotion.h"
#include "game/tools/DragHandler.h"
#include "game/tools/PusComponent.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using engine::GameObject;
using engine::Vector3;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(TamponComponent);

void TamponComponent::Start() {
    IsUsable = true;
    // Remembered now because IntoBin later moves the swab under the bin, and the search for other
    // swabs still needs the basket.
    if (engine::Transform* basket = transform()->parent()) _basket = basket->gameObject();
    _selfImage = GetComponent<engine::SpriteRenderer>();
    _usedImage = ToolLinks::RequireChild(gameObject(), "Used");
    Vector3 local = transform()->localPosition();
    startPosition = engine::Vector2{local.x, local.y};
    treatment::PositionHolder::SetTamponToolStartPosition(local);
}

void TamponComponent::OnDestroy() {
    // The timer callback is bound to this swab and must not outlive it.
    StopMove();
}

void TamponComponent::StopMove() {
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&TamponComponent::MoveToBin>(this));
}

void TamponComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || !IsUsable || !ToolLinks::IsPhase(Phase::COTTON)) return;
    if (other->name() == NamesHolder::PUS && !_ishealed) {
        if (auto* self = _selfImage.get()) {
            engine::Color c = self->color();
            // Taking away blue step by step turns the swab yellowish as it soaks; 40 steps lower
            // it by 0.2.
            c.b -= 0.005f;
            self->SetColor(c);
        }
        React(other->gameObject());
        ui::C_Audio::f_PlayPeriod();
    } else if (other->name() == NamesHolder::BIN && _ishealed) {
        IntoBin(other->gameObject());
    }
}

// Performs one soaking step and decides whether it ends this swab's part. Both the counter and the
// sprite are required, and a pus object lacking either throws before anything is changed.
void TamponComponent::React(GameObject* pus) {
    auto* counter = pus->GetComponent<PusComponent>();
    if (!counter) throw engine::MissingObject("PusComponent on " + pus->path());
    engine::SpriteRenderer* sprite = ToolLinks::Sprite(pus);
    if (!sprite) throw engine::MissingObject("sprite of " + pus->path());
    _usage += _healRate;
    ToolLinks::Report(Disease::TAMPON_ACTION);
    const float alpha = sprite->alpha() - _healRate;
    sprite->SetAlpha(alpha);
    // The first swab is done at 0.4, or when several swabs have drained the pus between
    // them before any got there: either way the pus comes back to 0.7 for the second swab,
    // so the step's reports always reach their goal.
    if (counter->point == 0 && (_usage >= 0.4f || alpha <= 0)) {
        ToolLinks::PlayEffect(pus->transform()->position());
        sprite->SetAlpha(0.7f);
        // Sends the following swabs to the second branch, so the pus is brought back only once.
        counter->IncreaseValue();
        ShowUsed();
        _ishealed = true;
        ToolLinks::BinControll(true);
    } else if (alpha <= 0 || (_usage >= 1.02f && counter->point == 1)) {
        // The second round ends when the pus is transparent or this swab's own total reaches 1.02.
        // The total includes soaking from the first round: a swab that had already used 0.39 gets
        // there after 0.63 more, with about 0.07 of the 0.7 left.
        ToolLinks::PlayEffect(pus->transform()->position());
        ShowUsed();
        ToolLinks::BinControll(true);
        if (pus->activeSelf()) {
            _ishealed = true;
            pus->SetActive(false);
        }
    }
}

void TamponComponent::ShowUsed() {
    // Only the renderer is disabled, not the object, so the used picture on the child can still
    // show and the contacts go on.
    if (auto* self = _selfImage.get()) self->SetEnabled(false);
    ToolLinks::SetActive(_usedImage.get(), true);
}

void TamponComponent::IntoBin(GameObject* bin) {
    if (_inBin) return;
    auto* binComponent = bin->GetComponent<BinComponent>();
    treatment::HolderPoint* point = binComponent ? binComponent->GetFreePoint() : nullptr;
    // Leaves before _inBin is set, so the swab stays as it is and a later contact with the bin
    // tries again.
    if (!point) {
        engine::Log::Error("Tampon: the bin has no free place for a used swab");
        return;
    }
    _inBin = true;
    // Taken before the flight starts, so a swab arriving meanwhile sees the place as busy.
    point->IsBusy = true;
    if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    // The drag handle must let go for good, or its coroutines could pull the swab away from the
    // timer's path.
    if (auto* drag = GetComponent<DragHandler>()) {
        drag->isDragActive = false;
        drag->StopMyCoroutins();
        drag->SetEnabled(false);
    }
    if (auto* used = ToolLinks::Sprite(_usedImage.get()))
        used->SetSortingOrder(point->LayerNumber - 16);
    _binPoint = point->Position->gameObject();
    transform()->SetParent(point->Position, true);
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&TamponComponent::MoveToBin>(this), {}, 0.01f,
                         true);
}

void TamponComponent::MoveToBin(const core::TimerParameters&) {
    GameObject* point = _binPoint.get();
    if (!point) {
        StopMove();
        return;
    }
    if (!BinMotion::Step(transform(), point->transform(), 1, _binScaleFactor)) return;
    StopMove();
    // Sets the exact final scale once the step function says the swab has arrived.
    transform()->SetLocalScale(_binScaleFactor);
    if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    ToolLinks::Report(Disease::TAMPON_ACTION);
    // The bin leaves only when no other used swab still waits for it (one put back in the
    // basket, or one still in the hand): otherwise the level could not be finished.
    ToolLinks::BinControll(AnotherUsedSwabWaits());
}

// Looks for swabs in the basket that are used up but not yet on their way to the bin. Unused swabs
// do not count, and neither does this one. Without a basket the answer is false, which lets the
// bin leave.
bool TamponComponent::AnotherUsedSwabWaits() const {
    engine::GameObject* basket = _basket.get();
    if (!basket) return false;
    for (engine::Transform* child : basket->transform()->children()) {
        auto* swab = child->gameObject()->GetComponent<TamponComponent>();
        if (swab && swab != this && swab->_ishealed && !swab->_inBin) return true;
    }
    return false;
}

}  // namespace game::tools
