/*
 * Grows a crack's cream while the nozzle stays in contact, then finishes the crack in two stages.
 * OnTriggerStay2D adds scale until the cream is full, switches the crack's collider off and starts
 * a one-second timer. Success runs when that timer fires, switches the collider on again and
 * reports the result. The cream's own scale holds the progress, so a broken contact resumes where
 * it stopped.
 */
#include "game/tools/GelTubeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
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
using ObjRef = engine::Ref<GameObject>;

ENGINE_REGISTER_COMPONENT(GelTubeComponent);

namespace {
constexpr int kFullSound = 28;

void SwitchCollider(GameObject* obj, bool on) {
    if (auto* c = obj ? obj->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}
}  // namespace

void GelTubeComponent::Start() {
    // The recorded place is the parent's, since this component sits on the nozzle and the parent
    // is the whole tube. Without a parent nothing is recorded.
    if (engine::Transform* tube = transform()->parent())
        treatment::PositionHolder::SetCreamTubeToolStartPosition(tube->localPosition());
}

// The pending timer calls back into this object, so it must be stopped before the object goes
// away.
void GelTubeComponent::OnDestroy() {
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&GelTubeComponent::Success>(this));
}

void GelTubeComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CRACK) return;
    if (!IsUsable || !ToolLinks::IsPhase(Phase::COVERING_CREAM)) return;
    GameObject* crack = other->gameObject();
    GameObject* cream = ToolLinks::Child(crack, CREAM);
    if (!cream) return;
    engine::Transform* t = cream->transform();
    const Vector3 s = t->localScale();
    // A full cream stops here, so contact after the collider returns cannot start a second timer
    // or report twice.
    if (s.x >= 1) return;
    const float step = engine::Time::fixedDeltaTime();
    // With a fixed step of 0.02 s, a cream at scale 0.5 needs about 25 calls to fill. Only x is
    // tested for fullness; y grows by the same amount.
    t->SetLocalScale(Vector3{s.x + step, s.y + step, 1});
    if (t->localScale().x < 1) return;
    SwitchCollider(crack, false);
    if (auto* anim = cream->GetComponent<engine::Animator>()) anim->SetEnabled(true);
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&GelTubeComponent::Success>(this),
                         {ObjRef(crack), ObjRef(cream)}, 1.0f, false);
    ToolLinks::HideOutline(crack);
    ui::C_Audio::f_PlayOneShot(kFullSound);
}

// The casts rely on the order and exact type of the list given to AddTimer: crack first, then
// cream, both as ObjRef. A missing cream skips the effect, but the result is still reported.
void GelTubeComponent::Success(const core::TimerParameters& parameters) {
    if (parameters.size() < 2) return;
    GameObject* crack = std::any_cast<ObjRef>(parameters[0]).get();
    GameObject* cream = std::any_cast<ObjRef>(parameters[1]).get();
    SwitchCollider(crack, true);
    if (cream) ToolLinks::PlayEffect(cream->transform()->position());
    ToolLinks::Report(Disease::CRACK_CREAMING);
}

}  // namespace game::tools
