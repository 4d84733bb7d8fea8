#pragma once
// The hippo's stage manager, made by the hippo's page on the level root "Game". After the
// common opening it brings the first table (brush, lamp, stone cleaner), then the x-ray
// machine and, at its first tap, the screen; after the scan a fade shows the close-up tooth
// and the second table (syringe, scalpel) rises; the scalpel's opened cut lets the pus out;
// the third table (swabs, spray) follows; after the last stage the table leaves, a fade hides
// the tooth and the mouth closes (the common closing).
//
// Stages end through the page: FirstPartPassed .. FifthPartPassed each freeze the stage's
// tools and, 0.5 s later, play the stage's exit. Every motion is a timer handler of this
// object (ticking on a 0.01 s timer, or once after N s), so StopAllTimers ends them.
//
// Scene objects under "Game" (a missing one is engine::MissingObject): "Table_First",
// "Table_Second", "Table_Third", "DetailTooth" with "ToothBackground/InjectTarget/
// InjectionTarget", "ToothBackground/CutLine", "ToothBackground/Pus", "ToothBackground/Abscess",
// "Xray" (box collider), "XrayScreen" (box collider, drag handler), "XrayCharacter", the
// tools "Toothbrush_Gippo/ToothbrashPointer", "Ultraviolettool/UltravioletPoint",
// "StoneTool/StonePointer", "Syringe/SyringePointer", "Knife/KnifePointer",
// "Spray/SprayPointer" and the swabs of "TamponBasket" (each with TamponComponent), and
// "Chair/SmallCharacter/HeadSad/Flux".

#include <string_view>
#include <vector>
#include "game/treatment/RequiredObjects.h"

#include "engine/core/Object.h"
#include "game/treatment/BaseGameplayController.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game::tools {
class BrushComponent;
class DragHandler;
class KnifeComponent;
class SprayComponent;
class StoneCleanerComponent;
class SyringeComponent;
class TamponComponent;
class UltravioletComponent;
}  // namespace game::tools

namespace game::levels::hippo {

class GippoGameplayController : public treatment::BaseGameplayController {
  public:
    // What this level's code looks up in its scene (registered for its scene's name).
    static treatment::RequiredObjects::List SceneObjects();
    explicit GippoGameplayController(engine::Transform* gamePage);
    ~GippoGameplayController() override;

    // The first table comes 0.8 s after the mouth has opened.
    void MakeFirstAction() override;
    // The hippo keeps its listeners to the end.
    void DeactivateListeners() override {}
    // Period sound, usable flag and spot highlights of the step's tool.
    void SetToolUsage(std::string_view toolPhase) override;

    // The ends of the five stages, from the page.
    void FirstPartPassed();
    void SecondPartPassed();
    void ThirdPartPassed();
    void FourthPartPassed();
    void FifthPartPassed();
    // The x-ray machine was tapped (the page's "Xray" button); only the first tap acts.
    void OnXrayclickedhandler();
    // The cut is open: the pus shows and grows while the abscess fades.
    void ActivatePus();

    // --- read by the level's checks ---
    int taps() const { return indexer; }
    engine::GameObject* detailTooth() const { return _detailTooth.get(); }

  private:
    void ShowFirstTableTimerStarter(const core::TimerParameters&);
    void SetFirstTableToGamePosition(const core::TimerParameters&);
    void FirstPartAction(const core::TimerParameters&);
    void SetFirstTableToStartPosition(const core::TimerParameters&);
    void SetXRayGamePosition(const core::TimerParameters&);
    void SetXrayToWaitPosition(const core::TimerParameters&);
    void SetXrayScreenToGamePosition(const core::TimerParameters&);
    void SecondPartAction(const core::TimerParameters&);
    void SetXRayStartPosition(const core::TimerParameters&);
    void SetXRayScreenStartPosition(const core::TimerParameters&);
    void FadeInScreen(const core::TimerParameters&);
    void FadeOutScreen(const core::TimerParameters&);
    void ShowSecondTable(const core::TimerParameters&);
    void SetSecondTableToGamePosition(const core::TimerParameters&);
    void PusStep(const core::TimerParameters&);
    void FourthPartAction(const core::TimerParameters&);
    void SetSecondTableToStartPosition(const core::TimerParameters&);
    void SetThirdTableToGamePosition(const core::TimerParameters&);
    void FifthPartAction(const core::TimerParameters&);
    void SetThirdTableToStartPosition(const core::TimerParameters&);
    void FadeOutScreenEnd(const core::TimerParameters&);
    void CloseMouthAction(const core::TimerParameters&);

    int indexer = 0;
    engine::Ref<engine::GameObject> _firstTable;
    engine::Ref<engine::GameObject> _secondTable;
    engine::Ref<engine::GameObject> _thirdTable;
    engine::Ref<engine::GameObject> _detailTooth;
    engine::Ref<engine::GameObject> _targetForInjection;
    engine::Ref<engine::GameObject> _lineForCut;
    engine::Ref<engine::GameObject> _puse;
    engine::Ref<engine::GameObject> _abscess;
    engine::Ref<engine::GameObject> _xRay;
    engine::Ref<engine::Collider2D> _xRayCollider;
    engine::Ref<engine::GameObject> _xRayScreen;
    engine::Ref<engine::Collider2D> _xRayScreenCollider;
    engine::Ref<engine::GameObject> _xRayCharacter;
    engine::Ref<engine::GameObject> _brush;
    engine::Ref<engine::GameObject> _spray;
    engine::Ref<engine::GameObject> _flux;
    engine::Ref<tools::BrushComponent> _toothbrush;
    engine::Ref<tools::UltravioletComponent> _ultravioletComponent;
    engine::Ref<tools::StoneCleanerComponent> _stoneComponent;
    engine::Ref<tools::SyringeComponent> _syringe;
    engine::Ref<tools::KnifeComponent> _knife;
    engine::Ref<tools::SprayComponent> _sprayComponent;
    std::vector<engine::Ref<tools::TamponComponent>> _tamponComponent;
    // The drag handles the stage ends freeze.
    engine::Ref<tools::DragHandler> _brushDrag;
    engine::Ref<tools::DragHandler> _lampDrag;
    engine::Ref<tools::DragHandler> _stoneDrag;
    engine::Ref<tools::DragHandler> _screenDrag;
    engine::Ref<tools::DragHandler> _syringeDrag;
    engine::Ref<tools::DragHandler> _knifeDrag;
    engine::Ref<tools::DragHandler> _sprayDrag;
    std::vector<engine::Ref<tools::DragHandler>> _tamponDrags;
    // "Ears", "Brows", "Eyes" under "Head", and "Body", under "LargeCharacter".
    std::vector<engine::Ref<engine::Animator>> _animators;
};

}  // namespace game::levels::hippo
