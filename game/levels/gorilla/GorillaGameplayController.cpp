/*
 * Sets up and plays the gorilla's treatment in three parts with one table each. The page reports a
 * part's end; after a short pause an action sinks the current table and, in the first two parts,
 * raises the next one at the same time. Ticking handlers do the moving and stop themselves on
 * arrival. SetToolUsage raises the usable flags step by step, and placed brackets come back
 * through SetBrecket to the brackets controller. The last table has a time limit on its exit,
 * after which the closing of the mouth is scheduled.
 */
#include "game/levels/gorilla/GorillaGameplayController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/core/PersistentSingleton.h"
#include "game/levels/gorilla/GorillaGameplayManager.h"
#include "game/tools/BrecketComponent.h"
#include "game/tools/BrecketsController.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/PincetComponent.h"
#include "game/tools/StoneCleanerComponent.h"
#include "game/tools/UltravioletComponent.h"
#include "game/treatment/GorillaController.h"
#include "game/treatment/IAnimationController.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_OutSides.h"
#include "game/ui/Timer.h"

namespace game::levels::gorilla {

using engine::GameObject;
using engine::Transform;

namespace {

constexpr int kTableSound = 5;
// First and last child index, both included, of the bracket places in a row of teeth: six places
// per row, twelve over the upper and lower rows.
constexpr int kFirstHolder = 6;
constexpr int kLastHolder = 11;

GameObject* ChildAt(GameObject* parent, int index) {
    const auto& children = parent->transform()->children();
    // The index counts from zero and must not be negative, as only the upper end is tested. With
    // 11 children, index 11 throws, and the error names the row's path followed by "/11".
    if (index >= static_cast<int>(children.size()))
        throw engine::MissingObject(parent->path() + "/" + std::to_string(index));
    return children[static_cast<size_t>(index)]->gameObject();
}

}  // namespace

treatment::RequiredObjects::List GorillaGameplayController::SceneObjects() {
    using R = treatment::RequiredObject;
    // Paths carry the "Game/" prefix that the constructor's lookups, relative to the page, do
    // without, so a change to the scene's names has to reach both. For each row of teeth,
    // kLastHolder + 1 gives 12 children, which makes 11 the highest valid index.
    treatment::RequiredObjects::List list =
        treatment::RequiredObjects::Treatment("BackButtonHolder/BackButton", true);
    list.insert(
        list.end(),
        {R::With<tools::PincetComponent>("Game/Table_First/Pincet"),
         R::With<tools::DragHandler>("Game/Table_First/Pincet"),
         R::With<tools::DragHandler>("Game/Table_First/Toothbrush_Gorilla"),
         R::With<tools::BrushComponent>("Game/Table_First/Toothbrush_Gorilla/ToothbrashPointer"),
         R::With<tools::DragHandler>("Game/Table_Second/Ultraviolettool"),
         R::With<tools::UltravioletComponent>("Game/Table_Second/Ultraviolettool/UltravioletPoint"),
         R::With<tools::DragHandler>("Game/Table_Second/StoneTool"),
         R::With<tools::StoneCleanerComponent>("Game/Table_Second/StoneTool/StonePointer"),
         R::EachChildWith<tools::BrecketComponent>("Game/Table_Third"),
         // the bracket places are children 6 to 11 of each row of teeth
         R::Exactly("Game/LargeCharacter/Head/Mouth/Open/Teeth/Up", kLastHolder + 1),
         R::Exactly("Game/LargeCharacter/Head/Mouth/Open/Teeth/Down", kLastHolder + 1),
         R::At("Game/LargeCharacter/Head/Mouth/Brackets/Top",
               tools::BrecketsController::COUNT_OF_BRECKETS),
         R::At("Game/LargeCharacter/Head/Mouth/Brackets/Bottom",
               tools::BrecketsController::COUNT_OF_BRECKETS),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Ears"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Brows"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Eyes"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Hair/Border"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Hair/Bow"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Hair/Center"),
         R::With<engine::Animator>("Game/LargeCharacter/Body"),
         // what the tools need to do their work, and the spots and brackets the goals count
         R::At("Game/Table_First/Pincet/Closed/HolderPoint"), R::At("Game/Table_First/Pincet/Open"),
         R::At("Game/Table_First/Pincet/Grip"),
         R::At("Game/Table_Third", GorillaGameplayManager::BRECKETS_GOAL),
         R::EachChildHas("Game/Table_Third", "ActivationPoint"),
         R::Named("Game/LargeCharacter", "Dirt", 3),
         R::Named("Game/LargeCharacter", "DirtForWhite", 3),
         R::Named("Game/LargeCharacter", "Stone", 3),
         R::Named("Game/LargeCharacter", "Rabbish", 3)});
    return list;
}

