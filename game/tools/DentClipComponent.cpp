/*
 * Pulls bad teeth with the clip and drops them in the bin. A dwell on a tooth, timed in Update,
 * lets OnTriggerStay2D call Grip; a one-shot timer then runs PullStep, which hangs the tooth in
 * the jaws. Touching the bin runs Drop, and a repeating timer flies the tooth through MoveToBin
 * until Landed. One tooth is handled at a time: canReturn is false during the pull, badToothPart
 * is set while the jaws carry, and IsUsable is off during the flight.
 */
#include "game/tools/DentClipComponent.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/BinComponent.h"
#include "game/tools/DentClipDragComponent.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_Particle.h"

namespace game::tools {

using engine::GameObject;
using engine::Vector3;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;
using ObjRef = engine::Ref<GameObject>;

ENGINE_REGISTER_COMPONENT(DentClipComponent);

namespace {
constexpr int kGripSound = 25;
constexpr int kPartDoneSound = 8;
constexpr float kPullTime = 1.2f;
// Offset from the tooth's position to the tool's: a tooth at (2, 3) puts the clip at (2.5, 1.324).
constexpr float kGripOffsetX = 0.5f;
constexpr float kGripOffsetY = -1.676f;
constexpr int kTeethInBin = 4;

// A null object or one without a collider is passed over, so callers need not check first.
void SwitchCollider(GameObject* obj, bool on) {
    if (auto* c = obj ? obj->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

// Each angle moved toward 0 along the shorter way round.
Vector3 TowardUpright(Vector3 e, float step) {
    // Angles are first brought into -180 to 180, so 350 counts as -10 and a step of 0.4 gives -9.6
    // instead of a long turn down through 180. An angle within one step of 0 becomes exactly 0,
    // which prevents overshoot.
    auto one = [step](float a) {
        a = std::fmod(a, 360.0f);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        if (std::fabs(a) <= step) return 0.0f;
        return a > 0 ? a - step : a + step;
    };
    return Vector3{one(e.x), one(e.y), one(e.z)};
}
}  // namespace

void DentClipComponent::Start() {
    // The component normally sits on a child of the tool; without a parent, its own object serves
    // as the tool.
    GameObject* tool = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _tool = tool;
    _holderPoint = ToolLinks::RequireChild(tool, NamesHolder::HOLDER_POINT);
    _anim = tool->GetComponent<engine::Animator>();
    _drag = tool->GetComponent<DentClipDragComponent>();
    treatment::PositionHolder::SetDentClipToolStartPosition(tool->transform()->localPosition());
}

void DentClipComponent::OnDestroy() {
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&DentClipComponent::PullStep>(this));
    StopTimers();
}

// Stops only the flight to the bin. A pull under way has its own timer, which OnDestroy stops
// separately.
void DentClipComponent::StopTimers() {
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&DentClipComponent::MoveToBin>(this));
}

bool DentClipComponent::Working() const {
    return IsUsable && ToolLinks::IsPhase(Phase::DENT_CLIP);
}

// Time adds up only while a tooth is targeted. Once complete, the dwell stays complete until
// ResetDwell clears it.
void DentClipComponent::Update() {
    if (!_isTargeted) return;
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= _targetTime) _canBeUsed = true;
}

void DentClipComponent::ResetDwell() {
    _canBeUsed = false;
    _isTargeted = false;
    _currentTime = 0;
}

void DentClipComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !Working()) return;
    if (other->name() == NamesHolder::BAD_TEETH && !badToothPart && canReturn) {
        _isTargeted = true;
    } else if (other->name() == NamesHolder::BIN && badToothPart) {
        // The bin is tried only on entry; OnTriggerStay2D ignores it. After a refusal by a full
        // bin, the jaws must enter it again.
        Drop(other->gameObject());
    }
}

void DentClipComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::BAD_TEETH || !Working()) return;
    // A pull under way holds the jaws on its tooth: a neighbour it touches waits.
    if (!canReturn || badToothPart) return;
    // Starts the dwell for jaws that were already touching the tooth when the clip became usable
    // or the dwell was reset, since no new enter call comes then.
    if (!_isTargeted && !_canBeUsed) _isTargeted = true;
    if (_canBeUsed) Grip(other->gameObject());
}

// Whatever collider is left clears the dwell. If the jaws still touch a tooth, the next stay call
// starts it again from zero.
void DentClipComponent::OnTriggerExit2D(engine::Collider2D* /*other*/) {
    if (Working()) ResetDwell();
}

void DentClipComponent::Grip(GameObject* tooth) {
    SwitchCollider(tooth, false);
    ResetDwell();
    // Blocks a new dwell or grip until PullStep sets it back, on both its normal and its early
    // exit.
    canReturn = false;
    if (auto* anim = _anim.get()) anim->SetTrigger("PlayAnim");
    const Vector3 at = tooth->transform()->position();
    if (auto* drag = _drag.get()) {
        // The clip sits on the tooth now, whatever the finger's last move asked.
        drag->StopMyCoroutins();
        drag->isDragActive = false;
    }
    _tool->transform()->SetPosition(Vector3{at.x + kGripOffsetX, at.y + kGripOffsetY, 0});
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&DentClipComponent::PullStep>(this),
                         {ObjRef(tooth)}, kPullTime, false);
    ToolLinks::HideOutline(tooth);
    ui::C_Audio::f_PlayOneShot(kGripSound, 0);
}

