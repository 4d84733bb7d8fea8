#pragma once
// The lion's stage manager, made by the lion's page on the level root "Game". After the
// common opening four tables rise from below in turn: tweezers and toothbrush; syringe and
// extraction clip (with the injection targets shown); the new teeth (with the gaps' dotted
// places shown); cream tube and polishing machine. The second and third tables move the
// progress bar on when they arrive, after a step change that is still pending.
//
// Parts end through the page: FirstPartPassed .. FourthPartPassed freeze the part's tools at
// once and play the part's exit (0.5 s later; the second 1 s later); the fourth closes the
// mouth (the common closing). A table leaving first stops its drag tool (toothbrush, clip,
// polishing machine). Every motion is a timer handler of this object (ticking on a 0.01 s
// timer, or once after N s), so StopAllTimers ends them.
//
// Scene objects under "Game" (a missing one is engine::MissingObject): "Table_First" with
// "Pincet" and "Toothbrush_Lion/ToothbrashPointer"; "Table_Second" with
// "Syringe/SyringePointer" and "DentClip/CollisionObject"; "Table_Third" whose children each
// have "SetObj"; "Table_Fourth" with "GelBottle/ContactPoint" and
// "PolishingMachine/Rotator"; under "LargeCharacter/Head/Mouth/Open" the groups "Targets",
// "BadTeeth" (each child a polygon collider, its first child a circle collider) and, when
// present, "Dotted" and "CrackPack"; animators on "Head/Ears", "Head/Eyes",
// "Head/Hair/Border", "Head/Hair/Sides", "Head/Hair/Center" and "Body" of "LargeCharacter".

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
class DentClipComponent;
class DragHandler;
class GelTubeComponent;
class PincetComponent;
class PolishingToolComponent;
class SyringeComponent;
class TeethComponent;
}  // namespace game::tools

namespace game::levels::lion {

class LionGameplayController : public treatment::BaseGameplayController {
  public:
    // What this level's code looks up in its scene (registered for its scene's name).
    static treatment::RequiredObjects::List SceneObjects();
    explicit LionGameplayController(engine::Transform* gamePage);
    ~LionGameplayController() override;

    // Sound 5 0.89 s after the mouth has opened; the first table comes at 0.8 s.
    void MakeFirstAction() override;
    // Nothing for the lion.
    void DeactivateListeners() override {}
    // Period sound, usable flags and highlights of the step's tool.
    void SetToolUsage(std::string_view toolPhase) override;

    // The ends of the four parts, from the page (the argument is not used).
    void FirstPartPassed(bool = false);
    void SecondPartPassed(bool = false);
    void ThirdPartPassed(bool = false);
    void FourthPartPassed(bool = false);

    // --- read by the level's checks ---
    engine::GameObject* firstTable() const { return _firstTable.get(); }
    engine::GameObject* secondTable() const { return _secondTable.get(); }
    engine::GameObject* thirdTable() const { return _thirdTable.get(); }
    engine::GameObject* fourthTable() const { return _fourthTable.get(); }
    tools::DentClipComponent* dentClip() const { return _dentClipComponent.get(); }
    const std::vector<engine::Ref<tools::TeethComponent>>& newTeeth() const {
        return _teethComponent;
    }

  private:
    void ShowFirstTableTimerStarter(const core::TimerParameters&);
    void SetFirstTableToGamePosition(const core::TimerParameters&);
    void FirstPartAction(const core::TimerParameters&);
    void SetFirstTableToStartPosition(const core::TimerParameters&);
    void SetSecondTableToGamePosition(const core::TimerParameters&);
    void SecondPartAction(const core::TimerParameters&);
    void SetSecondTableToStartPosition(const core::TimerParameters&);
    void SetThirdTableToGamePosition(const core::TimerParameters&);
    void ThirdPartAction(const core::TimerParameters&);
    void SetThirdTableToStartPosition(const core::TimerParameters&);
    void SetFourthTableToGamePosition(const core::TimerParameters&);
    void FourthPartAction(const core::TimerParameters&);
    void SetFourthTableToStartPosition(const core::TimerParameters&);
    void CloseMouthAction(const core::TimerParameters&);

    // Switches table on, moves it one step up; true once it has arrived.
    bool SlideIn(engine::GameObject* table);
    // Stops drag, moves table one step down; true (and the table off) once it is home.
    bool SlideOut(engine::GameObject* table, tools::DragHandler* drag);
    void EnableBadTeeth(bool on);

    engine::Ref<engine::GameObject> _firstTable;
    engine::Ref<engine::GameObject> _secondTable;
    engine::Ref<engine::GameObject> _thirdTable;
    engine::Ref<engine::GameObject> _fourthTable;
    engine::Ref<tools::PincetComponent> _pincet;
    engine::Ref<engine::GameObject> _brash;
    engine::Ref<tools::BrushComponent> _toothbrush;
    engine::Ref<tools::SyringeComponent> _syringe;
    engine::Ref<engine::GameObject> _dentClip;
    engine::Ref<tools::DentClipComponent> _dentClipComponent;
    std::vector<engine::Ref<tools::TeethComponent>> _teethComponent;
    engine::Ref<tools::GelTubeComponent> _gel;
    engine::Ref<engine::GameObject> _polishingMachine;
    engine::Ref<tools::PolishingToolComponent> _polisher;
    engine::Ref<engine::GameObject> _targets;
    engine::Ref<engine::GameObject> _dots;
    engine::Ref<engine::GameObject> _crack;
    std::vector<engine::Ref<engine::Collider2D>> _badTeethPolygon;
    std::vector<engine::Ref<engine::Collider2D>> _badTeethCircle;
    // The drag handles the part ends freeze.
    engine::Ref<tools::DragHandler> _brushDrag;
    engine::Ref<tools::DragHandler> _pincetDrag;
    engine::Ref<tools::DragHandler> _syringeDrag;
    engine::Ref<tools::DragHandler> _dentClipDrag;
    engine::Ref<tools::DragHandler> _gelDrag;
    engine::Ref<tools::DragHandler> _polishingDrag;
    std::vector<engine::Ref<engine::Animator>> _animators;
};

}  // namespace game::levels::lion
