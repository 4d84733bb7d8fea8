/*
 * Runs the waiting room as a chain of timers and per-frame steps: fade up, camera glide, one
 * choice, the walk with door and sounds, fade to black, scene load. Init must succeed before Show,
 * which starts the chain and uses the timer manager unchecked. Stages arm the ones after them,
 * while Update moves the camera during the glide and drives the follow. _isLevelChoosed is the
 * shared lock: set from Init until the glide ends, then set again by a choice or by BeginLeaving.
 */
#include "game/ui/ChooseGamePage.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Require.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/media/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/IPlayerManager.h"
#include "game/core/ISceneManager.h"
#include "game/core/ITimerManager.h"
#include "game/treatment/CameraDrag.h"
#include "game/treatment/CameraMotionHelper.h"
#include "game/ui/C_AnimalSelected.h"
#include "game/ui/C_Audio.h"
#include "game/ui/EffectController.h"
#include "game/ui/PanelRate.h"
#include "game/ui/PanelRateGame.h"

namespace game::ui {

GAME_REGISTER_PAGE(ChooseGamePage);

using core::OnTimerHandler;
using Enumerators = treatment::Enumerators;

// One row per animal: the fixed paths and scene, then the references Init fills in. The header
// only declares the type, so the constructor and destructor, which need it complete, are defined
// below it.
struct ChooseGamePage::Animal {
    AnimalTypes type;
    const char* seatedPath;
    const char* walkPath;
    GameScene scene;
    engine::Ref<engine::GameObject> seated;
    engine::Ref<engine::Animator> walk;
};

namespace {

// Must match the rows in the constructor: more rows won't compile, and fewer leave entries with
// null paths that Init would pass to Require.
constexpr int kAnimalCount = 4;

}  // namespace

ChooseGamePage::ChooseGamePage()
    : _animals(new Animal[kAnimalCount]{
          {AnimalTypes::CROCODILE,
           "Characters/Crocodile",
           "Characters/CrocodileWalk",
           GameScene::CROCODILE_SCENE,
           {},
           {}},
          {AnimalTypes::LION,
           "Characters/Lion",
           "Characters/LionWalk",
           GameScene::LION_SCENE,
           {},
           {}},
          {AnimalTypes::GIPPO,
           "Characters/Gippo",
           "Characters/GippoWalk",
           GameScene::HIPPO_SCENE,
           {},
           {}},
          {AnimalTypes::GORILLA,
           "Characters/Gorilla",
           "Characters/GorillaWalk",
           GameScene::GORILLA_SCENE,
           {},
           {}},
      }) {}

// The close button's handler captures this, so it has to go with the page. Each timer handler the
// page arms has its StopTimer line here, and a newly added one needs the same. With no game or
// timer manager left there is nothing to stop.
ChooseGamePage::~ChooseGamePage() {
    if (auto* close = _popupClose.get()) close->onClick.RemoveOwner(this);
    // The page's timers would outlive it when its scene is left before they end.
    core::Game* game = core::Game::Existing();
    auto* timers = game ? game->GetManager<core::ITimerManager>() : nullptr;
    if (!timers) return;
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::MakeFadeOut>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::StartCameraMotion>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::CallCharactor>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::OpenDoor>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::CloseDoor>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::StartFade>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::MakeFadeIn>(this));
    timers->StopTimer(OnTimerHandler::Of<&ChooseGamePage::StartScene>(this));
}

// Repeats the pairs of the animal table's scene column, which is what a choice uses, so a new
// animal must be added to both. An unknown value leads back to the waiting room.
ChooseGamePage::GameScene ChooseGamePage::SceneOf(AnimalTypes type) {
    switch (type) {
        case AnimalTypes::CROCODILE:
            return GameScene::CROCODILE_SCENE;
        case AnimalTypes::LION:
            return GameScene::LION_SCENE;
        case AnimalTypes::GIPPO:
            return GameScene::HIPPO_SCENE;
        case AnimalTypes::GORILLA:
            return GameScene::GORILLA_SCENE;
    }
    return GameScene::_1_CHOOSE_LEVEL;
}

const ChooseGamePage::Animal* ChooseGamePage::AnimalOf(AnimalTypes type) const {
    for (int i = 0; i < kAnimalCount; ++i)
        if (_animals[i].type == type) return &_animals[i];
    return nullptr;
}

