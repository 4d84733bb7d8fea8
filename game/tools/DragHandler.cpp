/*
 * Moves one tool between the finger and its rest place. Pointer events lead into BeginCarry,
 * OnDrag and EndCarry, and two routines do the moving: MoveToPoint eases toward _followTarget,
 * MoveToStartPosition glides home in the parent's space. They must not pull at the same time, so a
 * pick-up stops the glide and LetGo stops the follow before a glide starts. The flags _canDrag,
 * _held, _ignoreGesture and _leftAtWork decide which events count, while the object's name selects
 * pose, scale, rest place and phase report. A tool left at its work has no routine of its own and
 * is watched from Update.
 */
#include "game/tools/DragHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameSceneManager.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/IEndOfDragHold.h"
#include "game/tools/IHandHeldPart.h"
#include "game/tools/IOwnRestPosition.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using engine::Vector3;
using treatment::NamesHolder;
using treatment::PositionHolder;

ENGINE_REGISTER_COMPONENT(DragHandler);

namespace {

// Seconds between two looks at whether a tool left at work can still be reached.
constexpr float kReachCheckPeriod = 0.2f;
// Points across the tool's collider a press is tried at, per side.
constexpr int kReachGrid = 4;

bool IsBrush(const std::string& n) {
    return n == NamesHolder::TOOTHBRUSH || n == NamesHolder::TOOTHBRUSH_GIPPO ||
           n == NamesHolder::TOOTHBRUSH_LION || n == NamesHolder::TOOTHBRUSH_GORILLA;
}

// T may be an interface as well as a component class. An empty path means the tool itself, and a
// missing child or component gives null, so callers test the result.
template <class T>
T* PartOn(engine::GameObject* tool, std::string_view path) {
    engine::GameObject* obj = path.empty() ? tool : ToolLinks::Child(tool, path);
    return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

void DragHandler::Read(const engine::Settings& s) {
    s.Get("isDragActive", isDragActive);
}

void DragHandler::Start() {
    // BeginCarry may call Start before the engine does. Without this guard a second Init could
    // read the sprite's order while it is raised to -10 and keep that as the rest order.
    if (_inited) return;
    _inited = true;
    Init();
}

void DragHandler::Update() {
    if (!_leftAtWork || _held || !_canDrag) return;
    if (HeldInPlaceByWork()) {
        _reachCheckIn = 0;  // looked at again the moment the work lets go
        return;
    }
    _reachCheckIn -= engine::Time::deltaTime();
    if (_reachCheckIn > 0) return;
    // The count was zeroed while the work held the tool, so the first look comes in the first
    // Update after the hold ends and later ones at least 0.2 s apart.
    _reachCheckIn = kReachCheckPeriod;
    if (ReachableByAPress()) return;
    // Nothing the child can press reaches it: it comes home to its table.
    _leftAtWork = false;
    // The hold answered false earlier in this same Update, so LetGo passes its own hold test and
    // goes on to the glide home. _leftAtWork is cleared beforehand because LetGo may set it again.
    LetGo(false);
}

// Names and child paths must match the hold tests in LetGo. A tool that stays put there but is
// absent here would count as released and be tested for reach while still working.
bool DragHandler::HeldInPlaceByWork() const {
    const std::string& n = name();
    const IEndOfDragHold* hold = nullptr;
    if (n == NamesHolder::FORCEPS)
        hold = PartOn<IEndOfDragHold>(gameObject(), NamesHolder::COLLISION_OBJECT);
    else if (n == NamesHolder::PLOMBA)
        hold = PartOn<IEndOfDragHold>(gameObject(), "Spoon/Gel");
    return hold && hold->HoldsToolInPlace();
}

bool DragHandler::ReachableByAPress() {
    engine::Camera* cam = engine::Camera::main();
    auto* collider = GetComponent<engine::Collider2D>();
    // True means "leave it where it is", since false makes Update send the tool home.
    if (!cam || !collider || !collider->enabled()) return true;  // nothing to judge by
    auto& pointer = world().Service<engine::PointerInput>();
    // The collider's outline as a box of its own units.
    engine::Vector2 size = collider->size(), offset = collider->offset();
    // The box around a circle has corners outside it: with radius 1 the corner samples lie at
    // (0.75, 0.75), about 1.06 from the centre. They cost nothing, as one hit elsewhere is enough.
    if (collider->shape() == engine::ColliderShape2D::Circle) {
        size = {2 * collider->radius(), 2 * collider->radius()};
    } else if (collider->shape() == engine::ColliderShape2D::Polygon &&
               !collider->points().empty()) {
        engine::Vector2 lo = collider->points().front(), hi = lo;
        for (engine::Vector2 p : collider->points()) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        size = hi - lo;
        // The points need not be centred on the offset. Points spanning (0, 0) to (4, 2) give size
        // (4, 2) and shift the offset by (2, 1), the middle of the box.
        offset = offset + (lo + hi) * 0.5f;
    }
    for (int i = 0; i < kReachGrid; ++i)
        for (int j = 0; j < kReachGrid; ++j) {
            // Samples sit at cell centres: i = 0 to 3 gives u = -0.375, -0.125, 0.125 and 0.375,
            // so none falls on the box's edge.
            const float u = (i + 0.5f) / kReachGrid - 0.5f, v = (j + 0.5f) / kReachGrid - 0.5f;
            const Vector3 local{offset.x + size.x * u, offset.y + size.y * v, 0};
            const Vector3 screen = cam->WorldToScreenPoint(transform()->TransformPoint(local));
            if (pointer.TargetAt({screen.x, screen.y}) == gameObject()) return true;
        }
    return false;
}

void DragHandler::Init() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    if (_sprite) _baseLayer = _sprite->sortingOrder();
}

void DragHandler::StartDrugAction() {
    if (auto* s = _sprite.get()) s->SetSortingOrder(_drugLayer);
}

void DragHandler::EndDrugAction() {
    transform()->SetEulerAngles(_startPositionAngle);
    if (auto* s = _sprite.get()) s->SetSortingOrder(_baseLayer);
}

// --- pointer ---

void DragHandler::OnPointerDown(const engine::PointerEventData& e) {
    // A press on a tool gliding home is ignored for its whole gesture, also once the tool
    // has arrived while the finger is still down.
    _ignoreGesture = !_canDrag;
    if (!_canDrag) return;
    ui::C_Audio::f_PlayOneShot(9);
    BeginCarry(e);
}

void DragHandler::OnBeginDrag(const engine::PointerEventData& e) {
    // A drag normally follows a press that has already picked the tool up, so BeginCarry and the
    // StartDrugAction hook must bear running twice in one gesture. They do here because poses and
    // orders are set to fixed values, not added to.
    BeginCarry(e);
}

void DragHandler::OnDrag(const engine::PointerEventData& e) {
    if (!_canDrag || _ignoreGesture || !_held) return;
    StopReturn();
    // A paused tool is still held and keeps the eyes on it; only the new target and DrugingAction
    // are skipped.
    if (!isDragActive) return;
    Vector3 p = PointerToScene(e);
    if (name() == NamesHolder::AIR) {
        // AIR sits on the pointer without easing. The follow started by BeginCarry has to end
        // first, or it would pull the tool back toward its older target.
        StopFollow();
        transform()->SetPosition(p + _offset);
    } else {
        FollowTo(p + _offset);
    }
    DrugingAction();
}

void DragHandler::OnEndDrag(const engine::PointerEventData&) {
    EndCarry();
}

void DragHandler::OnPointerUp(const engine::PointerEventData&) {
    EndCarry();
}

void DragHandler::OnDisable() {
    // Switched off or taken out of play in the hand: the finger's release will not come, so
    // the hand lets go now (the eyes come back and the reminder runs again). Where the tool
    // goes from here is up to whoever took it.
    if (!_held) return;
    // Unlike LetGo, this runs neither EndDrugAction nor a glide, so rotation, scale and drawing
    // order stay as they were in the hand.
    _held = false;
    StopFollow();
    if (IsBrush(name())) SetBrushInHand(false);
    if (auto* page = ToolLinks::Page()) page->SetPupilsTarget(nullptr);
}

void DragHandler::Freeze() {
    // Both flags are needed: OnDrag looks only at isDragActive, while _frozen stops FollowAgain
    // from setting it back.
    _frozen = true;
    isDragActive = false;
}

void DragHandler::Thaw() {
    _frozen = false;
    isDragActive = true;
}

void DragHandler::StopMyCoroutins() {
    StopReturn();
    StopFollow();
}

// --- the steps ---

void DragHandler::BeginCarry(const engine::PointerEventData& e) {
    if (!_canDrag || _ignoreGesture) return;
    if (!_inited) Start();
    _held = true;
    _leftAtWork = false;
    StartDrugAction();
    // The old glide must be gone before the follow starts, because FollowStep answers a live
    // _returnRoutine by stopping all routines.
    StopReturn();
    StopFollow();
    TakeScreenPointAndEyes();
    // Set before StartRoutine, whose first step runs at once and already reads the target.
    _followTarget = PointerToScene(e) + _offset;
    _followRoutine = StartRoutine(MoveToPoint());
    PutIntoHandPose();
}

void DragHandler::TakeScreenPointAndEyes() {
    Vector3 pos = transform()->position();
    engine::Camera* cam = engine::Camera::main();
    _screenPoint = cam ? cam->WorldToScreenPoint(pos) : pos;
    // With no offset the tool's origin comes to the finger, whichever part of it was pressed.
    _offset = Vector3{0, 0, 0};
    if (auto* page = ToolLinks::Page()) page->SetPupilsTarget(gameObject());
}

Vector3 DragHandler::PointerToScene(const engine::PointerEventData& e) const {
    if (engine::Camera* cam = engine::Camera::main())
        return cam->ScreenToWorldPoint(
            Vector3{e.screenPosition.x, e.screenPosition.y, _screenPoint.z});
    // Without a camera the pointer's scene point is the best there is; keep the tool's depth.
    return Vector3{e.worldPosition.x, e.worldPosition.y, transform()->position().z};
}

void DragHandler::PutIntoHandPose() {
    const std::string& n = name();
    engine::Transform* t = transform();
    if (n == NamesHolder::SYRINGE) {
        t->SetEulerAngles(Vector3{0, 0, 165});
        t->SetLocalScale(Vector3{1, 1, 1});
    } else if (n == NamesHolder::BRECKET) {
        if (auto* part = PartOn<IHandHeldPart>(gameObject(), {})) part->SetInHand(true);
        t->SetLocalScale(Vector3{1.4f, 1.4f, 0});
    } else if (n == NamesHolder::PLOMBA) {
        t->SetEulerAngles(Vector3{0, 0, 143});
        t->SetLocalScale(Vector3{0.8f, 0.8f, 0.8f});
        // The spoon's work may have cleared isDragActive; a fresh pick-up lets it follow again
        // unless it is frozen.
        FollowAgain();
    } else if (n == NamesHolder::SPRAY) {
        t->SetEulerAngles(_angelForToolInUse);
        t->SetLocalScale(Vector3{0.8f, 0.8f, 0.8f});
        FollowAgain();
    } else if (n == NamesHolder::X_RAY) {
        t->SetEulerAngles(_angelForToolInUse);
        t->SetLocalScale(Vector3{0.8f, 0.8f, 0.8f});
        FollowAgain();
        // Replaces the order StartDrugAction set, which works only because BeginCarry applies the
        // pose last.
        if (auto* s = _sprite.get()) s->SetSortingOrder(-6);
    } else if (n == NamesHolder::ULTRAVIOLET || n == NamesHolder::STONES) {
        t->SetEulerAngles(_angelForToolInUse);
        t->SetLocalScale(Vector3{0.8f, 0.8f, 1});
    } else if (n == NamesHolder::TOOTH) {
        t->SetLocalScale(Vector3{1.1f, 1.1f, 0});
    } else {
        if (IsBrush(n)) SetBrushInHand(true);
        t->SetEulerAngles(_angelForToolInUse);
        t->SetLocalScale(Vector3{1, 1, 1});
    }
}

void DragHandler::SetBrushInHand(bool inHand) {
    if (auto* brush = PartOn<BrushComponent>(gameObject(), TOOTHBRUSH_POINT))
        brush->isInHand = inHand;
}

void DragHandler::EndCarry() {
    // Drag end and pointer up can both arrive for one release. The first clears _held, so the
    // second stops here even for a tool that stayed in place and still has _canDrag set.
    if (!_canDrag || !_held) return;
    LetGo();
}

void DragHandler::LetGo(bool tellEyes) {
    if (!_canDrag) return;
    _held = false;
    StopFollow();
    // Comes before the name cases because it resets the rotation; FORCEPS at work and PLOMBA going
    // home then set their own angles.
    EndDrugAction();
    if (auto* page = ToolLinks::Page(); page && tellEyes) page->SetPupilsTarget(nullptr);

    const std::string& n = name();
    engine::Transform* t = transform();
    // These stay where they were dropped, with their in-hand scale, and so never reach
    // ReportArrival from here.
    if (n == NamesHolder::AIR_AND_WATER_TOOL_HOLDER || n == NamesHolder::X_RAY ||
        n == NamesHolder::AIR)
        return;
    if (n == NamesHolder::BRECKET) {
        if (auto* part = PartOn<IHandHeldPart>(gameObject(), {})) part->SetInHand(false);
        Vector3 home = Vector3{};
        if (auto* rest = PartOn<IOwnRestPosition>(gameObject(), {})) home = rest->RestPosition();
        StartGlideHome(Vector3{home.x, home.y, 0});
        t->SetLocalScale(Vector3{1.2f, 1.2f, 1});
        return;
    }
    if (n == NamesHolder::TAMPON) {
        Vector3 home = Vector3{};
        if (auto* rest = PartOn<IOwnRestPosition>(gameObject(), {})) home = rest->RestPosition();
        StartGlideHome(Vector3{home.x, home.y, 0});
        t->SetLocalScale(Vector3{0.9f, 0.9f, 1});
        return;
    }
    if (n == NamesHolder::TOOTH) {
        Vector3 home = Vector3{};
        if (auto* rest = PartOn<IOwnRestPosition>(gameObject(), NamesHolder::SET_OBJ))
            home = rest->RestPosition();
        // The rest place's z is passed on, unlike for BRECKET and TAMPON. The glide itself runs at
        // z 0 and the arrival snap restores this z.
        StartGlideHome(home);
        t->SetLocalScale(Vector3{1, 1, 1});
        return;
    }
    if (n == NamesHolder::FORCEPS) {
        auto* hold = PartOn<IEndOfDragHold>(gameObject(), NamesHolder::COLLISION_OBJECT);
        if (hold && hold->HoldsToolInPlace()) {
            // EndDrugAction has just turned the clip to its rest angle, so the working angle is
            // put back.
            t->SetEulerAngles(_angelForToolInUse);
            _leftAtWork = true;
            return;
        }
    } else if (n == NamesHolder::PLOMBA) {
        auto* hold = PartOn<IEndOfDragHold>(gameObject(), "Spoon/Gel");
        if (hold && hold->HoldsToolInPlace()) {
            // From here Update watches the spoon; it keeps its position and in-hand scale.
            _leftAtWork = true;
            return;
        }
        StartGlideHome(PositionHolder::GetPositionByName(NamesHolder::PLOMBA));
        t->SetEulerAngles(Vector3{0, 0, 143});
        t->SetLocalScale(Vector3{0.7f, 0.7f, 1});
        return;
    } else if (n == NamesHolder::ULTRAVIOLET || n == NamesHolder::STONES) {
        StartGlideHome(PositionHolder::GetPositionByName(n));
        t->SetLocalScale(Vector3{0.6f, 0.6f, 1});
        return;
    } else if (IsBrush(n)) {
        SetBrushInHand(false);
    }
    // Reached by FORCEPS once nothing holds it, by the brushes and by any name not handled above.
    StartGlideHome(PositionHolder::GetPositionByName(n));
    t->SetLocalScale(Vector3{0.7f, 0.7f, 1});
}

void DragHandler::StartGlideHome(Vector3 start) {
    _leftAtWork = false;
    StopReturn();
    _returnRoutine = StartRoutine(MoveToStartPosition(start));
}

// _followRoutine can outlive its routine, since MoveToPoint ends by itself on reaching the target
// without clearing the handle. That is why the world is asked whether it still runs.
void DragHandler::FollowTo(Vector3 target) {
    // A glide still on its way takes the new point and its step now, as a fresh one would,
    // and goes on at the frame's end.
    if (_followRoutine && world().routines().IsRunning(_followRoutine.id)) {
        _followTarget = target;
        if (!FollowStep()) StopFollow();
        return;
    }
    StopFollow();
    _followTarget = target;
    _followRoutine = StartRoutine(MoveToPoint());
}

void DragHandler::StopFollow() {
    if (_followRoutine) StopRoutine(_followRoutine);
    _followRoutine = {};
}

// The handle is emptied as well as stopped, because FollowStep takes a set handle to mean a glide
// is under way.
void DragHandler::StopReturn() {
    if (_returnRoutine) StopRoutine(_returnRoutine);
    _returnRoutine = {};
}

// --- routines ---

bool DragHandler::FollowStep() {
    Vector3 pos = transform()->position();
    Vector3 d = _followTarget - pos;
    // The limit is on the squared distance, so the tool counts as there within 0.00001 units.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return false;
    if (_returnRoutine) {
        // Ends the glide too, after the step below.
        StopAllRoutines();
        _returnRoutine = {};
    }
    // Covers a share of the remaining way: at 1/60 s and speed 15, k is 0.25 and three quarters
    // remain. From 1/15 s up the clamp holds k at 1, so a long frame lands on the target instead
    // of passing it.
    float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * _speed);
    transform()->SetPosition(pos + d * k);
    return true;
}

