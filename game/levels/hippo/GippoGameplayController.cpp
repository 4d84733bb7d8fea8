/*
 * Runs the hippo's treatment, from the first tool table to the closing mouth, as a chain of timer
 * handlers: After<> calls a handler once after a delay, while Tick<> repeats it until the matching
 * Stop<>. A motion handler asks the mover for one more step on each tick, returns while the object
 * is still on its way, and on arrival stops itself and starts what comes next. The chain pauses
 * while the player works; the five PartPassed methods pick it up again and have to come in order,
 * first to fifth, because each takes for granted the objects the stage before has left on screen.
 * FadeInScreen serves two places in the chain and tells them apart by whether the close-up tooth
 * is active.
 */
#include "game/levels/hippo/GippoGameplayController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ITimerManager.h"
#include "game/core/PersistentSingleton.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/KnifeComponent.h"
#include "game/tools/SprayComponent.h"
#include "game/tools/StoneCleanerComponent.h"
#include "game/tools/SyringeComponent.h"
#include "game/tools/TamponComponent.h"
#include "game/tools/UltravioletComponent.h"
#include "game/treatment/GippoController.h"
#include "game/treatment/IAnimationController.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_OutSides.h"
#include "game/ui/EffectController.h"
#include "game/ui/Timer.h"

