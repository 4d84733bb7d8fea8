#pragma once
// The stage manager of a treatment level, owned by the level's page and made in the page's
// Init with the level root "Game". It finds the scene objects, runs the opening and the
// closing, and slides the bin; each animal's controller derives from it, sets _animal, and
// adds its tables and phase steps (MakeFirstAction, SetToolUsage, DeactivateListeners).
//
// Every motion is a timer handler of this object (one-shot "after N s", or ticking on a
// repeating 0.01 s timer that stops itself), so StopAllTimers ends them all.
//
// Opening: 1 s after construction the fade panel fades out (~0.75 s); 2 s later the chair
// grows to scale 2 and moves to (0.12, -4.5, 1) (lion: 1.8 and (0.12, -3.5, 1)) while the
// work table comes up; 1 s after that the close-up patient replaces the small one and
// MakeFirstAction runs. Sounds: 3 (0.34 s) as the chair rises, the animal's mouth opening
// when it stops.
// Closing (CloseMouth): the small patient comes back; 2 s later the chair shrinks back, the
// level countdown stops and the volleys, happy head and fade follow; when the screen is
// covered the listeners go, all timers stop and the end panel opens.
//
// Scene objects (under "Game" unless a path says otherwise): "Bin" with its box collider and
// "HolderPoint", "Victory", "Background", "Chair/SmallCharacter/HeadSad|HeadFun",
// "LargeCharacter", "WorkTable"; from the scene root "Canvas/FadePanel" (image) and
// "Main Camera" (camera). A missing one is engine::MissingObject and stops construction.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/ITimerManager.h"
#include "game/core/OnTimerHandler.h"
#include "game/treatment/GameObjectMover.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game::tools {
class DragHandler;
}

namespace game::treatment {

class BaseAnimalController;
class IAnimationController;
class IGamepageFunctionality;
class IPlayerProgressManager;

class BaseGameplayController {
  public:
    explicit BaseGameplayController(engine::Transform* gamePage);
    virtual ~BaseGameplayController();
    BaseGameplayController(const BaseGameplayController&) = delete;
    BaseGameplayController& operator=(const BaseGameplayController&) = delete;

    // The animal's first step, once the mouth has opened. Nothing here.
    virtual void MakeFirstAction() {}
    // The level's end and the back button: the eyes stop following.
    virtual void DeactivateListeners();
    // The progress bar's step needs the tool named toolPhase. Nothing here.
    virtual void SetToolUsage(std::string_view /*toolPhase*/) {}

    // The eyes follow obj (null: they stop) and the progress manager learns the tool in hand.
    void SetPupilTarget(engine::GameObject* obj);
    // Bin in (something is on its way to it) / bin out; data is not used.
    void ToolToTreshEventHandler(int data);
    void ToolIsTreshedEventHandler(int data);
    // Switches off everything lying in the bin's places.
    void ClearBin();
    // Each object to its start position, switched off.
    void SetObjectsToStartPositions(const std::vector<engine::GameObject*>& objects);
    // Starts the closing (the animal's last phase is done); obj is not used.
    void CloseMouth(engine::GameObject* obj = nullptr);

    // --- read by the level and its checks ---
    BaseAnimalController* animal() const { return _animal.get(); }
    IAnimationController* animController() const { return _animController.get(); }
    engine::GameObject* bin() const { return _bin.get(); }
    engine::Collider2D* binCollider() const { return _binCollider.get(); }
    engine::GameObject* chair() const { return _chair.get(); }
    engine::GameObject* workTable() const { return _workTable.get(); }
    engine::GameObject* smallCharacter() const { return _smallCharacter.get(); }
    engine::GameObject* largeCharacter() const { return _largeCharacter.get(); }
    engine::GameObject* headSad() const { return _headSad.get(); }
    engine::GameObject* headHappy() const { return _headHappy.get(); }
    engine::Image* fadePanel() const { return _fadePanel.get(); }
    engine::Vector3 chairGamePosition() const { return _chairGamePosition; }

