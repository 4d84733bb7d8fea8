/*
 * Joins brackets into a brace as teeth receive them. UpdateTeethStatus marks a tooth in its row,
 * CheckConnection looks at its neighbours, and CreateConnection shows the wire piece between two
 * marked teeth. GorwConnection then starts the repeating timers whose callbacks, GrowProcess and
 * RotateTeeth, do the moving a step at a time. The constructor has to find the wire pieces and
 * teeth of both rows first, because the later steps reach them by index alone.
 */
#include "game/tools/BrecketsController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/ITimerManager.h"

namespace game::tools {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// A null parent is reported as if it were "Game": a null level root gives the path
// "Game/LargeCharacter/Head/Mouth" in the exception.
Transform* Need(Transform* parent, const std::string& path) {
    Transform* t = parent ? parent->Find(path) : nullptr;
    if (!t)
        throw engine::MissingObject((parent ? parent->gameObject()->path() : std::string("Game")) +
                                    "/" + path);
    return t;
}

// Only the upper bound is tested, so index must not be negative. A wire row with four children
// throws at index 4, with a path ending in "/4".
GameObject* ChildAt(Transform* parent, int index) {
    const auto& children = parent->children();
    if (index >= static_cast<int>(children.size()))
        throw engine::MissingObject(parent->gameObject()->path() + "/" + std::to_string(index));
    return children[static_cast<size_t>(index)]->gameObject();
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty
// list, a wrong type and a lost object all reach the callbacks as null, their signal to stop.
GameObject* ObjectOf(const core::TimerParameters& p) {
    if (p.empty()) return nullptr;
    const auto* ref = std::any_cast<engine::Ref<GameObject>>(&p.front());
    return ref ? ref->get() : nullptr;
}

bool InRange(float z, float lo, float hi) {
    return z >= lo && z <= hi;
}

}  // namespace

BrecketsController::BrecketsController(Transform* game) {
    _timer = core::Game::Instance().GetManager<core::ITimerManager>();
    Transform* mouth = Need(game, "LargeCharacter/Head/Mouth");
    Transform* wires[2] = {Need(mouth, "Brackets/Top"), Need(mouth, "Brackets/Bottom")};
    Transform* teeth[2] = {Need(mouth, "Open/Teeth/Up"), Need(mouth, "Open/Teeth/Down")};
    Row* rows[2] = {&_top, &_bottom};
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < COUNT_OF_BRECKETS; ++i) {
            GameObject* piece = ChildAt(wires[r], i);
            piece->SetActive(false);
            rows[r]->breckets[static_cast<size_t>(i)] = piece;
        }
        for (int i = 0; i < COUNT_OF_TEETH; ++i)
            rows[r]->teethForRotation[static_cast<size_t>(i)] = ChildAt(teeth[r], i);
    }
}

// The timers call back into this object, so they must not outlive it.
BrecketsController::~BrecketsController() {
    core::Game::StopTimersOf(this);
}

bool BrecketsController::HasBracket(int tooth, bool isTop) const {
    if (tooth < 0 || tooth >= COUNT_OF_TEETH) return false;
    return RowOf(isTop).teeth[static_cast<size_t>(tooth)];
}

GameObject* BrecketsController::Wire(int piece, bool isTop) const {
    if (piece < 0 || piece >= COUNT_OF_BRECKETS) return nullptr;
    return RowOf(isTop).breckets[static_cast<size_t>(piece)].get();
}

GameObject* BrecketsController::Tooth(int tooth, bool isTop) const {
    if (tooth < 0 || tooth >= COUNT_OF_TEETH) return nullptr;
    return RowOf(isTop).teethForRotation[static_cast<size_t>(tooth)].get();
}

void BrecketsController::UpdateTeethStatus(int numberOfTeeth, bool isTop) {
    // A holder authored with a place outside the row names no tooth.
    if (numberOfTeeth < 0 || numberOfTeeth >= COUNT_OF_TEETH) return;
    // CheckConnection reads only the neighbours' flags. This tooth's own flag is set here so that
    // a neighbour marked later finds it.
    Row& row = isTop ? _top : _bottom;
    row.teeth[static_cast<size_t>(numberOfTeeth)] = true;
    CheckConnection(numberOfTeeth, row);
}

