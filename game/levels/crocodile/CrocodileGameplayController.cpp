/*
 * Finds the level's objects once in the constructor, then runs the treatment as a chain of timer
 * handlers. A part end called by the page schedules a one-time action, and that action starts
 * ticking handlers which move a table or the panel a little at a time. Each motion handler returns
 * early until the mover reports arrival; what follows runs once, because the handler stops its own
 * timer there. Which tool is usable is decided apart from the motions, in SetToolUsage, by the
 * name of the step's tool.
 */
#include "game/levels/crocodile/CrocodileGameplayController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "game/core/ITimerManager.h"
#include "game/core/PersistentSingleton.h"
#include "game/tools/AirToolComponent.h"
#include "game/tools/AirToolDragComponent.h"
#include "game/tools/BorMachineComponent.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/LaserComponent.h"
#include "game/tools/PincetComponent.h"
#include "game/tools/PlombaToolComponent.h"
#include "game/tools/ToolLinks.h"
#include "game/tools/ZondComponent.h"
#include "game/treatment/CrocodileController.h"
#include "game/treatment/IAnimationController.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_OutSides.h"
#include "game/ui/Timer.h"

namespace game::levels::crocodile {

using engine::GameObject;
using engine::Transform;

namespace {

constexpr int kTableSound = 5;
constexpr int kPartEndSound = 6;
constexpr int kPanelSound = 16;
constexpr int kHumLoop = 17;
constexpr float kHumVolume = 0.21f;
constexpr int kNozzleOrderLeaving = -18;

}  // namespace

treatment::RequiredObjects::List CrocodileGameplayController::SceneObjects() {
    using R = treatment::RequiredObject;
    // Starts from the list common to the treatment levels and appends this level's own. Paths here
    // begin at the scene root, with "Game/", while the constructor looks the same objects up
    // relative to the page, so a renamed object has to be changed in both places.
    treatment::RequiredObjects::List list =
        treatment::RequiredObjects::Treatment("BackButtonHolder/but_Back", false);
    list.insert(
        list.end(),
        {R::At("Game/Table_First"), R::At("Game/Table_Second"),
         R::With<tools::AirToolComponent>("Game/WaterAndAirTool/AirToolDragger/AirTool"),
         R::With<tools::AirToolDragComponent>("Game/WaterAndAirTool/AirToolDragger"),
         R::With<tools::PincetComponent>("Game/Table_First/Pincet"),
         R::With<tools::DragHandler>("Game/Table_First/Pincet"),
         R::With<tools::DragHandler>("Game/Table_First/Toothbrush"),
         R::With<tools::BrushComponent>("Game/Table_First/Toothbrush/ToothbrashPointer"),
         R::With<tools::DragHandler>("Game/Table_First/Zond"),
         R::With<tools::ZondComponent>("Game/Table_First/Zond/ZondPointer"),
         R::With<tools::DragHandler>("Game/Table_Second/Bormachine"),
         R::With<tools::BorMachineComponent>("Game/Table_Second/Bormachine/BorRotation"),
         R::With<tools::DragHandler>("Game/Table_Second/PlombaTool"),
         R::With<tools::PlombaToolComponent>("Game/Table_Second/PlombaTool/Spoon/Gel"),
         R::With<tools::DragHandler>("Game/Table_Second/LaserTool"),
         R::With<tools::LaserComponent>("Game/Table_Second/LaserTool/LaserPoint"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Brows"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Eyes"),
         R::With<engine::Animator>("Game/LargeCharacter/Body"),
         // what the tools need to do their work, and the spots the goals count
         R::At("Game/Table_First/Pincet/Closed/HolderPoint"), R::At("Game/Table_First/Pincet/Open"),
         R::At("Game/Table_First/Pincet/Grip"), R::At("Game/Table_Second/PlombaBottle"),
         R::At("Game/LargeCharacter/AirPoint"), R::Named("Game/LargeCharacter", "Dirt", 3),
         R::Named("Game/LargeCharacter", "Rabbish", 3),
         R::Named("Game/LargeCharacter", "CariesPart1", 3),
         R::Named("Game/LargeCharacter", "CariesPart2", 3),
         R::Named("Game/LargeCharacter", "CariesPart3", 3),
         R::Named("Game/LargeCharacter", "CariesPart4", 3)});
    return list;
}

namespace {
// Initialising this constant does the registering, so no other code has to call it. The function
// itself is handed over, not a finished list.
const bool kSceneObjectsRegistered = treatment::RequiredObjects::Register(
    "CROCODILE_SCENE", &CrocodileGameplayController::SceneObjects);
}  // namespace

CrocodileGameplayController::CrocodileGameplayController(Transform* gamePage)
    : BaseGameplayController(gamePage) {
    _animal = std::make_unique<treatment::CrocodileController>();
    _animal->Init(gamePage);

    _firstTable = Need(gamePage, "Table_First");
    _secondTable = Need(gamePage, "Table_Second");
    _waterAndAirTool = Need(gamePage, "WaterAndAirTool");
    _airTool = Need(_waterAndAirTool->transform(), "AirToolDragger/AirTool");
    _airToolComponent = NeedComponent<tools::AirToolComponent>(_airTool.get());
    _airToolDrag = NeedComponent<tools::AirToolDragComponent>(
        Need(_waterAndAirTool->transform(), "AirToolDragger"));

    // The brush and the probe have their drag handler on the tool itself and their working
    // component on a pointer child, so the two are looked up by different paths. The tweezers
    // carry both on one object.
    Transform* first = _firstTable->transform();
    GameObject* pincet = Need(first, "Pincet");
    _pincet = NeedComponent<tools::PincetComponent>(pincet);
    _pincetDrag = NeedComponent<tools::DragHandler>(pincet);
    GameObject* brush = Need(first, "Toothbrush");
    _toothbrush = NeedComponent<tools::BrushComponent>(Need(first, "Toothbrush/ToothbrashPointer"));
    _brushDrag = NeedComponent<tools::DragHandler>(brush);
    _zond = Need(first, "Zond");
    _zondComponent = NeedComponent<tools::ZondComponent>(Need(first, "Zond/ZondPointer"));
    _zondDrag = NeedComponent<tools::DragHandler>(_zond.get());

    Transform* second = _secondTable->transform();
    GameObject* drill = Need(second, "Bormachine");
    _bormachine = NeedComponent<tools::BorMachineComponent>(Need(second, "Bormachine/BorRotation"));
    _bormachineDrag = NeedComponent<tools::DragHandler>(drill);
    GameObject* spoon = Need(second, "PlombaTool");
    _plombaTool = NeedComponent<tools::PlombaToolComponent>(Need(second, "PlombaTool/Spoon/Gel"));
    _plombaDrag = NeedComponent<tools::DragHandler>(spoon);
    _laser = Need(second, "LaserTool");
    _laserComponent = NeedComponent<tools::LaserComponent>(Need(second, "LaserTool/LaserPoint"));
    _laserDrag = NeedComponent<tools::DragHandler>(_laser.get());

    // _largeCharacter and _bin are members of the base class and must already be set when this
    // body uses them.
    Transform* large = _largeCharacter->transform();
    // Kept until ShowFirstTableTimerStarter hands them to the animation controller.
    for (const char* path : {"Head/Brows", "Head/Eyes", "Body"})
        _animators.emplace_back(NeedComponent<engine::Animator>(Need(large, path)));

    // The nozzle's handle moves only once its panel has arrived.
    _airToolDrag->SetEnabled(false);
    SetObjectsToStartPositions(
        {_firstTable.get(), _secondTable.get(), _bin.get(), _waterAndAirTool.get()});
}

CrocodileGameplayController::~CrocodileGameplayController() = default;

void CrocodileGameplayController::DeactivateListeners() {
    BaseGameplayController::DeactivateListeners();
    if (_progress) _progress->DeactivateListeners();
}

// --- tools ---

void CrocodileGameplayController::SetToolUsage(std::string_view toolPhase) {
    // The names are those of the progress steps; the empty steps between the parts match no branch
    // and leave sounds, flags and highlights as they are. Flags are only raised in this method:
    // moving on to the next tool does not clear the previous tool's flag.
    if (toolPhase == "Toothbrush") {
        if (auto* c = _toothbrush.get()) c->IsUsable = true;
        ui::C_Audio::f_SetPeriod(12, 0.61f);
        Highlight({1, 3, 8});
    } else if (toolPhase == "Pincet") {
        // Ends the periodic sound started for the toothbrush, the step before this one.
        ui::C_Audio::f_StopPeriod();
        if (auto* c = _pincet.get()) c->IsUsable = true;
    } else if (toolPhase == "Zond") {
        if (auto* c = _zondComponent.get()) c->IsUsable = true;
        Highlight({2, 6, 9});
    } else if (toolPhase == "AirToolDragger") {
        if (auto* c = _airToolComponent.get()) c->IsUsable = true;
    } else if (toolPhase == "Bormachine") {
        if (auto* c = _bormachine.get()) c->IsUsable = true;
        ui::C_Audio::f_SetPeriod(18, 3.61f);
        Highlight({2, 6, 9});
    } else if (toolPhase == "PlombaTool") {
        if (auto* c = _plombaTool.get()) c->IsUsable = true;
        Highlight({2, 6, 9});
    } else if (toolPhase == "LaserTool") {
        ui::C_Audio::f_SetPeriod(19, 1.0f);
        if (auto* c = _laserComponent.get()) c->IsUsable = true;
        Highlight({2, 6, 9});
    }
}

// --- opening and part 1 ---

void CrocodileGameplayController::MakeFirstAction() {
    After<&CrocodileGameplayController::ShowFirstTableTimerStarter>(0.8f);
}

void CrocodileGameplayController::ShowFirstTableTimerStarter(const core::TimerParameters&) {
    std::vector<engine::Animator*> animators;
    for (auto& a : _animators)
        if (a) animators.push_back(a.get());
    _animController->AddAnimators(animators);
    ui::C_Audio::f_PlayOneShot(kTableSound);
    Tick<&CrocodileGameplayController::SetFirstTableToGamePosition>();
    // Moves the bar from the empty opening step to "Toothbrush" as the table starts to rise, not
    // when it arrives.
    if (_progress) _progress->SetNextState();
    if (ui::Timer* countdown = core::PersistentSingleton<ui::Timer>::Instance()) countdown->Begin();
}

void CrocodileGameplayController::SetFirstTableToGamePosition(const core::TimerParameters&) {
    _firstTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_firstTable->transform())) return;
    _animController->StartPlayAnim();
    Stop<&CrocodileGameplayController::SetFirstTableToGamePosition>();
}