namespace {
// The registration happens as a side effect of initialising this constant, under the scene's name.
// It passes the function's address, not the list.
const bool kSceneObjectsRegistered =
    treatment::RequiredObjects::Register("GORILLA_SCENE", &GorillaGameplayController::SceneObjects);
}  // namespace

GorillaGameplayController::GorillaGameplayController(Transform* gamePage)
    : BaseGameplayController(gamePage) {
    _animal = std::make_unique<treatment::GorillaController>();
    _animal->Init(gamePage);

    _firstTable = Need(gamePage, "Table_First");
    _secondTable = Need(gamePage, "Table_Second");
    _thirdTable = Need(gamePage, "Table_Third");

    Transform* first = _firstTable->transform();
    // The tweezers have component and drag handler on one object; the brush, the lamp and the
    // stone cleaner keep the handler on the tool and the component on a pointer child.
    GameObject* pincet = Need(first, "Pincet");
    _pincet = NeedComponent<tools::PincetComponent>(pincet);
    _pincetDrag = NeedComponent<tools::DragHandler>(pincet);
    _brush = Need(first, "Toothbrush_Gorilla");
    _toothbrush =
        NeedComponent<tools::BrushComponent>(Need(first, "Toothbrush_Gorilla/ToothbrashPointer"));
    _brushDrag = NeedComponent<tools::DragHandler>(_brush.get());

    Transform* second = _secondTable->transform();
    _ultraviolet = Need(second, "Ultraviolettool");
    _ultravioletComponent = NeedComponent<tools::UltravioletComponent>(
        Need(second, "Ultraviolettool/UltravioletPoint"));
    _ultravioletDrag = NeedComponent<tools::DragHandler>(_ultraviolet.get());
    _stoneComponent =
        NeedComponent<tools::StoneCleanerComponent>(Need(second, "StoneTool/StonePointer"));
    _stoneDrag = NeedComponent<tools::DragHandler>(Need(second, "StoneTool"));

    for (Transform* child : _thirdTable->transform()->children())
        _breketsComponent.emplace_back(NeedComponent<tools::BrecketComponent>(child->gameObject()));

    Transform* large = _largeCharacter->transform();
    GameObject* up = Need(large, "Head/Mouth/Open/Teeth/Up");
    GameObject* down = Need(large, "Head/Mouth/Open/Teeth/Down");
    // Collects the holders in the order upper 6, lower 6, upper 7 and so on to lower 11, twelve
    // colliders in all. ChildAt throws if a row is too short, so a wrong scene fails here and not
    // at the first bracket.
    for (int i = kFirstHolder; i <= kLastHolder; ++i)
        for (GameObject* row : {up, down})
            _brecketHolderColliders.emplace_back(
                NeedComponent<engine::Collider2D>(ChildAt(row, i)));

    for (const char* path : {"Head/Ears", "Head/Brows", "Head/Eyes", "Head/Hair/Border",
                             "Head/Hair/Bow", "Head/Hair/Center", "Body"})
        _animators.emplace_back(NeedComponent<engine::Animator>(Need(large, path)));

    SetObjectsToStartPositions(
        {_firstTable.get(), _secondTable.get(), _thirdTable.get(), _bin.get()});
    _brecketsController = std::make_unique<tools::BrecketsController>(gamePage);
    // The places stay switched off until the "Breckets" step, so their colliders play no part
    // while the first two tables are in use.
    for (auto& holder : _brecketHolderColliders)
        if (auto* c = holder.get()) c->SetEnabled(false);
}