// With teeth 1 and 3 marked, marking tooth 2 joins pieces 2 and 1. Tooth 0 returns before the left
// test, having no left neighbour; tooth 5 skips the right test and goes straight to the left one.
void BrecketsController::CheckConnection(int numOfTeeth, Row& teethPack) {
    if (numOfTeeth + 1 <= COUNT_OF_TEETH - 1) {
        if (teethPack.teeth[static_cast<size_t>(numOfTeeth + 1)])
            CreateConnection(numOfTeeth, teethPack);
        if (numOfTeeth - 1 < 0) return;
    }
    if (teethPack.teeth[static_cast<size_t>(numOfTeeth - 1)])
        CreateConnection(numOfTeeth - 1, teethPack);
}

void BrecketsController::CreateConnection(int numberOfConnection, Row& teethPack) {
    GameObject* piece = teethPack.breckets[static_cast<size_t>(numberOfConnection)].get();
    if (!piece) return;
    piece->SetActive(true);
    GorwConnection(piece,
                   {teethPack.teethForRotation[static_cast<size_t>(numberOfConnection)].get(),
                    teethPack.teethForRotation[static_cast<size_t>(numberOfConnection + 1)].get()});
}

void BrecketsController::GorwConnection(GameObject* connection,
                                        const std::vector<GameObject*>& teethData) {
    // A piece without a "Line" child, or a missing timer manager, leaves the piece visible but
    // starts no motion.
    Transform* line = connection->transform()->Find("Line");
    if (!line || !_timer) return;
    // Grows, or has grown, already.
    if (line->localScale().x > 0) return;
    _timer->AddTimer(core::OnTimerHandler::Of<&BrecketsController::GrowProcess>(this),
                     {engine::Ref<GameObject>(line->gameObject())}, 0.01f, true);
    for (GameObject* tooth : teethData)
        if (tooth)
            _timer->AddTimer(core::OnTimerHandler::Of<&BrecketsController::RotateTeeth>(this),
                             {engine::Ref<GameObject>(tooth)}, 0.01f, true);
}

void BrecketsController::GrowProcess(const core::TimerParameters& obj) {
    auto grow = core::OnTimerHandler::Of<&BrecketsController::GrowProcess>(this);
    GameObject* line = ObjectOf(obj);
    if (!line) {  // went with its scene
        _timer->StopTimer(grow);
        return;
    }
    Transform* t = line->transform();
    // A 0.02 s frame adds 0.06 to x per call. Stopping at 1.4 rather than at the target leaves the
    // final length between 1.4 and 1.5.
    t->SetLocalScale(
        Vector3::MoveTowards(t->localScale(), _lineScaling, engine::Time::deltaTime() * _speed));
    if (t->localScale().x >= 1.4f) _timer->StopTimer(grow);
}

void BrecketsController::RotateTeeth(const core::TimerParameters& obj) {
    auto turn = core::OnTimerHandler::Of<&BrecketsController::RotateTeeth>(this);
    GameObject* tooth = ObjectOf(obj);
    if (!tooth) {
        _timer->StopTimer(turn);
        return;
    }
    Transform* t = tooth->transform();
    const float z = t->localEulerAngles().z;
    // Stopping the timer does not end this call: a tooth at 2 degrees still takes a last step
    // toward 1.
    if (InRange(z, 0, 3) || InRange(z, 357, 360)) _timer->StopTimer(turn);
    float direction = 0;
    if (InRange(z, 0, 100))
        direction = -1;
    else if (InRange(z, 260, 360))
        direction = 1;
    else
        return;
    // The target is always one degree from the present angle, which caps the turn per call. From
    // 40 degrees, a 0.02 s frame steps 0.6 to 39.4, while a 0.05 s frame would step 1.5 and so
    // lands on 39.
    const Vector3 target{0, 0, z + direction};
    const Vector3 now{0, 0, z};
    const float step = engine::Time::deltaTime() * _speed * 10;
    if ((target - now).magnitude() <= step)
        t->SetLocalEulerAngles(target);
    else
        t->SetLocalEulerAngles(Vector3::MoveTowards(now, target, step));
}

}  // namespace game::tools