void ChooseGamePage::Init() {
    engine::World& world = engine::World::Get();
    engine::GameObject* canvas = world.Find("Canvas");
    if (!canvas) throw engine::MissingObject("no object Canvas");
    _selfPage = engine::Require(canvas, "ChooseLevelMenu");
    _popup = engine::Require(canvas, "PanelWarning");
    // Unlike the objects fetched with Require, the close button may be absent; the popup then
    // simply gets no close handler.
    if (engine::Transform* close = _popup->transform()->Find("ButtonClose")) {
        if (auto* button = close->gameObject()->GetComponent<engine::Button>()) {
            _popupClose = button;
            // Registered with this page as owner, which is how the destructor finds it for
            // removal.
            button->onClick.Add(engine::Handler<>::Fn(this, nullptr, [this] { ClosePopup(); }));
        }
    }
    _room = world.Find("Game/BackgroundHolder/Room");
    if (!_room) throw engine::MissingObject("no object Game/BackgroundHolder/Room");
    engine::GameObject* room = _room.get();
    _door = engine::Require<engine::Animator>(engine::Require(room, "Door"));
    _leftBlockPoint = engine::Require(room, "LeftBlockPoint");
    _rightBlockPoint = engine::Require(room, "RightBlockPoint");
    _doctorWalk = engine::Require<engine::Animator>(engine::Require(room, "Characters/DoctorWalk"));
    for (int i = 0; i < kAnimalCount; ++i) {
        _animals[i].walk =
            engine::Require<engine::Animator>(engine::Require(room, _animals[i].walkPath));
        _animals[i].seated = engine::Require(room, _animals[i].seatedPath);
    }
    _fadePanel = engine::Require<engine::Image>(engine::Require(_selfPage.get(), "FadePanel"));
    engine::Camera* cam = engine::Camera::MainOf(world);
    if (!cam) throw engine::MissingObject("no main camera");
    _camera = cam->gameObject();
    _cameraDrag = engine::Require<treatment::CameraDrag>(_camera.get());
    _motion = engine::Require<treatment::CameraMotionHelper>(_camera.get());
    _timer = core::Game::Instance().GetManager<core::ITimerManager>();
    _scene = core::Game::Instance().GetManager<core::ISceneManager>();
    if (!_timer || !_scene) throw engine::MissingObject("no timer or scene manager");

    // 1. The walks wait off stage (the doctor's for good).
    for (int i = 0; i < kAnimalCount; ++i) _animals[i].walk->gameObject()->SetActive(false);
    _doctorWalk->gameObject()->SetActive(false);
    // 2.-4. No dragging during the intro; the camera starts at the room's far end.
    _cameraDrag->IsDragable = false;
    // Edges at -4 and 12 give -4 + 12 - 0.2 = 7.8. The follow gets the same value, and GlideStep
    // divides by it.
    _maxCamPoint = _leftBlockPoint->transform()->position().x +
                   _rightBlockPoint->transform()->position().x - 0.2f;
    _follow = std::make_unique<treatment::CameraFollow>(_camera->transform(), _maxCamPoint, _timer);
    // 5.
    _isLevelChoosed = true;
    engine::Vector3 p = _camera->transform()->position();
    _camera->transform()->SetPosition({_maxCamPoint, p.y, p.z});
}

void ChooseGamePage::Show() {
    if (_selfPage) _selfPage->SetActive(true);
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::MakeFadeOut>(this), {}, TICK, true);
}

void ChooseGamePage::Hide() {
    if (_follow) _follow->Dispose();
    if (_selfPage) _selfPage->SetActive(false);
}

// Runs every tick until the fade reports its end, then stops its own repeating timer. Without that
// stop, later ticks would keep arming the glide and showing the animals again.
void ChooseGamePage::MakeFadeOut(const core::TimerParameters&) {
    if (!EffectController::FadeOut(_fadePanel.get())) return;
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::StartCameraMotion>(this), {}, GLIDE_DELAY,
                     false);
    _timer->StopTimer(OnTimerHandler::Of<&ChooseGamePage::MakeFadeOut>(this));
    SetAnimlsToQueue();
}