void CrocodileGameplayController::FirstPartPassed() {
    // Freezing happens now rather than in FirstPartAction, so the tools are held during the 0.5 s
    // pause too.
    Freeze(_brushDrag.get());
    Freeze(_pincetDrag.get());
    Freeze(_zondDrag.get());
    After<&CrocodileGameplayController::FirstPartAction>(0.5f);
}

void CrocodileGameplayController::FirstPartAction(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(kPartEndSound);
    // The table's descent and the panel's entrance, started below, run side by side on separate
    // timers, and neither waits for the other.
    Tick<&CrocodileGameplayController::SetFirstTableToStartPosition>();
    ToolIsTreshedEventHandler(0);
    Tick<&CrocodileGameplayController::SetWaterAndAirToolToGamePosition>();
    ui::C_Audio::f_PlayOneShot(kTableSound, 0.3f);
}

void CrocodileGameplayController::SetFirstTableToStartPosition(const core::TimerParameters&) {
    // Repeats the freeze of FirstPartPassed on each tick of the descent, so a handle released in
    // between would be frozen again.
    Freeze(_zondDrag.get());
    if (!_mover.HideObjectTopToBottom(_firstTable->transform())) return;
    Stop<&CrocodileGameplayController::SetFirstTableToStartPosition>();
    _firstTable->SetActive(false);
}

