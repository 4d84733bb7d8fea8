/*
 * Runs the lion's treatment as a chain of timers that brings four tool tables in and out one after
 * another. The constructor binds the scene objects and puts them in their waiting state, and
 * MakeFirstAction starts the first table. After that, the page's part ends drive the chain: each
 * XxxPartPassed waits a moment, then its XxxPartAction starts the exit of one table and, up to the
 * third part, the entrance of the next. A table moves by a ticking handler that calls SlideIn or
 * SlideOut until it reports arrival, then stops itself. The fourth part leads to the closing of
 * the mouth instead of another table.
 */
#include "game/levels/lion/LionGameplayController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ITimerManager.h"
#include "game/core/SceneSingleton.h"
#include "game/tools/BinComponent.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/DentClipComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/GelTubeComponent.h"
#include "game/tools/PincetComponent.h"
#include "game/tools/PolishingToolComponent.h"
#include "game/tools/SyringeComponent.h"
#include "game/tools/TeethComponent.h"
#include "game/treatment/IAnimationController.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/LionController.h"
#include "game/treatment/NamesHolder.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_OutSides.h"
#include "game/ui/Timer.h"

namespace game::levels::lion {

using engine::GameObject;
using engine::Transform;
using treatment::NamesHolder;

namespace {

// The first two numbers go to C_Audio::f_PlayOneShot, the two periods to C_Audio::f_SetPeriod.
constexpr int kTableSound = 5;
constexpr int kPartEndSound = 6;
constexpr int kBrushPeriod = 12;
constexpr int kPolisherPeriod = 26;
constexpr const char* kOpenMouth = "LargeCharacter/Head/Mouth/Open";

// Lookup for objects the scene may lack: the result is null instead of an exception, so whoever
// uses it must test it first. The dots and the crack group are found this way.
GameObject* Maybe(Transform* parent, std::string_view path) {
    Transform* t = parent->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Every child of group without a 2D body gets a kinematic one, so its trigger meets the tools.
void GiveKinematicBodies(GameObject* group) {
    // A null group is accepted because the crack group comes from Maybe and is passed on untested.
    if (!group) return;
    for (Transform* child : group->transform()->children()) {
        GameObject* go = child->gameObject();
        // Children that already have a body keep it with its own type, so a second call on the
        // same group adds nothing.
        if (go->GetComponent<engine::Rigidbody2D>()) continue;
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

}  // namespace

// Extends the common treatment list with what the lion needs. Paths here start at the scene root
// with "Game/", while the constructor looks the same objects up relative to the page, so a renamed
// object has to be changed in both places.
treatment::RequiredObjects::List LionGameplayController::SceneObjects() {
    using R = treatment::RequiredObject;
    treatment::RequiredObjects::List list =
        treatment::RequiredObjects::Treatment("BackButtonHolder/BackButton", true);
    list.insert(
        list.end(),
        {R::With<tools::PincetComponent>("Game/Table_First/Pincet"),
         R::With<tools::DragHandler>("Game/Table_First/Pincet"),
         R::With<tools::DragHandler>("Game/Table_First/Toothbrush_Lion"),
         R::With<tools::BrushComponent>("Game/Table_First/Toothbrush_Lion/ToothbrashPointer"),
         R::With<tools::DragHandler>("Game/Table_Second/Syringe"),
         R::With<tools::SyringeComponent>("Game/Table_Second/Syringe/SyringePointer"),
         R::With<tools::DragHandler>("Game/Table_Second/DentClip"),
         R::With<tools::DentClipComponent>("Game/Table_Second/DentClip/CollisionObject"),
         R::EachChildWith<tools::TeethComponent>("Game/Table_Third",
                                                 std::string(NamesHolder::SET_OBJ)),
         R::With<tools::DragHandler>("Game/Table_Fourth/GelBottle"),
         R::With<tools::GelTubeComponent>("Game/Table_Fourth/GelBottle/ContactPoint"),
         R::With<tools::DragHandler>("Game/Table_Fourth/PolishingMachine"),
         R::With<tools::PolishingToolComponent>("Game/Table_Fourth/PolishingMachine/Rotator"),
         R::At("Game/LargeCharacter/Head/Mouth/Open/Targets"),
         R::EachChildWith<engine::Collider2D>("Game/LargeCharacter/Head/Mouth/Open/BadTeeth", "",
                                              1),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Ears"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Eyes"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Hair/Border"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Hair/Sides"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Hair/Center"),
         R::With<engine::Animator>("Game/LargeCharacter/Body"),
         // what the tools need to do their work, and the spots and places the goals count
         R::At("Game/Table_First/Pincet/Closed/HolderPoint"), R::At("Game/Table_First/Pincet/Open"),
         R::At("Game/Table_First/Pincet/Grip"), R::At("Game/Table_Second/DentClip/HolderPoint"),
         R::At("Game/Table_Second/MedicineBottle"), R::At("Game/Table_Second/Syringe/Medicine"),
         R::At("Game/Table_Second/Syringe/Stylus"), R::Exactly("Game/Table_Third", 4),
         R::Named("Game/LargeCharacter/Head/Mouth/Open", "Dirt", 3),
         R::Named("Game/LargeCharacter/Head/Mouth/Open", "Rabbish", 3),
         R::At("Game/LargeCharacter/Head/Mouth/Open/BadTeeth", 4),
         R::At("Game/LargeCharacter/Head/Mouth/Open/Targets", 4),
         R::Exactly("Game/LargeCharacter/Head/Mouth/Open/Dotted", 4),
         R::At("Game/LargeCharacter/Head/Mouth/Open/CrackPack", 2),
         R::EachChildHas("Game/LargeCharacter/Head/Mouth/Open/CrackPack", "Cream")});
    return list;
}

namespace {
// The constant exists for the side effect of its initialiser: Register runs during static
// initialisation and ties the list to the scene name, with no call needed from elsewhere in this
// file.
const bool kSceneObjectsRegistered =
    treatment::RequiredObjects::Register("LION_SCENE", &LionGameplayController::SceneObjects);
}  // namespace

// Binds everything before moving or hiding anything. A missing tooth child throws
// engine::MissingObject, so a broken scene fails here and not in the middle of a treatment.
LionGameplayController::LionGameplayController(Transform* gamePage)
    : BaseGameplayController(gamePage) {
    // The lion's own animal controller is created and given the page before the lookups below.
    _animal = std::make_unique<treatment::LionController>();
    _animal->Init(gamePage);

    _firstTable = Need(gamePage, "Table_First");
    Transform* first = _firstTable->transform();
    GameObject* pincet = Need(first, "Pincet");
    _pincet = NeedComponent<tools::PincetComponent>(pincet);
    _pincetDrag = NeedComponent<tools::DragHandler>(pincet);
    _brash = Need(first, "Toothbrush_Lion");
    _toothbrush =
        NeedComponent<tools::BrushComponent>(Need(first, "Toothbrush_Lion/ToothbrashPointer"));
    _brushDrag = NeedComponent<tools::DragHandler>(_brash.get());

    _secondTable = Need(gamePage, "Table_Second");
    Transform* second = _secondTable->transform();
    _syringe = NeedComponent<tools::SyringeComponent>(Need(second, "Syringe/SyringePointer"));
    _syringeDrag = NeedComponent<tools::DragHandler>(Need(second, "Syringe"));
    _dentClip = Need(second, "DentClip");
    _dentClipComponent =
        NeedComponent<tools::DentClipComponent>(Need(second, "DentClip/CollisionObject"));
    _dentClipDrag = NeedComponent<tools::DragHandler>(_dentClip.get());

    _thirdTable = Need(gamePage, "Table_Third");
    // Every direct child of the third table is taken for a tooth and must hold the SET_OBJ child
    // with a TeethComponent; a decorative child placed there would break this lookup.
    for (Transform* tooth : _thirdTable->transform()->children())
        _teethComponent.emplace_back(
            NeedComponent<tools::TeethComponent>(Need(tooth, NamesHolder::SET_OBJ)));

    _fourthTable = Need(gamePage, "Table_Fourth");
    Transform* fourth = _fourthTable->transform();
    _gel = NeedComponent<tools::GelTubeComponent>(Need(fourth, "GelBottle/ContactPoint"));
    _gelDrag = NeedComponent<tools::DragHandler>(Need(fourth, "GelBottle"));
    _polishingMachine = Need(fourth, "PolishingMachine");
    _polisher =
        NeedComponent<tools::PolishingToolComponent>(Need(fourth, "PolishingMachine/Rotator"));
    _polishingDrag = NeedComponent<tools::DragHandler>(_polishingMachine.get());

    Transform* open = Need(gamePage, kOpenMouth)->transform();
    _targets = Need(open, NamesHolder::TARGETS);
    _dots = Maybe(open, "Dotted");
    _crack = Maybe(open, NamesHolder::CRACKED);
    // Each bad tooth gives two colliders, its own and that of its first child, pushed in the same
    // pass so that equal indexes in both vectors belong to the same tooth.
    for (Transform* tooth : Need(open, NamesHolder::BAD_TEETH)->transform()->children()) {
        _badTeethPolygon.emplace_back(NeedComponent<engine::Collider2D>(tooth->gameObject()));
        // The first child is chosen by position, not by name, so reordering a tooth's children
        // changes which collider is used. The exception names the tooth's path followed by
        // "/<first child>", as there is no name to report.
        Transform* shake = tooth->GetChild(0);
        if (!shake) throw engine::MissingObject(tooth->gameObject()->path() + "/<first child>");
        _badTeethCircle.emplace_back(NeedComponent<engine::Collider2D>(shake->gameObject()));
    }

    Transform* large = _largeCharacter->transform();
    for (const char* path : {"Head/Ears", "Head/Eyes", "Head/Hair/Border", "Head/Hair/Sides",
                             "Head/Hair/Center", "Body"})
        _animators.emplace_back(NeedComponent<engine::Animator>(Need(large, path)));

    // The waiting state: tables and bin go to their start positions, the targets stay hidden until
    // the first part ends, the dots until the second part ends, and the bad teeth have no active
    // colliders until the clip's step.
    SetObjectsToStartPositions(
        {_firstTable.get(), _secondTable.get(), _thirdTable.get(), _fourthTable.get(), _bin.get()});
    _targets->SetActive(false);
    if (GameObject* dots = _dots.get()) dots->SetActive(false);
    EnableBadTeeth(false);
}

LionGameplayController::~LionGameplayController() = default;

// Switches both colliders of the teeth together. An entry whose reference is empty is skipped.
void LionGameplayController::EnableBadTeeth(bool on) {
    for (auto& c : _badTeethPolygon)
        if (c) c->SetEnabled(on);
    for (auto& c : _badTeethCircle)
        if (c) c->SetEnabled(on);
}

// --- tools ---

void LionGameplayController::SetToolUsage(std::string_view toolPhase) {
    // Compares the step's name with the tool names one by one; a name that matches none changes
    // nothing. Steps without an f_SetPeriod call leave the period sound as the previous step set
    // it.
    if (toolPhase == "Pincet") {
        if (auto* c = _pincet.get()) c->IsUsable = true;
    } else if (toolPhase == "Toothbrush_Lion") {
        ui::C_Audio::f_SetPeriod(kBrushPeriod, 0.61f);
        if (auto* c = _toothbrush.get()) c->IsUsable = true;
        Highlight({1, 7, 9});
    } else if (toolPhase == "Syringe") {
        ui::C_Audio::f_SetPeriod(kBrushPeriod, 0.61f);
        if (auto* c = _syringe.get()) c->IsUsable = true;
    } else if (toolPhase == "DentClip") {
        // The constructor switched these colliders off, so the teeth can be touched by tools only
        // from this step on.
        EnableBadTeeth(true);
        if (auto* c = _dentClipComponent.get()) c->IsUsable = true;
        Highlight({3, 6, 8, 10});
    } else if (toolPhase == "NewTooth") {
        // All new teeth become usable at once, so the player may place them in any order.
        for (auto& tooth : _teethComponent)
            if (auto* c = tooth.get()) c->IsUsable = true;
    } else if (toolPhase == "GelBottle") {
        if (auto* c = _gel.get()) c->IsUsable = true;
        Highlight({2, 11});
    } else if (toolPhase == "PolishingMachine") {
        ui::C_Audio::f_SetPeriod(kPolisherPeriod, 7.7f);
        if (auto* c = _polisher.get()) c->IsUsable = true;
    }
}

// --- tables ---

bool LionGameplayController::SlideIn(GameObject* table) {
    // Called on every tick, but the table is activated only on the first one that finds it
    // inactive. True means the table has arrived, and the calling handler must then stop its own
    // timer, or it would go on ticking.
    if (!table->activeSelf()) table->SetActive(true);
    return _mover.ShowObjectBottomToTop(table->transform());
}

// One tick of a table's exit. The handle is frozen again on each tick before the move, and the
// table is deactivated only once it is fully out, so it stays visible while sliding. Only one
// handle fits here; where a table has two tools, the other one depends on the freeze done in the
// matching XxxPartPassed.
bool LionGameplayController::SlideOut(GameObject* table, tools::DragHandler* drag) {
    Freeze(drag);
    if (!_mover.HideObjectTopToBottom(table->transform())) return false;
    table->SetActive(false);
    return true;
}

// --- opening and part 1 ---

void LionGameplayController::MakeFirstAction() {
    ui::C_Audio::f_PlayOneShot(kTableSound, 0.89f);
    After<&LionGameplayController::ShowFirstTableTimerStarter>(0.8f);
}

// Hands over the animators before the table starts to move, because SetFirstTableToGamePosition
// starts their playback on arrival. The first progress step is also taken here, at the start of
// the slide, whereas the second and third tables ask for their next step on arrival.
void LionGameplayController::ShowFirstTableTimerStarter(const core::TimerParameters&) {
    std::vector<engine::Animator*> animators;
    for (auto& a : _animators)
        if (a) animators.push_back(a.get());
    _animController->AddAnimators(animators);
    Tick<&LionGameplayController::SetFirstTableToGamePosition>();
    if (_progress) _progress->SetNextState();
    // The countdown starts with the first table, 0.8 s after MakeFirstAction, and is skipped if
    // the scene has no ui::Timer.
    if (ui::Timer* countdown = core::SceneSingleton<ui::Timer>::instance()) countdown->Begin();
}

void LionGameplayController::SetFirstTableToGamePosition(const core::TimerParameters&) {
    if (!SlideIn(_firstTable.get())) return;
    Stop<&LionGameplayController::SetFirstTableToGamePosition>();
    _animController->StartPlayAnim();
}

// The tools are frozen at once, while the table leaves only 0.5 s later, so nothing can be dragged
// during the pause. The flag argument is not used, here or in the other part ends.
void LionGameplayController::FirstPartPassed(bool) {
    Freeze(_brushDrag.get());
    Freeze(_pincetDrag.get());
    After<&LionGameplayController::FirstPartAction>(0.5f);
}

void LionGameplayController::FirstPartAction(const core::TimerParameters&) {
    // Two separate timers run side by side, so the first table sinks while the second rises; each
    // handler stops only itself and neither waits for the other.
    Tick<&LionGameplayController::SetFirstTableToStartPosition>();
    Tick<&LionGameplayController::SetSecondTableToGamePosition>();
    _targets->SetActive(true);
    // The bin is emptied between the parts, and its stored holder positions are dropped as well,
    // so the second part does not start from the first part's data.
    ClearBin();
    if (auto* bin = _bin ? _bin->GetComponent<tools::BinComponent>() : nullptr)
        bin->ClearBinHolderPositionData();
    ui::C_Audio::f_PlayOneShot(kTableSound, 0.3f);
}

void LionGameplayController::SetFirstTableToStartPosition(const core::TimerParameters&) {
    if (!SlideOut(_firstTable.get(), _brushDrag.get())) return;
    Stop<&LionGameplayController::SetFirstTableToStartPosition>();
}

// --- part 2: syringe and extraction clip ---

void LionGameplayController::SetSecondTableToGamePosition(const core::TimerParameters&) {
    if (!SlideIn(_secondTable.get())) return;
    Stop<&LionGameplayController::SetSecondTableToGamePosition>();
    // The step advances only once the table is in place, so the next tool is not announced while
    // its table is still moving.
    NextStepAfterPending();
}

void LionGameplayController::SecondPartPassed(bool) {
    Freeze(_syringeDrag.get());
    Freeze(_dentClipDrag.get());
    // This pause is 1 s, twice that of the other parts.
    After<&LionGameplayController::SecondPartAction>(1.0f);
}

void LionGameplayController::SecondPartAction(const core::TimerParameters&) {
    Tick<&LionGameplayController::SetSecondTableToStartPosition>();
    Tick<&LionGameplayController::SetThirdTableToGamePosition>();
    // The dots are shown as the new teeth come up. The active check keeps a repeated call from
    // doing the work twice, and a scene without dots passes straight through.
    if (GameObject* dots = _dots.get(); dots && !dots->activeSelf()) {
        dots->SetActive(true);
        GiveKinematicBodies(dots);
    }
}

void LionGameplayController::SetSecondTableToStartPosition(const core::TimerParameters&) {
    if (!SlideOut(_secondTable.get(), _dentClipDrag.get())) return;
    Stop<&LionGameplayController::SetSecondTableToStartPosition>();
}

// --- part 3: new teeth ---

void LionGameplayController::SetThirdTableToGamePosition(const core::TimerParameters&) {
    if (!SlideIn(_thirdTable.get())) return;
    Stop<&LionGameplayController::SetThirdTableToGamePosition>();
    NextStepAfterPending();
}

// There is no handle to freeze at this point, since the controller keeps no drag handles for the
// new teeth; only the loop sound is stopped.
void LionGameplayController::ThirdPartPassed(bool) {
    ui::C_Audio::f_StopLoopVolume();
    After<&LionGameplayController::ThirdPartAction>(0.5f);
}

void LionGameplayController::ThirdPartAction(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(kPartEndSound);
    Tick<&LionGameplayController::SetThirdTableToStartPosition>();
    Tick<&LionGameplayController::SetFourthTableToGamePosition>();
    // The crack's children get their bodies now, before the fourth table with the gel and the
    // polisher has arrived.
    GiveKinematicBodies(_crack.get());
}

void LionGameplayController::SetThirdTableToStartPosition(const core::TimerParameters&) {
    // No handle is passed for this table, so Freeze receives null on each tick.
    if (!SlideOut(_thirdTable.get(), nullptr)) return;
    Stop<&LionGameplayController::SetThirdTableToStartPosition>();
}

// --- part 4: cream and polishing, and the way out ---

void LionGameplayController::SetFourthTableToGamePosition(const core::TimerParameters&) {
    if (!SlideIn(_fourthTable.get())) return;
    Stop<&LionGameplayController::SetFourthTableToGamePosition>();
}

void LionGameplayController::FourthPartPassed(bool) {
    Freeze(_gelDrag.get());
    Freeze(_polishingDrag.get());
    After<&LionGameplayController::FourthPartAction>(0.5f);
}

void LionGameplayController::FourthPartAction(const core::TimerParameters&) {
    Tick<&LionGameplayController::SetFourthTableToStartPosition>();
    _animController->StopPlayAnim();
    // The mouth closes on a fixed delay, not on the table's arrival: 0.5 s from FourthPartPassed
    // plus 1 s here, about 1.5 s after the part ended. A slower table slide would overlap the
    // closing.
    After<&LionGameplayController::CloseMouthAction>(1.0f);
}

void LionGameplayController::SetFourthTableToStartPosition(const core::TimerParameters&) {
    if (!SlideOut(_fourthTable.get(), _polishingDrag.get())) return;
    Stop<&LionGameplayController::SetFourthTableToStartPosition>();
}

void LionGameplayController::CloseMouthAction(const core::TimerParameters&) {
    CloseMouth();
}

}  // namespace game::levels::lion