// Does nothing when no object carries the tag or when another scene is current.
void ChooseGamePage::SetAnimlsToQueue() {
    engine::GameObject* holder = engine::World::Get().FindWithTag(C_AnimalSelected::TAG);
    if (!holder || _scene->GetCurrentScene() != GameScene::_1_CHOOSE_LEVEL) return;
    if (auto* selected = holder->GetComponent<C_AnimalSelected>()) selected->f_Show();
}

void ChooseGamePage::StartCameraMotion(const core::TimerParameters&) {
    _isStartMotionActive = true;
}

// _follow exists only once Init has built it, so an earlier Update does nothing.
void ChooseGamePage::Update() {
    if (_follow) _follow->UpdateFollow();
    if (_isStartMotionActive) GlideStep();
}

// Moves the camera by deltaTime * _speed * curve. The share runs from 1 at the start down towards
// 0, so the authored curve is read from its far end; a start at 0 gives share 0 instead of a
// division by zero. With a curve value of 1, a 0.02 s frame moves it 0.02 * 8 = 0.16 units.
void ChooseGamePage::GlideStep() {
    engine::GameObject* cam = _camera.get();
    if (!cam) return;
    engine::Vector3 p = cam->transform()->position();
    float share = _maxCamPoint != 0 ? p.x / _maxCamPoint : 0.0f;
    float curve = _motion ? _motion->Evaluate(share) : 1.0f;
    float step = engine::Time::deltaTime() * _speed * curve;
    // The target lies past the end mark of 0.1, so the mark is crossed rather than approached, and
    // a long frame can carry the camera no further than -2.8.
    p.x = engine::Mathf::MoveTowards(p.x, GLIDE_TARGET_X, step);
    cam->transform()->SetPosition(p);
    // Releases the lock taken in Init; from here on taps and drags count.
    if (p.x <= GLIDE_END_X) {
        _isStartMotionActive = false;
        _isLevelChoosed = false;
        if (_cameraDrag) _cameraDrag->IsDragable = true;
    }
}

// Shares its lock with ButtonClickHandler, so a choice and the way out can't both be taken. A true
// result leaves the lock set, so the caller must go on to leave the room.
bool ChooseGamePage::BeginLeaving() {
    if (_isLevelChoosed) return false;
    _isLevelChoosed = true;
    if (_cameraDrag) _cameraDrag->IsDragable = false;
    return true;
}

// The checks come before the lock is taken, so a failed one leaves the room usable. The choice
// itself goes through a zero-second timer, and the lock is set first so that a second tap before
// it fires is ignored.
void ChooseGamePage::ButtonClickHandler(AnimalTypes type, engine::GameObject* button) {
    if (_isLevelChoosed) return;
    const Animal* animal = AnimalOf(type);
    if (!animal) return;
    std::string_view sceneName = Enumerators::SceneName(animal->scene);
    if (!engine::SceneLoader::SceneExists(sceneName)) {
        engine::Log::Error(engine::Str("This patient can't be treated yet: scene ", sceneName,
                                       " is not part of the game"));
        return;
    }
    _isLevelChoosed = true;
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::CallCharactor>(this),
                     {type, engine::Ref<engine::GameObject>(button)}, 0.0f, false);
}

// The parameters must be exactly what ButtonClickHandler packed: the AnimalTypes at 0 and a Ref to
// the tapped object at 1. any_cast throws on a different type, so change both methods together.
void ChooseGamePage::CallCharactor(const core::TimerParameters& p) {
    auto type = std::any_cast<AnimalTypes>(p.at(0));
    auto button = std::any_cast<engine::Ref<engine::GameObject>>(p.at(1));
    const Animal* animal = AnimalOf(type);
    if (!animal) return;
    if (auto* players = core::Game::Instance().GetManager<core::IPlayerManager>())
        players->ChooseAnimal(type);
    C_Audio::f_PlayOneShot(0);
    if (animal->seated) animal->seated->SetActive(false);
    // Has to come before StartWalk, which arms the door and fade timers; the other way round they
    // would be dropped and the scene never asked for.
    _timer->StopAllTimers();
    StartWalk(animal->walk.get(), button.get());
    _phaseToLoad = animal->scene;
    // The treatment's pictures are made while the animal walks out and the screen fades.
    engine::SpriteReadiness::PrepareNow(Enumerators::SceneName(_phaseToLoad));
}