// --- part 2: the air nozzle ---

void CrocodileGameplayController::SetWaterAndAirToolToGamePosition(const core::TimerParameters&) {
    // An inactive panel marks the first tick, so the sound is started once and not on each 0.01 s
    // tick of the motion.
    if (!_waterAndAirTool->activeSelf()) {
        ui::C_Audio::f_PlayOneShot(kPanelSound, 0.0f);
        _waterAndAirTool->SetActive(true);
    }
    if (!_mover.ShowObjectRightToLeft(_waterAndAirTool->transform())) return;
    if (auto* drag = _airToolDrag.get()) drag->SetEnabled(true);
    // Moves the bar from the empty step 4 to "AirToolDragger", step 5. It must stay behind the
    // arrival test and be followed by Stop, or each further tick would skip another step.
    if (_progress) _progress->SetNextState();
    Stop<&CrocodileGameplayController::SetWaterAndAirToolToGamePosition>();
}

void CrocodileGameplayController::SecondPartPassed() {
    // Nothing is frozen here, but this part too waits 0.5 s before its action.
    After<&CrocodileGameplayController::SecondPartAction>(0.5f);
}

void CrocodileGameplayController::SecondPartAction(const core::TimerParameters&) {
    // Chooses the loop and its volume first, since the call that starts it takes no arguments. The
    // hum lasts until ThirdPartPassed.
    ui::C_Audio::f_SetLoopVolume(kHumLoop, kHumVolume);
    ui::C_Audio::f_PlayLoopVolume();
    Tick<&CrocodileGameplayController::SetSecondTableToGamePosition>();
}