namespace game::levels::hippo {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using treatment::PositionHolder;

namespace {

constexpr int kFirstTableSound = 5;
constexpr int kPartEndSound = 6;
constexpr int kXraySound = 35;
constexpr int kPusSound = 36;
// The interval at which PusStep is called; the size of each scaling step comes from the frame's
// delta time instead.
constexpr float kPusPeriod = 0.03f;

// Does nothing for an empty pointer, so a reference that may have run empty can be passed straight
// from get().
void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Lists what the scene has to contain. It mirrors the lookups in the constructor, so a new Require
// there needs its entry here, with the full path from the scene root instead of one relative to
// "Game".
treatment::RequiredObjects::List GippoGameplayController::SceneObjects() {
    using R = treatment::RequiredObject;
    // Starts from the entries common to treatment levels; the hippo's own are appended behind
    // them.
    treatment::RequiredObjects::List list =
        treatment::RequiredObjects::Treatment("BackButtonHolder/but_Back", true);
    // Children of "TamponBasket" are listed twice by component because the constructor requires
    // both a TamponComponent and a DragHandler on each of them.
    list.insert(
        list.end(),
        {R::At("Game/Table_First"), R::At("Game/Table_Second"), R::At("Game/Table_Third"),
         R::At("Game/DetailTooth/ToothBackground/InjectTarget/InjectionTarget"),
         R::At("Game/DetailTooth/ToothBackground/CutLine"),
         R::At("Game/DetailTooth/ToothBackground/Pus"),
         R::At("Game/DetailTooth/ToothBackground/Abscess"),
         R::With<engine::Collider2D>("Game/Xray"), R::With<engine::Collider2D>("Game/XrayScreen"),
         R::With<tools::DragHandler>("Game/XrayScreen"), R::At("Game/XrayCharacter"),
         R::At("Game/Chair/SmallCharacter/HeadSad/Flux"),
         R::With<tools::DragHandler>("Game/Table_First/Toothbrush_Gippo"),
         R::With<tools::BrushComponent>("Game/Table_First/Toothbrush_Gippo/ToothbrashPointer"),
         R::With<tools::DragHandler>("Game/Table_First/Ultraviolettool"),
         R::With<tools::UltravioletComponent>("Game/Table_First/Ultraviolettool/UltravioletPoint"),
         R::With<tools::DragHandler>("Game/Table_First/StoneTool"),
         R::With<tools::StoneCleanerComponent>("Game/Table_First/StoneTool/StonePointer"),
         R::With<tools::DragHandler>("Game/Table_Second/Syringe"),
         R::With<tools::SyringeComponent>("Game/Table_Second/Syringe/SyringePointer"),
         R::With<tools::DragHandler>("Game/Table_Second/Knife"),
         R::With<tools::KnifeComponent>("Game/Table_Second/Knife/KnifePointer"),
         R::With<tools::DragHandler>("Game/Table_Third/Spray"),
         R::With<tools::SprayComponent>("Game/Table_Third/Spray/SprayPointer"),
         R::EachChildWith<tools::TamponComponent>("Game/Table_Third/TamponBasket"),
         R::EachChildWith<tools::DragHandler>("Game/Table_Third/TamponBasket"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Ears"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Brows"),
         R::With<engine::Animator>("Game/LargeCharacter/Head/Eyes"),
         R::With<engine::Animator>("Game/LargeCharacter/Body"),
         // what the tools need to do their work, and the spots the goals count
         R::At("Game/DetailTooth/ToothBackground/CutBox/Cut"),
         R::At("Game/Table_First/Toothbrush_Gippo/BubblePoint"),
         R::EachChildHas("Game/Table_Third/TamponBasket", "Used"),
         R::Exactly("Game/Table_Third/TamponBasket", 3), R::At("Game/XrayScreen/XraySensor"),
         R::Named("Game/LargeCharacter", "Dirt", 3),
         R::Named("Game/LargeCharacter", "DirtForWhite", 3),
         R::Named("Game/LargeCharacter", "Stone", 3)});
    return list;
}

namespace {
// The value is of no interest: initialising it makes the Register call during static
// initialisation, so the list is known without a controller having been built.
const bool kSceneObjectsRegistered =
    treatment::RequiredObjects::Register("HIPPO_SCENE", &GippoGameplayController::SceneObjects);
}  // namespace

// Finds the scene objects first and only then hides or moves them. The references gathered here
// are what the timer handlers work on later, so none of them searches the scene again.
GippoGameplayController::GippoGameplayController(Transform* gamePage)
    : BaseGameplayController(gamePage) {
    _animal = std::make_unique<treatment::GippoController>();
    _animal->Init(gamePage);

    _firstTable = engine::Require(gamePage, "Table_First");
    _secondTable = engine::Require(gamePage, "Table_Second");
    _thirdTable = engine::Require(gamePage, "Table_Third");
    _detailTooth = engine::Require(gamePage, "DetailTooth");
    Transform* toothBackground =
        engine::Require(_detailTooth->transform(), "ToothBackground")->transform();
    _targetForInjection = engine::Require(toothBackground, "InjectTarget/InjectionTarget");
    _lineForCut = engine::Require(toothBackground, "CutLine");
    _puse = engine::Require(toothBackground, "Pus");
    _abscess = engine::Require(toothBackground, "Abscess");
    _xRay = engine::Require(gamePage, "Xray");
    _xRayCollider = engine::Require<engine::Collider2D>(_xRay.get());
    _xRayScreen = engine::Require(gamePage, "XrayScreen");
    _xRayScreenCollider = engine::Require<engine::Collider2D>(_xRayScreen.get());
    _screenDrag = engine::Require<tools::DragHandler>(_xRayScreen.get());
    _xRayCharacter = engine::Require(gamePage, "XrayCharacter");
    // The swelling sits under the sad head of the small character, not under the large one, and
    // stays visible until FadeOutScreenEnd.
    _flux = engine::Require(_headSad->transform(), "Flux");

    Transform* first = _firstTable->transform();
    Transform* second = _secondTable->transform();
    Transform* third = _thirdTable->transform();
    _brush = engine::Require(first, "Toothbrush_Gippo");
    _toothbrush = engine::Require<tools::BrushComponent>(
        engine::Require(first, "Toothbrush_Gippo/ToothbrashPointer"));
    _brushDrag = engine::Require<tools::DragHandler>(_brush.get());
    GameObject* lamp = engine::Require(first, "Ultraviolettool");
    _ultravioletComponent = engine::Require<tools::UltravioletComponent>(
        engine::Require(lamp->transform(), "UltravioletPoint"));
    _lampDrag = engine::Require<tools::DragHandler>(lamp);
    GameObject* stone = engine::Require(first, "StoneTool");
    _stoneComponent = engine::Require<tools::StoneCleanerComponent>(
        engine::Require(stone->transform(), "StonePointer"));
    _stoneDrag = engine::Require<tools::DragHandler>(stone);
    GameObject* syringe = engine::Require(second, "Syringe");
    _syringe = engine::Require<tools::SyringeComponent>(
        engine::Require(syringe->transform(), "SyringePointer"));
    _syringeDrag = engine::Require<tools::DragHandler>(syringe);
    GameObject* knife = engine::Require(second, "Knife");
    _knife =
        engine::Require<tools::KnifeComponent>(engine::Require(knife->transform(), "KnifePointer"));
    _knifeDrag = engine::Require<tools::DragHandler>(knife);
    _spray = engine::Require(third, "Spray");
    _sprayComponent = engine::Require<tools::SprayComponent>(
        engine::Require(_spray->transform(), "SprayPointer"));
    _sprayDrag = engine::Require<tools::DragHandler>(_spray.get());
    // Both vectors are filled in the same pass, so the same index means the same swab in each. An
    // empty basket would leave both empty, and the loops over them would do nothing.
    for (Transform* swab : engine::Require(third, "TamponBasket")->transform()->children()) {
        _tamponComponent.emplace_back(engine::Require<tools::TamponComponent>(swab->gameObject()));
        _tamponDrags.emplace_back(engine::Require<tools::DragHandler>(swab->gameObject()));
    }
    Transform* large = _largeCharacter->transform();
    for (const char* path : {"Head/Ears", "Head/Brows", "Head/Eyes", "Body"})
        _animators.emplace_back(engine::Require<engine::Animator>(engine::Require(large, path)));

    _targetForInjection->SetActive(false);
    _lineForCut->SetActive(false);
    _puse->SetActive(false);
    // This has to start inactive: FadeInScreen reads the flag to decide whether it is opening the
    // close-up or leaving it.
    _detailTooth->SetActive(false);
    // The machine's collider stays off until SetXRayGamePosition has brought the machine into
    // place.
    _xRayCollider->SetEnabled(false);
    _xRayCharacter->SetActive(false);
    // The objects that slide in later are parked here, so the first tick of each Show motion
    // begins from its start position.
    SetObjectsToStartPositions({_firstTable.get(), _secondTable.get(), _thirdTable.get(),
                                _bin.get(), _xRay.get(), _xRayScreen.get()});
}

GippoGameplayController::~GippoGameplayController() = default;

// --- tools ---

void GippoGameplayController::SetToolUsage(std::string_view toolPhase) {
    auto highlight = [](std::vector<int> indices) {
        // Without a C_OutSides instance the highlight is left out and the tool still becomes
        // usable.
        if (ui::C_OutSides* outSides = ui::C_OutSides::instance()) outSides->f_Show(indices);
    };
    // The name has to match one of these strings exactly; any other, the empty one included,
    // changes nothing. Flags are only raised here, never lowered, so moving on to the next tool
    // does not by itself disable the one before.
    if (toolPhase == "Toothbrush_Gippo") {
        ui::C_Audio::f_SetPeriod(12, 0.61f);
        if (auto* c = _toothbrush.get()) c->IsUsable = true;
        highlight({1, 4, 7});
    } else if (toolPhase == "Ultraviolettool") {
        ui::C_Audio::f_SetPeriod(39, 1.0f);
        if (auto* c = _ultravioletComponent.get()) c->IsUsable = true;
        highlight({0, 3, 9});
    } else if (toolPhase == "StoneTool") {
        ui::C_Audio::f_SetPeriod(16, 0.34f);
        if (auto* c = _stoneComponent.get()) c->IsUsable = true;
        highlight({2, 8, 10});
    } else if (toolPhase == "Syringe") {
        ui::C_Audio::f_SetPeriod(12, 0.61f);
        if (auto* c = _syringe.get()) c->IsUsable = true;
    } else if (toolPhase == "Knife") {
        // No period is set for the knife, so this branch leaves whatever an earlier step has set.
        if (auto* c = _knife.get()) c->IsUsable = true;
    } else if (toolPhase == "Tampon") {
        ui::C_Audio::f_SetPeriod(38, 0.3f);
        // Every swab is a tool of its own, so the flag is raised on all of them at once; an empty
        // reference is skipped.
        for (auto& swab : _tamponComponent)
            if (auto* c = swab.get()) c->IsUsable = true;
    } else if (toolPhase == "Spray") {
        ui::C_Audio::f_SetPeriod(37, 0.5f);
        if (auto* c = _sprayComponent.get()) c->IsUsable = true;
    }
}

// --- opening and the first stage ---

void GippoGameplayController::MakeFirstAction() {
    After<&GippoGameplayController::ShowFirstTableTimerStarter>(0.8f);
}

// Registers the animators before the table starts to move, because StartPlayAnim is called as soon
// as the table has arrived.
void GippoGameplayController::ShowFirstTableTimerStarter(const core::TimerParameters&) {
    // Built afresh from the stored references, leaving out those that are empty, so the animation
    // controller is handed no null pointer.
    std::vector<engine::Animator*> animators;
    for (auto& a : _animators)
        if (a) animators.push_back(a.get());
    _animController->AddAnimators(animators);
    ui::C_Audio::f_PlayOneShot(kFirstTableSound);
    Tick<&GippoGameplayController::SetFirstTableToGamePosition>();
    // The bar advances while the table is only starting to rise; for the x-ray machine and the
    // second table it waits for the arrival.
    if (_progress) _progress->SetNextState();
    if (ui::Timer* countdown = core::PersistentSingleton<ui::Timer>::Instance()) countdown->Begin();
}

// Repeats until the mover reports arrival. The Stop at the end matters: without it the next tick
// would find the table in place and start the animations again.
void GippoGameplayController::SetFirstTableToGamePosition(const core::TimerParameters&) {
    _firstTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_firstTable->transform())) return;
    _animController->StartPlayAnim();
    Stop<&GippoGameplayController::SetFirstTableToGamePosition>();
}