void DentClipComponent::PullStep(const core::TimerParameters& parameters) {
    // Runs before the tooth is checked, so the clip follows the finger again even when the tooth
    // has vanished during the pull.
    if (auto* drag = _drag.get()) drag->FollowAgain();
    GameObject* tooth = parameters.empty() ? nullptr : std::any_cast<ObjRef>(parameters[0]).get();
    if (!tooth || !_holderPoint) {
        canReturn = true;
        return;
    }
    SwitchCollider(tooth, false);
    ToolLinks::PlayEffect(tooth->transform()->position());
    if (auto* anim = _anim.get()) anim->SetTrigger("StopAnim");
    badToothPart = tooth;
    ResetDwell();
    if (auto* wiggle = tooth->GetComponent<engine::Animator>()) wiggle->SetEnabled(false);
    tooth->transform()->SetParent(_holderPoint->transform(), false);
    // The order is read from the clip's front part at this moment, and the tooth goes one above
    // it, so it is drawn in front of that part whatever order the clip has now.
    _order = ToolLinks::OrderOf(
        ToolLinks::Sprite(ToolLinks::Child(_tool.get(), "Structure/FrontPart2")));
    ToolLinks::Order(ToolLinks::Sprite(tooth), _order + 1);
    tooth->transform()->SetLocalPosition(Vector3{0, 0, 0});
    ToolLinks::Report(Disease::TEETH_PULLING);
    canReturn = true;
    ToolLinks::BinControll(true);
}

void DentClipComponent::Drop(GameObject* bin) {
    auto* binComponent = bin->GetComponent<BinComponent>();
    treatment::HolderPoint* point = binComponent ? binComponent->GetFreePoint() : nullptr;
    // A bin with no free place keeps the tooth in the jaws.
    if (!point || !point->Position) return;
    GameObject* part = badToothPart.get();
    // Makes Working false, so the triggers neither grip nor drop until the flight ends.
    IsUsable = false;
    badToothPart = nullptr;
    SwitchCollider(part, false);
    // Marked before the flight starts, because GetFreePoint would otherwise offer the same place
    // again.
    point->IsBusy = true;
    // Place 3 gives drawing order -12.
    ToolLinks::Order(ToolLinks::Sprite(part), point->LayerNumber - 15);
    part->transform()->SetParent(point->Position, true);
    ToolLinks::Report(Disease::TEETH_PULLING);
    _flyingPart = part;
    _flyingTo = point->Position->gameObject();
    // A value no real frame count reaches, so the first timer call is not mistaken for a repeat
    // within the same frame.
    _lastMoveFrame = ~uint64_t{0};
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&DentClipComponent::MoveToBin>(this), {}, 0.01f,
                         true);
}

void DentClipComponent::MoveToBin(const core::TimerParameters&) {
    const uint64_t frame = engine::Time::frameCount();
    // The 0.01 s timer can fire several times in one frame, and each call would use the full frame
    // time. Without this test, three calls in a frame would move the tooth three times as far.
    if (frame == _lastMoveFrame) return;
    _lastMoveFrame = frame;
    GameObject* part = _flyingPart.get();
    GameObject* point = _flyingTo.get();
    // If the tooth or its place is gone, the flight ends here and the clip becomes usable again;
    // otherwise it would stay locked.
    if (!part || !point) {
        StopTimers();
        _flyingPart = nullptr;
        IsUsable = true;
        return;
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = part->transform();
    const Vector3 goal = point->transform()->position();
    // A 0.02 s frame moves the tooth 0.06 units, changes its scale by up to 0.06 and turns each
    // angle by up to 0.4 degrees.
    t->SetPosition(Vector3::MoveTowards(t->position(), goal, dt * 3));
    t->SetLocalScale(Vector3::MoveTowards(t->localScale(), _binScaleFactor, dt * 3));
    t->SetLocalEulerAngles(TowardUpright(t->localEulerAngles(), dt * 20));
    const Vector3 now = t->position();
    // Closeness is judged on x and y alone, and the tooth is left where it is, up to 0.1 short on
    // each axis.
    if (std::fabs(now.x - goal.x) < 0.1f && std::fabs(now.y - goal.y) < 0.1f) Landed();
}

void DentClipComponent::Landed() {
    StopTimers();
    SwitchCollider(_flyingPart.get(), false);
    _flyingPart = nullptr;
    _flyingTo = nullptr;
    IsUsable = true;
    ToolLinks::BinControll(false);
    // Counts teeth that have landed, not teeth pulled; a flight cut short in MoveToBin does not
    // count.
    ++_counter;
    const Vector3 here = transform()->position();
    const Vector3 entry = treatment::PositionHolder::GetGameObjectPositions(_tool->name(), true);
    if (here.x == entry.x && here.y == entry.y && here.z == entry.z && _counter == kTeethInBin) {
        if (auto* page = ToolLinks::Page()) page->PhaseEnded(2);
        ui::C_Audio::f_PlayOneShot(kPartDoneSound);
        if (auto* particle = GetComponent<ui::C_Particle>()) particle->VolleyAction();
    }
}

}  // namespace game::tools