void ChooseGamePage::StartWalk(engine::Animator* animator, engine::GameObject* button) {
    if (!animator) throw engine::MissingObject("the animal's walk is gone");
    _follow->Follow(animator->transform());
    if (button) button->SetActive(false);
    // Init switched the walk off, so it is switched on before its trigger is set.
    animator->gameObject()->SetActive(true);
    animator->SetTrigger(CHARACTER_ANIMATION_TRIGGER);
    // The three times count from this moment, not from one another: the door opens at 5 s and
    // closes at 7 s, so 2 s apart, and the fade starts 4 s after that.
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::OpenDoor>(this), {}, DOOR_OPEN_TIME,
                     false);
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::CloseDoor>(this), {}, DOOR_CLOSE_TIME,
                     false);
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::StartFade>(this), {}, FADE_TIME, false);
}

void ChooseGamePage::OpenDoor(const core::TimerParameters&) {
    C_Audio::f_PlayOneShot(1);
    if (_door) _door->SetTrigger(DOOR_ACTION_TRIGGER);
}

// Fires the same trigger as OpenDoor, so which way the door moves depends on the trigger's turn;
// the two calls must stay paired and in order.
void ChooseGamePage::CloseDoor(const core::TimerParameters&) {
    C_Audio::f_PlayOneShot(2);
    if (_door) _door->SetTrigger(DOOR_ACTION_TRIGGER);
}

void ChooseGamePage::StartFade(const core::TimerParameters&) {
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::MakeFadeIn>(this), {}, TICK, true);
}

// Repeats each tick until the screen is opaque, then stops itself so that the scene load is armed
// once. The follow ends only here, so the camera keeps tracking the walk while the screen darkens.
void ChooseGamePage::MakeFadeIn(const core::TimerParameters&) {
    if (!EffectController::FadeIn(_fadePanel.get())) return;
    _timer->StopTimer(OnTimerHandler::Of<&ChooseGamePage::MakeFadeIn>(this));
    _timer->AddTimer(OnTimerHandler::Of<&ChooseGamePage::StartScene>(this), {}, START_SCENE_DELAY,
                     false);
    _follow->StopFollow();
}

void ChooseGamePage::StartScene(const core::TimerParameters&) {
    _timer->StopAllTimers();
    _scene->StartLoadingNewScene(_phaseToLoad);
}

void ChooseGamePage::SwitchFollowPossibility() {
    if (_follow) _follow->FollowSwitcher();
}

bool ChooseGamePage::IsFollowing() {
    return _follow && _follow->GetMovableStatus();
}

bool ChooseGamePage::IsScrollingNow() {
    return _follow && _follow->IsScrollingNow();
}

void ChooseGamePage::EnablePopup() {
    engine::GameObject* popup = _popup.get();
    if (!popup) return;
    // One panel at a time: a rating prompt on screen steps aside until the popup closes.
    engine::World& world = engine::World::Get();
    for (PanelRateGame* rating : world.FindObjectsOfType<PanelRateGame>())
        SetAside(rating->gameObject());
    for (PanelRate* rating : world.FindObjectsOfType<PanelRate>()) SetAside(rating->gameObject());
    popup->SetActive(true);
    // A popup opened again within its 0.25 s growth may still have a running tween; killing it
    // keeps two scalings from competing before the growth restarts from zero.
    engine::Tweens::Kill(engine::World::Get(), popup->transform());
    popup->transform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(popup->transform(), 1.0f, POPUP_SECONDS).SetEase(engine::Ease::OutBack);
}

// Only panels that are on get recorded, so ClosePopup won't switch on one that was already off,
// and opening the popup twice doesn't record a panel twice.
void ChooseGamePage::SetAside(engine::GameObject* panel) {
    if (!panel->activeSelf()) return;
    panel->SetActive(false);
    _setAside.emplace_back(panel);
}

void ChooseGamePage::ClosePopup() {
    if (engine::GameObject* popup = _popup.get()) popup->SetActive(false);
    // A panel may have been destroyed while the popup was open, hence the check. Clearing the list
    // afterwards keeps a later close from bringing back old panels.
    for (auto& panel : _setAside)
        if (panel) panel->SetActive(true);
    _setAside.clear();
}

}  // namespace game::ui