// Freezes all three tools of the first table, whichever was used last, so none can be dragged
// during the half second before the table leaves.
void GippoGameplayController::FirstPartPassed() {
    Freeze(_lampDrag.get());
    Freeze(_brushDrag.get());
    Freeze(_stoneDrag.get());
    After<&GippoGameplayController::FirstPartAction>(0.5f);
}

// The table goes down and the x-ray machine comes in at the same time, each under its own handler,
// so neither waits for the other.
void GippoGameplayController::FirstPartAction(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(kPartEndSound);
    Tick<&GippoGameplayController::SetFirstTableToStartPosition>();
    _xRayCharacter->SetActive(true);
    Tick<&GippoGameplayController::SetXRayGamePosition>();
    ui::C_Audio::f_PlayOneShot(kXraySound);
}

void GippoGameplayController::SetFirstTableToStartPosition(const core::TimerParameters&) {
    // Looked at on every tick, so a brush drag still active while the table is leaving is frozen
    // as well.
    if (tools::DragHandler* drag = _brushDrag.get(); drag && drag->isDragActive) Freeze(drag);
    if (!_mover.HideObjectTopToBottom(_firstTable->transform())) return;
    Stop<&GippoGameplayController::SetFirstTableToStartPosition>();
    // Hidden only after the motion has ended; switching it off earlier would make the table vanish
    // halfway down.
    _firstTable->SetActive(false);
}