// --- part 3: drill, filling and laser, and the way out ---

void CrocodileGameplayController::SetSecondTableToGamePosition(const core::TimerParameters&) {
    _secondTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_secondTable->transform())) return;
    // The bar is not advanced here, unlike at the panel's arrival: the nozzle's first report has
    // already moved it from step 5 to "Bormachine", step 6.
    Stop<&CrocodileGameplayController::SetSecondTableToGamePosition>();
}

void CrocodileGameplayController::ThirdPartPassed() {
    // The hum stops at once, half a second before the part-end sound in ThirdPartAction.
    ui::C_Audio::f_StopLoopVolume();
    Freeze(_bormachineDrag.get());
    Freeze(_laserDrag.get());
    Freeze(_plombaDrag.get());
    After<&CrocodileGameplayController::ThirdPartAction>(0.5f);
}

void CrocodileGameplayController::ThirdPartAction(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(kPartEndSound);
    Tick<&CrocodileGameplayController::SetSecondTableToStartPosition>();
    // The nozzle may hang elsewhere by now; putting it under the panel makes it travel out with
    // the panel. A nozzle that no longer exists is skipped.
    if (GameObject* nozzle = _airTool.get())
        nozzle->transform()->SetParent(_waterAndAirTool->transform(), false);
    Tick<&CrocodileGameplayController::SetWaterAndAirToolToStartPosition>();
    _animController->StopPlayAnim();
    // The closing starts 1 s after this action, about 1.5 s after ThirdPartPassed, whether or not
    // the table and the panel have finished leaving.
    After<&CrocodileGameplayController::CloseMouthAction>(1.0f);
}

void CrocodileGameplayController::SetSecondTableToStartPosition(const core::TimerParameters&) {
    Freeze(_laserDrag.get());
    if (!_mover.HideObjectTopToBottom(_secondTable->transform())) return;
    Stop<&CrocodileGameplayController::SetSecondTableToStartPosition>();
    _secondTable->SetActive(false);
}

void CrocodileGameplayController::SetWaterAndAirToolToStartPosition(const core::TimerParameters&) {
    // Set before the move and on every tick, so the nozzle has its leaving order from the first
    // step of the exit onwards.
    tools::ToolLinks::Order(tools::ToolLinks::Sprite(_airTool.get()), kNozzleOrderLeaving);
    if (!_mover.HideObjectLeftToRight(_waterAndAirTool->transform())) return;
    Stop<&CrocodileGameplayController::SetWaterAndAirToolToStartPosition>();
    _waterAndAirTool->SetActive(false);
}

void CrocodileGameplayController::CloseMouthAction(const core::TimerParameters&) {
    CloseMouth();
}

}  // namespace game::levels::crocodile