engine::Routine DragHandler::MoveToPoint() {
    while (FollowStep()) co_await engine::EndOfFrame{};
}

engine::Routine DragHandler::MoveToStartPosition(Vector3 start) {
    while (true) {
        Vector3 local = transform()->localPosition();
        // A tool already at rest arrives in the first pass, inside StartRoutine, so the sound and
        // the phase report come before LetGo sets the final scale. Only x and y are compared.
        if (std::fabs(local.x - start.x) < 0.001f && std::fabs(local.y - start.y) < 0.001f) {
            transform()->SetLocalPosition(start);
            // Set before ReportArrival, so the page hears of the phase when the tool can be picked
            // up again.
            _canDrag = true;
            ui::C_Audio::f_PlayOneShot(10);
            ReportArrival();
            co_return;
        }
        _canDrag = false;
        // With the default speed this is 27.5 units a second, about 0.46 at 1/60 s, so 5.5 units
        // take some 12 frames. MoveTowards stops at the target, and the next pass then sees the
        // arrival.
        float step = _backSpeedMotion * engine::Time::deltaTime() * 5.5f;
        Vector3 at =
            Vector3::MoveTowards(Vector3{local.x, local.y, 0}, Vector3{start.x, start.y, 0}, step);
        transform()->SetLocalPosition(Vector3{at.x, at.y, 0});
        co_await engine::EndOfFrame{};
    }
}

// Runs on each arrival without checking that the tool did any work, so lifting a tool and dropping
// it again reports its phase again.
void DragHandler::ReportArrival() {
    const std::string& n = name();
    int phase = 0;
    if (n == NamesHolder::TOOTHBRUSH_GIPPO || n == NamesHolder::TOOTHBRUSH_LION ||
        n == NamesHolder::TOOTHBRUSH_GORILLA || n == NamesHolder::ZOND)
        phase = 1;
    else if (n == NamesHolder::FORCEPS)
        phase = 2;
    else if (n == NamesHolder::LASER)
        phase = 3;
    else if (n == NamesHolder::POLISHING || n == NamesHolder::KNIFE)
        phase = 4;
    else if (n == NamesHolder::SPRAY)
        phase = 5;
    else if (n == NamesHolder::STONES)
        phase = core::GameSceneManager::me_currentGameScene ==
                        treatment::Enumerators::GameScene::GORILLA_SCENE
                    ? 2
                    : 1;
    if (phase == 0) return;
    if (auto* page = ToolLinks::Page()) page->PhaseEnded(phase);
}

}  // namespace game::tools