// --- the second stage: the x-ray ---

void GippoGameplayController::SetXRayGamePosition(const core::TimerParameters&) {
    _xRay->SetActive(true);
    // Everything below runs once, on arrival: the bar moves on, the collider comes on and the
    // handler stops in the same call.
    if (!_mover.ShowObjectTopToBottom(_xRay->transform())) return;
    if (_progress) _progress->SetNextState();
    _xRayCollider->SetEnabled(true);
    Stop<&GippoGameplayController::SetXRayGamePosition>();
}

// Counts clicks and acts on the first alone. A second click makes indexer 2 and returns, so the
// sound is not repeated and the two motions are not started again.
void GippoGameplayController::OnXrayclickedhandler() {
    ++indexer;
    if (indexer != 1) return;
    ui::C_Audio::f_PlayOneShot(kXraySound);
    // The machine moves aside while the screen comes down; the two handlers run side by side.
    Tick<&GippoGameplayController::SetXrayToWaitPosition>();
    Tick<&GippoGameplayController::SetXrayScreenToGamePosition>();
}

void GippoGameplayController::SetXrayToWaitPosition(const core::TimerParameters&) {
    // The arrival handler moves the same transform towards another place, so it must not be
    // running during this motion.
    Stop<&GippoGameplayController::SetXRayGamePosition>();
    Transform* machine = _xRay->transform();
    const Vector3 wait = PositionHolder::GetXrayWaitPosition();
    if (!_mover.SetObjectToPosition(machine, wait)) return;
    Vector3 p = machine->position();
    // The depth is set outright once the mover reports arrival, so the machine ends at the waiting
    // position's z whatever depth it had on the way.
    p.z = wait.z;
    machine->SetPosition(p);
    Stop<&GippoGameplayController::SetXrayToWaitPosition>();
}