GorillaGameplayController::~GorillaGameplayController() = default;

void GorillaGameplayController::SetBrecket(int num, bool side) {
    if (_brecketsController) _brecketsController->UpdateTeethStatus(num, side);
}

// --- tools ---

void GorillaGameplayController::SetToolUsage(std::string_view toolPhase) {
    // Step names are compared exactly, and a name with no branch, such as an empty one, changes
    // nothing. Only the brush, the lamp and the stone cleaner set a periodic sound.
    if (toolPhase == "Pincet") {
        if (auto* c = _pincet.get()) c->IsUsable = true;
    } else if (toolPhase == "Toothbrush_Gorilla") {
        ui::C_Audio::f_SetPeriod(12, 0.61f);
        if (auto* c = _toothbrush.get()) c->IsUsable = true;
        Highlight({1, 3, 8});
    } else if (toolPhase == "Ultraviolettool") {
        ui::C_Audio::f_SetPeriod(39, 1.0f);
        if (auto* c = _ultravioletComponent.get()) c->IsUsable = true;
        Highlight({4, 6, 10});
    } else if (toolPhase == "StoneTool") {
        ui::C_Audio::f_SetPeriod(16, 0.34f);
        if (auto* c = _stoneComponent.get()) c->IsUsable = true;
        Highlight({2, 7, 9});
    } else if (toolPhase == "Breckets") {
        // The colliders switched off in the constructor come back on in the same step that makes
        // the brackets usable, so usable brackets find places that respond.
        for (auto& holder : _brecketHolderColliders)
            if (auto* c = holder.get()) c->SetEnabled(true);
        for (auto& brecket : _breketsComponent)
            if (auto* b = brecket.get()) b->IsUsable = true;
    }
}

// --- opening and part 1 ---

void GorillaGameplayController::MakeFirstAction() {
    After<&GorillaGameplayController::ShowFirstTableTimerStarter>(0.8f);
}

void GorillaGameplayController::ShowFirstTableTimerStarter(const core::TimerParameters&) {
    std::vector<engine::Animator*> animators;
    for (auto& a : _animators)
        if (a) animators.push_back(a.get());
    _animController->AddAnimators(animators);
    ui::C_Audio::f_PlayOneShot(kTableSound);
    Tick<&GorillaGameplayController::SetFirstTableToGamePosition>();
    // The bar steps on and the countdown begins as the table starts to rise, not when it has
    // arrived; each is skipped if its object does not exist.
    if (_progress) _progress->SetNextState();
    if (ui::Timer* countdown = core::PersistentSingleton<ui::Timer>::Instance()) countdown->Begin();
}

void GorillaGameplayController::SetFirstTableToGamePosition(const core::TimerParameters&) {
    if (!_firstTable->activeSelf()) _firstTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_firstTable->transform())) return;
    Stop<&GorillaGameplayController::SetFirstTableToGamePosition>();
    _animController->StartPlayAnim();
}

void GorillaGameplayController::FirstPartPassed() {
    Freeze(_pincetDrag.get());
    Freeze(_brushDrag.get());
    After<&GorillaGameplayController::FirstPartAction>(0.5f);
}

void GorillaGameplayController::FirstPartAction(const core::TimerParameters&) {
    Tick<&GorillaGameplayController::SetFirstTableToStartPosition>();
    Tick<&GorillaGameplayController::SetSecondTableToGamePosition>();
}