  protected:
    // The motions of this controller and its level's: Method (a timer handler of this object
    // or of the level's controller) once after seconds, ticking every period, or stopped.
    template <auto Method>
    void After(float seconds) {
        _timer->AddTimer(core::OnTimerHandler::Of<Method>(Owner<Method>()), {}, seconds, false);
    }
    template <auto Method>
    void Tick(float period = 0.01f) {
        _timer->AddTimer(core::OnTimerHandler::Of<Method>(Owner<Method>()), {}, period, true);
    }
    template <auto Method>
    void Stop() {
        _timer->StopTimer(core::OnTimerHandler::Of<Method>(Owner<Method>()));
    }

    // The object at path below parent; engine::MissingObject naming the full path when absent.
    static engine::GameObject* Need(engine::Transform* parent, std::string_view path);
    // The component T on go; engine::MissingObject when it has none.
    template <class T>
    static T* NeedComponent(engine::GameObject* go) {
        T* c = go->GetComponent<T>();
        if (!c) throw engine::MissingObject("component on " + go->path());
        return c;
    }
    // The tool can no longer be dragged (a part is over).
    static void Freeze(tools::DragHandler* drag);
    // The highlights at these indices over the animal's teeth.
    static void Highlight(std::vector<int> indices);

    // The level's page, as the current page of the registry's UI manager (null when none).
    static IGamepageFunctionality* CurrentPage();
    // The progress bar's next step, after a step change that is still pending (a table that
    // arrives just after its part's last report must not replace that change).
    void NextStepAfterPending();

    std::unique_ptr<BaseAnimalController> _animal;
    GameObjectMover _mover;
    core::ITimerManager* _timer = nullptr;
    IPlayerProgressManager* _progress = nullptr;
    std::unique_ptr<IAnimationController> _animController;
    engine::Ref<engine::GameObject> _bin;
    engine::Ref<engine::GameObject> _victory;
    engine::Ref<engine::GameObject> _background;
    engine::Ref<engine::GameObject> _chair;
    engine::Ref<engine::GameObject> _smallCharacter;
    engine::Ref<engine::GameObject> _headSad;
    engine::Ref<engine::GameObject> _headHappy;
    engine::Ref<engine::GameObject> _largeCharacter;
    engine::Ref<engine::GameObject> _binHolderPoint;
    engine::Ref<engine::Collider2D> _binCollider;
    engine::Ref<engine::Image> _fadePanel;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _chairScale{0.7f, 0.7f, 1};
    engine::Vector3 _chairGamePosition{0.12f, -4.5f, 1};
    engine::Vector3 _workTableGamePosition{0, -3.85f, 1};
    engine::Vector3 _workTableStartPosition{0, -7, 1};
    engine::Ref<engine::GameObject> _gamePage;
    engine::Ref<engine::GameObject> _workTable;

  private:
    template <class>
    struct MethodOf;
    template <class C, class R, class... A>
    struct MethodOf<R (C::*)(A...)> {
        using Class = C;
    };
    // This object as the class that declares Method.
    template <auto Method>
    auto* Owner() {
        return static_cast<typename MethodOf<decltype(Method)>::Class*>(this);
    }

    // Opening.
    void MakeFadeOut(const core::TimerParameters&);
    void FadeOutAction(const core::TimerParameters&);
    void StartZoomInMotion(const core::TimerParameters&);
    void ScaleInChair(const core::TimerParameters&);
    void OpenMouth(const core::TimerParameters&);
    // Closing.
    void f_Kaif(const core::TimerParameters&);
    void StartZoomOutMotion(const core::TimerParameters&);
    void ScaleOutChair(const core::TimerParameters&);
    void PlayVolley(const core::TimerParameters&);
    void StartBalloonMotion(const core::TimerParameters&);
    void SetHappy(const core::TimerParameters&);
    void MakeFade(const core::TimerParameters&);
    void FadeAction(const core::TimerParameters&);
    void SetChooseMenu();
    // Bin.
    void SetBinToGamePosition(const core::TimerParameters&);
    void SetBinToStartPosition(const core::TimerParameters&);
};

}  // namespace game::treatment