void GippoGameplayController::SetXrayScreenToGamePosition(const core::TimerParameters&) {
    _xRayScreen->SetActive(true);
    if (!_mover.ShowObjectTopToBottom(_xRayScreen->transform())) return;
    Stop<&GippoGameplayController::SetXrayScreenToGamePosition>();
}

// The screen loses its collider and its drag handle is both frozen and disabled, so the player
// cannot move it while it is being withdrawn.
void GippoGameplayController::SecondPartPassed() {
    _xRayScreenCollider->SetEnabled(false);
    if (tools::DragHandler* drag = _screenDrag.get()) {
        Freeze(drag);
        drag->SetEnabled(false);
    }
    After<&GippoGameplayController::SecondPartAction>(0.5f);
}

// Machine and screen rise while the fade closes over them. FadeInScreen does not wait for either
// motion; it hides both objects itself once the fade is complete.
void GippoGameplayController::SecondPartAction(const core::TimerParameters&) {
    Tick<&GippoGameplayController::SetXRayStartPosition>();
    Tick<&GippoGameplayController::SetXRayScreenStartPosition>();
    Tick<&GippoGameplayController::FadeInScreen>();
}

// Paired with SetXRayScreenStartPosition: whichever of the two finishes first stops both handlers
// and hides both objects, so the slower one may be cut short.
void GippoGameplayController::SetXRayStartPosition(const core::TimerParameters&) {
    if (!_mover.HideObjectBottomToTop(_xRay->transform())) return;
    Stop<&GippoGameplayController::SetXRayStartPosition>();
    Stop<&GippoGameplayController::SetXRayScreenStartPosition>();
    _xRayScreen->SetActive(false);
    _xRay->SetActive(false);
}

void GippoGameplayController::SetXRayScreenStartPosition(const core::TimerParameters&) {
    // If the stage ends before the screen has fully come down, its arrival handler is still
    // ticking and would pull the same transform the other way.
    Stop<&GippoGameplayController::SetXrayScreenToGamePosition>();
    if (!_mover.HideObjectBottomToTop(_xRayScreen->transform())) return;
    Stop<&GippoGameplayController::SetXRayScreenStartPosition>();
    Stop<&GippoGameplayController::SetXRayStartPosition>();
    _xRayScreen->SetActive(false);
    _xRay->SetActive(false);
}