void GorillaGameplayController::SetFirstTableToStartPosition(const core::TimerParameters&) {
    // Already frozen in FirstPartPassed; repeating it on each tick covers a handle released in the
    // meantime.
    Freeze(_brushDrag.get());
    if (!_mover.HideObjectTopToBottom(_firstTable->transform())) return;
    Stop<&GorillaGameplayController::SetFirstTableToStartPosition>();
    // Switched off after the motion, as an inactive table would disappear before it had left.
    _firstTable->SetActive(false);
}

// --- part 2: the lamp and the stone cleaner ---

void GorillaGameplayController::SetSecondTableToGamePosition(const core::TimerParameters&) {
    if (!_secondTable->activeSelf()) _secondTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_secondTable->transform())) return;
    Stop<&GorillaGameplayController::SetSecondTableToGamePosition>();
    // The next step is asked for here, when the tools have arrived, and not at the end of the
    // first part. Behind the arrival test it runs once per rise; ahead of it, the request would be
    // repeated every 0.01 s.
    NextStepAfterPending();
}

void GorillaGameplayController::SecondPartPassed() {
    Freeze(_stoneDrag.get());
    Freeze(_ultravioletDrag.get());
    After<&GorillaGameplayController::SecondPartAction>(0.5f);
}

void GorillaGameplayController::SecondPartAction(const core::TimerParameters&) {
    Tick<&GorillaGameplayController::SetSecondTableToStartPosition>();
    Tick<&GorillaGameplayController::SetThirdTableToGamePosition>();
}

void GorillaGameplayController::SetSecondTableToStartPosition(const core::TimerParameters&) {
    Freeze(_ultravioletDrag.get());
    if (!_mover.HideObjectTopToBottom(_secondTable->transform())) return;
    Stop<&GorillaGameplayController::SetSecondTableToStartPosition>();
    _secondTable->SetActive(false);
}

// --- part 3: the brackets, and the way out ---

void GorillaGameplayController::SetThirdTableToGamePosition(const core::TimerParameters&) {
    if (!_thirdTable->activeSelf()) _thirdTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_thirdTable->transform())) return;
    Stop<&GorillaGameplayController::SetThirdTableToGamePosition>();
    NextStepAfterPending();
}

void GorillaGameplayController::ThirdPartPassed() {
    // Unlike in the first two parts nothing is frozen here, since the constructor collects no drag
    // handlers for the brackets.
    After<&GorillaGameplayController::ThirdPartAction>(0.5f);
}

void GorillaGameplayController::ThirdPartAction(const core::TimerParameters&) {
    Tick<&GorillaGameplayController::SetThirdTableToStartPosition>();
    _animController->StopPlayAnim();
    NextStepAfterPending();
    // Gives the exit 1 s. A table that arrives sooner is hidden by SetThirdTableToStartPosition; a
    // slower one is cut off by StopThirdTable.
    After<&GorillaGameplayController::StopThirdTable>(1.0f);
}

void GorillaGameplayController::SetThirdTableToStartPosition(const core::TimerParameters&) {
    if (!_mover.HideObjectTopToBottom(_thirdTable->transform())) return;
    Stop<&GorillaGameplayController::SetThirdTableToStartPosition>();
    _thirdTable->SetActive(false);
}

void GorillaGameplayController::StopThirdTable(const core::TimerParameters&) {
    // Needed for a table still on its way: without it the ticks would go on moving a hidden table.
    // If the motion has ended already, there is no timer left to stop.
    Stop<&GorillaGameplayController::SetThirdTableToStartPosition>();
    _thirdTable->SetActive(false);
    // Only this handler schedules the closing, so its time does not depend on how the table left:
    // 0.5 + 1.0 + 2.0, about 3.5 s after ThirdPartPassed.
    After<&GorillaGameplayController::CloseMouthAction>(2.0f);
}

void GorillaGameplayController::CloseMouthAction(const core::TimerParameters&) {
    CloseMouth();
}

}  // namespace game::levels::gorilla
