/*
 * Runs a level as a chain of timer handlers: a step waits or ticks, and a ticking step stops
 * itself when it is done and schedules the next. The constructor starts the opening, which ends in
 * MakeFirstAction; CloseMouth later starts the closing, which ends in SetChooseMenu. The bin moves
 * beside this chain through two opposite motions, where starting one stops the other. The motions
 * use the scene objects found in the constructor directly, so those objects must exist for as long
 * as a motion can run.
 */
#include "game/treatment/BaseGameplayController.h"
#include "game/treatment/BaseProgressManager.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"
#include "game/core/IPlayerManager.h"
#include "game/core/ITimerManager.h"
#include "game/core/IUIManager.h"
#include "game/core/SceneSingleton.h"
#include "game/tools/DragHandler.h"
#include "game/treatment/BaseAnimalController.h"
#include "game/treatment/BaseAnimationController.h"
#include "game/treatment/BaseProgressManager.h"
#include "game/treatment/EyeController.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"
#include "game/ui/C_OutSides.h"
#include "game/ui/EffectController.h"
#include "game/ui/EndPanel.h"
#include "game/ui/Timer.h"

namespace game::treatment {

namespace {
using Scene = Enumerators::GameScene;
using engine::Vector3;

constexpr float kChairGrowth = 2.0f;  // scale units per second, both ways
constexpr float kChairReturnSpeed = 4.43f;
// A share of the remaining way, not a speed in units, so the table slows down as it nears its
// target.
constexpr float kWorkTableSpeed = 2.0f;  // fraction of the way per second
constexpr Vector3 kLionChairGamePosition{0.12f, -3.5f, 1};

Scene CurrentScene() {
    return core::GameSceneManager::me_currentGameScene;
}
}  // namespace

engine::GameObject* BaseGameplayController::Need(engine::Transform* parent, std::string_view path) {
    // The parent is used unchecked and must not be null; a path that is not found is reported by
    // exception.
    engine::Transform* t = parent->Find(path);
    if (!t) throw engine::MissingObject(parent->gameObject()->path() + "/" + std::string(path));
    return t->gameObject();
}

void BaseGameplayController::Freeze(tools::DragHandler* drag) {
    if (drag) drag->Freeze();
}

void BaseGameplayController::Highlight(std::vector<int> indices) {
    if (ui::C_OutSides* outSides = ui::C_OutSides::instance()) outSides->f_Show(indices);
}

BaseGameplayController::BaseGameplayController(engine::Transform* gamePage) {
    if (!gamePage) throw engine::MissingObject("Game");
    _gamePage = gamePage->gameObject();

    // 1.
    _timer = core::Game::Instance().GetManager<core::ITimerManager>();
    // After, Tick and Stop use _timer without a check, so construction cannot go on without it.
    if (!_timer) throw engine::MissingObject("timer manager");
    _fadePanel =
        engine::Require<engine::Image>(engine::Require(engine::World::Get(), "Canvas/FadePanel"));
    _mainCamera = engine::Require<engine::Camera>(
        engine::Require(engine::World::Get(), engine::Camera::kMainName));
    _background = engine::Require(gamePage, "Background");

    // 2.
    _bin = engine::Require(gamePage, "Bin");
    _binCollider = engine::Require<engine::Collider2D>(_bin.get());
    // The bin takes hits only once it has slid fully in; SetBinToGamePosition switches the
    // collider on.
    _binCollider->SetEnabled(false);
    _binHolderPoint = engine::Require(_bin->transform(), "HolderPoint");

    // 3.
    _chair = engine::Require(gamePage, "Chair");
    // Sits under the chair, so it grows, shrinks and moves with it and needs no motion of its own.
    _smallCharacter = engine::Require(_chair->transform(), "SmallCharacter");
    _smallCharacter->SetActive(true);
    _headSad = engine::Require(_smallCharacter->transform(), "HeadSad");
    _headHappy = engine::Require(_smallCharacter->transform(), "HeadFun");

    // 4.
    _largeCharacter = engine::Require(gamePage, "LargeCharacter");
    // Stays hidden during the opening; OpenMouth swaps it with the small patient.
    _largeCharacter->SetActive(false);
    _victory = engine::Require(gamePage, "Victory");
    _victory->SetActive(false);
    _workTable = engine::Require(gamePage, "WorkTable");

    // 5.
    _progress = core::Game::Instance().GetManager<IPlayerProgressManager>();
    _animController = std::make_unique<BaseAnimationController>();

    // 6.
    After<&BaseGameplayController::MakeFadeOut>(1.0f);
}

BaseGameplayController::~BaseGameplayController() {
    // Every motion is a timer of this object (the level's controller shares its address): a
    // controller that goes, also one whose construction failed part-way, leaves none behind.
    core::Game::StopTimersOf(this);
}

IGamepageFunctionality* BaseGameplayController::CurrentPage() {
    auto* ui = core::Game::Instance().GetManager<core::IUIManager>();
    // The cast gives null for a page that is not a treatment page, so callers check the result
    // before they use it.
    return ui ? dynamic_cast<IGamepageFunctionality*>(ui->GetCurrentPage()) : nullptr;
}

void BaseGameplayController::DeactivateListeners() {
    if (_animal) _animal->DeactivateListeners();
}

void BaseGameplayController::NextStepAfterPending() {
    if (!_progress) return;
    // BaseProgressManager can hold a step change that is still pending and queues this one behind
    // it. Another kind of manager simply steps now.
    if (auto* bar = dynamic_cast<BaseProgressManager*>(_progress))
        bar->SetNextStateAfterPending();
    else
        _progress->SetNextState();
}

void BaseGameplayController::SetPupilTarget(engine::GameObject* obj) {
    if (_animal) {
        if (EyeController* eyes = _animal->eyeController()) eyes->SetPupilsTarget(obj);
    }
    // Null is passed on too, which tells the manager that no tool is in hand.
    if (_progress) _progress->SetTargetObject(obj);
}

// --- opening ---

void BaseGameplayController::MakeFadeOut(const core::TimerParameters&) {
    Tick<&BaseGameplayController::FadeOutAction>();
}

void BaseGameplayController::FadeOutAction(const core::TimerParameters&) {
    // Called on every tick until the fade reports that it is finished; the lines below then run
    // once.
    if (!ui::EffectController::FadeOut(_fadePanel.get())) return;
    Stop<&BaseGameplayController::FadeOutAction>();
    After<&BaseGameplayController::StartZoomInMotion>(2.0f);
}

void BaseGameplayController::StartZoomInMotion(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(3, 0.34f);
    Tick<&BaseGameplayController::ScaleInChair>();
}

void BaseGameplayController::ScaleInChair(const core::TimerParameters&) {
    const bool lion = CurrentScene() == Scene::LION_SCENE;
    float s = 2.0f;
    float v = 4.43f;
    if (lion) {
        s = 1.8f;
        v = 5.08f;
        // Stored in the member, so chairGamePosition() also gives the lion's place from the first
        // tick on.
        _chairGamePosition = kLionChairGamePosition;
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform* chair = _chair->transform();
    chair->SetLocalScale(Vector3::MoveTowards(chair->localScale(), {s, s, s}, kChairGrowth * dt));
    chair->SetLocalPosition(
        Vector3::MoveTowards(chair->localPosition(), _chairGamePosition, v * dt));
    engine::Transform* table = _workTable->transform();
    const Vector3 p = table->localPosition();
    // With a dt of 0.02 s the table covers 4% of the way left. The clamp keeps a long frame from
    // overshooting: from 0.5 s up it lands exactly on the target.
    table->SetLocalPosition(p + (_workTableGamePosition - p) *
                                    engine::Mathf::Clamp01(kWorkTableSpeed * dt));

    // The chair's scale alone decides when the motion ends: above 1.98, or above 1.78 for the
    // lion. Neither the chair's position nor the table's is checked.
    if (chair->localScale().x <= s - 0.02f) return;
    // Closes the last 0.02 of the growth and puts z back to 1, the depth scale that _chairScale
    // also has; the steps above were moving z towards s.
    chair->SetLocalScale({s, s, 1});
    Stop<&BaseGameplayController::ScaleInChair>();
    After<&BaseGameplayController::OpenMouth>(1.0f);
    // The animal's sound starts now with its own delay, within the 1 s before OpenMouth. A scene
    // not listed stays silent.
    switch (CurrentScene()) {
        case Scene::CROCODILE_SCENE:
            ui::C_Audio::f_PlayOneShot(15, 0.3f);
            break;
        case Scene::LION_SCENE:
            ui::C_Audio::f_PlayOneShot(23, 0.55f);
            break;
        case Scene::HIPPO_SCENE:
            ui::C_Audio::f_PlayOneShot(32, 0.8f);
            break;
        case Scene::GORILLA_SCENE:
            ui::C_Audio::f_PlayOneShot(40, 0.55f);
            break;
        default:
            break;
    }
}

void BaseGameplayController::OpenMouth(const core::TimerParameters&) {
    // The close-up patient must be active before MakeFirstAction, so that the animal's first step
    // works on a visible character.
    _largeCharacter->SetActive(true);
    _smallCharacter->SetActive(false);
    MakeFirstAction();
}

// --- closing ---

void BaseGameplayController::CloseMouth(engine::GameObject*) {
    // Undoes the swap made in OpenMouth, so the small patient is back on the chair before it
    // shrinks.
    _smallCharacter->SetActive(true);
    _largeCharacter->SetActive(false);
    After<&BaseGameplayController::StartZoomOutMotion>(2.0f);
    // Runs before the zoom although it is added after it: 0.44 s against 2 s.
    After<&BaseGameplayController::f_Kaif>(0.44f);
}

void BaseGameplayController::f_Kaif(const core::TimerParameters&) {
    switch (CurrentScene()) {
        case Scene::LION_SCENE:
            ui::C_Audio::f_PlayOneShot(27);
            break;
        case Scene::GORILLA_SCENE:
            ui::C_Audio::f_PlayOneShot(41);
            break;
        case Scene::HIPPO_SCENE:
            ui::C_Audio::f_PlayOneShot(33);
            break;
        // Any scene not named above, the crocodile's included, shares this sound.
        default:
            ui::C_Audio::f_PlayOneShot(22);
            break;
    }
}

void BaseGameplayController::StartZoomOutMotion(const core::TimerParameters&) {
    ui::C_Audio::f_PlayOneShot(4, 0.34f);
    Tick<&BaseGameplayController::ScaleOutChair>();
    // The level countdown of this scene halts.
    if (ui::Timer* countdown = core::SceneSingleton<ui::Timer>::instance())
        countdown->ChangeState();
}

void BaseGameplayController::ScaleOutChair(const core::TimerParameters&) {
    const float dt = engine::Time::deltaTime();
    engine::Transform* chair = _chair->transform();
    chair->SetLocalScale(Vector3::MoveTowards(chair->localScale(), _chairScale, kChairGrowth * dt));
    // The target is the origin of the chair's parent, not a stored start position.
    chair->SetLocalPosition(
        Vector3::MoveTowards(chair->localPosition(), Vector3{0, 0, 0}, kChairReturnSpeed * dt));
    engine::Transform* table = _workTable->transform();
    const Vector3 p = table->localPosition();
    table->SetLocalPosition(p + (_workTableStartPosition - p) *
                                    engine::Mathf::Clamp01(kWorkTableSpeed * dt));

    // Just above the target of 0.7, so the end does not depend on the float reaching it exactly.
    // Until then each tick returns here, which keeps the volley and the timers below from starting
    // more than once.
    if (chair->localScale().x > 0.71f) return;
    if (IGamepageFunctionality* page = CurrentPage()) page->PlayVolleyEffect();
    // Counted from this moment: happy head at 1 s, fade from 2 s, balloons at 3 s, second volley
    // at 6 s. SetChooseMenu stops all timers, so whatever is still pending when the fade completes
    // does not run.
    After<&BaseGameplayController::PlayVolley>(6.0f);
    After<&BaseGameplayController::StartBalloonMotion>(3.0f);
    Stop<&BaseGameplayController::ScaleOutChair>();
    After<&BaseGameplayController::SetHappy>(1.0f);
}

void BaseGameplayController::PlayVolley(const core::TimerParameters&) {
    // The page is looked up when the timer fires, not when it is set, because the current page may
    // have changed by then.
    if (IGamepageFunctionality* page = CurrentPage()) page->PlayVolleyEffect();
}

void BaseGameplayController::StartBalloonMotion(const core::TimerParameters&) {
    if (IGamepageFunctionality* page = CurrentPage()) page->StartBalloonEffect();
}

void BaseGameplayController::SetHappy(const core::TimerParameters&) {
    // The healing is recorded before the fade, so it is already done when the end panel opens.
    // Without a player manager only the heads change.
    if (auto* player = core::Game::Instance().GetManager<core::IPlayerManager>())
        player->HealAnimal();
    _headHappy->SetActive(true);
    _headSad->SetActive(false);
    After<&BaseGameplayController::MakeFade>(1.0f);
}

void BaseGameplayController::MakeFade(const core::TimerParameters&) {
    Tick<&BaseGameplayController::FadeAction>();
}

void BaseGameplayController::FadeAction(const core::TimerParameters&) {
    if (!ui::EffectController::FadeIn(_fadePanel.get())) return;
    Stop<&BaseGameplayController::FadeAction>();
    SetChooseMenu();
}

void BaseGameplayController::SetChooseMenu() {
    DeactivateListeners();
    // Reached from FadeAction, so this is called inside a running timer handler. It also ends the
    // timers of other objects.
    _timer->StopAllTimers();
    // Set last, so the panel opens after the eyes have let go and the level's motions have ended.
    if (ui::EndPanel* panel = core::SceneSingleton<ui::EndPanel>::instance()) panel->isShow = true;
}

// --- bin ---

void BaseGameplayController::ToolToTreshEventHandler(int) {
    // The opposite motion must stop first, or both would tick and pull the bin in two directions.
    Stop<&BaseGameplayController::SetBinToStartPosition>();
    Tick<&BaseGameplayController::SetBinToGamePosition>();
}

void BaseGameplayController::ToolIsTreshedEventHandler(int) {
    Stop<&BaseGameplayController::SetBinToGamePosition>();
    Tick<&BaseGameplayController::SetBinToStartPosition>();
}

void BaseGameplayController::SetBinToGamePosition(const core::TimerParameters&) {
    // Sound 29 belongs to the moment the bin appears. Later ticks find it active and skip this,
    // and so does a bin called back while it is still sliding out.
    if (!_bin->activeSelf()) {
        _bin->SetActive(true);
        ui::C_Audio::f_PlayOneShot(29, 0.0f);
    }
    if (!_mover.ShowObjectLeftToRight(_bin->transform())) return;
    Stop<&BaseGameplayController::SetBinToGamePosition>();
    // Switched on after the slide, so nothing can hit the bin on its way in.
    _binCollider->SetEnabled(true);
}

void BaseGameplayController::SetBinToStartPosition(const core::TimerParameters&) {
    // The collider is on only after a full slide in, so it marks a bin that had arrived. Its first
    // tick out plays sound 30; a bin turned back halfway leaves without it.
    if (_binCollider->enabled()) {
        _binCollider->SetEnabled(false);
        ui::C_Audio::f_PlayOneShot(30, 0.0f);
    }
    if (!_mover.HideObjectRightToLeft(_bin->transform())) return;
    Stop<&BaseGameplayController::SetBinToStartPosition>();
    // Off only once it is out of view; this also lets the next SetBinToGamePosition play its sound
    // again.
    _bin->SetActive(false);
}

void BaseGameplayController::ClearBin() {
    // Goes two levels down: the bin's children are the places and stay active, while the objects
    // lying in them are switched off but neither moved nor destroyed.
    for (engine::Transform* slot : _bin->transform()->children())
        for (engine::Transform* item : slot->children()) item->gameObject()->SetActive(false);
}

void BaseGameplayController::SetObjectsToStartPositions(
    const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* go : objects) {
        // Null entries are allowed and skipped.
        if (!go) continue;
        // The position is found by the object's name, so renaming an object in the scene also
        // needs a change in PositionHolder. It is a local position and holds for the object's
        // current parent.
        go->transform()->SetLocalPosition(PositionHolder::GetGameObjectPositions(go->name(), true));
        go->SetActive(false);
    }
}

}  // namespace game::treatment