// The fade that swaps the room for the close-up tooth, and back at the end.
void GippoGameplayController::FadeInScreen(const core::TimerParameters&) {
    if (!ui::EffectController::FadeIn(_fadePanel.get())) return;
    Stop<&GippoGameplayController::FadeInScreen>();
    // On the first use the tooth is inactive, so the close-up opens; on the second, after the
    // third table has gone, it is active and the room comes back. The swap is made at full fade,
    // where the change is covered.
    if (!_detailTooth->activeSelf()) {
        _detailTooth->SetActive(true);
        // Hidden here even if the rising motions have not finished, so nothing of the x-ray stage
        // shows in the close-up.
        _xRayCharacter->SetActive(false);
        _xRay->SetActive(false);
        _xRayScreen->SetActive(false);
        Tick<&GippoGameplayController::FadeOutScreen>();
    } else {
        _detailTooth->SetActive(false);
        // The way out needs a fade-out handler of its own, because what follows is the closing of
        // the mouth and not the second table.
        Tick<&GippoGameplayController::FadeOutScreenEnd>();
    }
}

void GippoGameplayController::FadeOutScreen(const core::TimerParameters&) {
    if (!ui::EffectController::FadeOut(_fadePanel.get())) return;
    Stop<&GippoGameplayController::FadeOutScreen>();
    // Leaves the close-up tooth in view for two seconds before the table starts to rise.
    After<&GippoGameplayController::ShowSecondTable>(2.0f);
}

// --- the third and fourth treatment steps: injection and incision ---

void GippoGameplayController::ShowSecondTable(const core::TimerParameters&) {
    Tick<&GippoGameplayController::SetSecondTableToGamePosition>();
}

// The bar advances and the injection target appears only once the table has arrived, so the spot
// is not offered before the syringe is in place.
void GippoGameplayController::SetSecondTableToGamePosition(const core::TimerParameters&) {
    _secondTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_secondTable->transform())) return;
    if (_progress) _progress->SetNextState();
    Stop<&GippoGameplayController::SetSecondTableToGamePosition>();
    _targetForInjection->SetActive(true);
}

// Needs no timer and moves no table: syringe and knife lie on the same one, so it stays up and
// only the marked spot changes, from the injection target to the cut line.
void GippoGameplayController::ThirdPartPassed() {
    ui::C_Audio::f_PlayOneShot(kPartEndSound);
    _xRayCharacter->SetActive(false);
    _targetForInjection->SetActive(false);
    _lineForCut->SetActive(true);
}

// Hides the cut line before the pus appears, then hands over to PusStep, which ends itself.
void GippoGameplayController::ActivatePus() {
    _lineForCut->SetActive(false);
    _puse->SetActive(true);
    Tick<&GippoGameplayController::PusStep>(kPusPeriod);
    ui::C_Audio::f_PlayOneShot(kPusSound);
}

// One step of the pus growing while the abscess shrinks and fades. The pus decides when it is
// over; the abscess may be gone earlier.
void GippoGameplayController::PusStep(const core::TimerParameters&) {
    const float dt = engine::Time::deltaTime();
    Transform* pus = _puse->transform();
    const Vector3 s = pus->localScale();
    // The target is always 0.1 ahead of the current scale, so growth goes on until the check at
    // the end stops it. With z at 1 and dt 0.02 the step is 0.06 along a diagonal of about 0.141,
    // adding about 0.042 to x and y; a step longer than the diagonal is cut off at 0.1 on each
    // axis.
    pus->SetLocalScale(Vector3::MoveTowards(s, {s.x + 0.1f, s.y + 0.1f, 1}, 3 * dt));
    ClearBin();
    Transform* abscess = _abscess->transform();
    // Tested before shrinking, so the abscess is hidden one call after its width has reached zero
    // or less. With z at 1 and dt 0.02 it loses 0.04 a step: from 0.1 it goes to 0.06, 0.02 and
    // -0.02, and the fourth call hides it.
    if (abscess->localScale().x <= 0) {
        _abscess->SetActive(false);
    } else {
        const Vector3 a = abscess->localScale();
        abscess->SetLocalScale(Vector3::MoveTowards(a, {a.x - 0.1f, a.y, 1}, 2 * dt));
        // The fade is a fixed amount per call and, unlike the scaling, does not depend on dt: from
        // alpha 1, 33 calls leave 0.01.
        if (auto* sprite = _abscess->GetComponent<engine::SpriteRenderer>())
            sprite->SetAlpha(sprite->alpha() - 0.03f);
    }
    // Reaching full width ends the effect and hides whatever is left of the abscess. From x 0.5,
    // at about 0.042 a step, that takes 12 calls.
    if (pus->localScale().x >= 1) {
        _abscess->SetActive(false);
        Stop<&GippoGameplayController::PusStep>();
    }
}

// Both tools of the second table are frozen together, since the table carries them away half a
// second later.
void GippoGameplayController::FourthPartPassed() {
    Freeze(_syringeDrag.get());
    Freeze(_knifeDrag.get());
    After<&GippoGameplayController::FourthPartAction>(0.5f);
}

void GippoGameplayController::FourthPartAction(const core::TimerParameters&) {
    Tick<&GippoGameplayController::SetSecondTableToStartPosition>();
}

void GippoGameplayController::SetSecondTableToStartPosition(const core::TimerParameters&) {
    if (tools::DragHandler* drag = _sprayDrag.get(); drag && drag->isDragActive) Freeze(drag);
    if (!_mover.HideObjectTopToBottom(_secondTable->transform())) return;
    Stop<&GippoGameplayController::SetSecondTableToStartPosition>();
    _secondTable->SetActive(false);
    // The third table starts only after the second is down and hidden, so the two are never moving
    // at once; the bar advances as the rise begins.
    Tick<&GippoGameplayController::SetThirdTableToGamePosition>();
    if (_progress) _progress->SetNextState();
}

// --- the fifth stage: wound care, and the way out ---

void GippoGameplayController::SetThirdTableToGamePosition(const core::TimerParameters&) {
    if (tools::DragHandler* drag = _sprayDrag.get(); drag && !drag->isDragActive) drag->Thaw();
    _thirdTable->SetActive(true);
    if (!_mover.ShowObjectBottomToTop(_thirdTable->transform())) return;
    Stop<&GippoGameplayController::SetThirdTableToGamePosition>();
}

// Each swab has its own drag handle, so they are frozen one by one along with the spray.
void GippoGameplayController::FifthPartPassed() {
    Freeze(_sprayDrag.get());
    for (auto& drag : _tamponDrags) Freeze(drag.get());
    After<&GippoGameplayController::FifthPartAction>(0.5f);
}

void GippoGameplayController::FifthPartAction(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(kPartEndSound);
    Tick<&GippoGameplayController::SetThirdTableToStartPosition>();
    // The last advance of the bar made here; it comes as the table starts to leave, ahead of the
    // fade and the closing mouth.
    if (_progress) _progress->SetNextState();
}

void GippoGameplayController::SetThirdTableToStartPosition(const core::TimerParameters&) {
    if (!_mover.HideObjectTopToBottom(_thirdTable->transform())) return;
    Stop<&GippoGameplayController::SetThirdTableToStartPosition>();
    _thirdTable->SetActive(false);
    // The close-up is still active at this point, which sends FadeInScreen down its second branch,
    // back to the room.
    Tick<&GippoGameplayController::FadeInScreen>();
}

// Once the room is fully visible again the animations stop and the swelling disappears, so the
// healed face is seen for a second before the mouth closes.
void GippoGameplayController::FadeOutScreenEnd(const core::TimerParameters&) {
    if (!ui::EffectController::FadeOut(_fadePanel.get())) return;
    Stop<&GippoGameplayController::FadeOutScreenEnd>();
    _animController->StopPlayAnim();
    SetActive(_flux.get(), false);
    After<&GippoGameplayController::CloseMouthAction>(1.0f);
}

// Gives the base class's CloseMouth the signature a timer handler needs.
void GippoGameplayController::CloseMouthAction(const core::TimerParameters&) {
    CloseMouth();
}

}  // namespace game::levels::hippo
