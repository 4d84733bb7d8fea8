#pragma once
// The crocodile's stage manager, made by the crocodile's page on the level root "Game". After
// the common opening the first table rises (brush, tweezers, probe); after the first part it
// goes down with the bin while the air-and-water panel slides in from the right with the air
// nozzle; once the nozzle is seated the second table rises (drill, filling spoon, laser) to a
// soft humming loop; after the third part the table and the panel leave and the mouth closes
// (the common closing).
//
// Parts end through the page: FirstPartPassed .. ThirdPartPassed freeze the part's tools at
// once and play the part's exit (the first and third 0.5 s later). Every motion is a timer
// handler of this object (ticking on a 0.01 s timer, or once after N s), so StopAllTimers
// ends them.
//
// Scene objects under "Game" (a missing one is engine::MissingObject): "Table_First" with
// "Toothbrush/ToothbrashPointer", "Pincet", "Zond/ZondPointer"; "Table_Second" with
// "Bormachine/BorRotation", "PlombaTool/Spoon/Gel", "LaserTool/LaserPoint";
// "WaterAndAirTool" with "AirToolDragger/AirTool"; "LargeCharacter" with "Head/Brows",
// "Head/Eyes" and "Body" (each with an animator).

#include <string_view>
#include <vector>
#include "game/treatment/RequiredObjects.h"

#include "engine/core/Object.h"
#include "game/treatment/BaseGameplayController.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::tools {
class AirToolComponent;
class AirToolDragComponent;
class BorMachineComponent;
class BrushComponent;
class DragHandler;
class LaserComponent;
class PincetComponent;
class PlombaToolComponent;
class ZondComponent;
}  // namespace game::tools

namespace game::levels::crocodile {

class CrocodileGameplayController : public treatment::BaseGameplayController {
  public:
    // What this level's code looks up in its scene (registered for its scene's name).
    static treatment::RequiredObjects::List SceneObjects();
    explicit CrocodileGameplayController(engine::Transform* gamePage);
    ~CrocodileGameplayController() override;

    // The first table comes 0.8 s after the mouth has opened.
    void MakeFirstAction() override;
    // The eyes and the progress bar's reminder stop (the back button).
    void DeactivateListeners() override;
    // Period sound, usable flag and spot highlights of the step's tool.
    void SetToolUsage(std::string_view toolPhase) override;

    // The ends of the three parts, from the page.
    void FirstPartPassed();
    void SecondPartPassed();
    void ThirdPartPassed();

    // --- read by the level's checks ---
    engine::GameObject* firstTable() const { return _firstTable.get(); }
    engine::GameObject* secondTable() const { return _secondTable.get(); }
    engine::GameObject* waterAndAirTool() const { return _waterAndAirTool.get(); }

  private:
    void ShowFirstTableTimerStarter(const core::TimerParameters&);
    void SetFirstTableToGamePosition(const core::TimerParameters&);
    void FirstPartAction(const core::TimerParameters&);
    void SetFirstTableToStartPosition(const core::TimerParameters&);
    void SetWaterAndAirToolToGamePosition(const core::TimerParameters&);
    void SecondPartAction(const core::TimerParameters&);
    void SetSecondTableToGamePosition(const core::TimerParameters&);
    void ThirdPartAction(const core::TimerParameters&);
    void SetSecondTableToStartPosition(const core::TimerParameters&);
    void SetWaterAndAirToolToStartPosition(const core::TimerParameters&);
    void CloseMouthAction(const core::TimerParameters&);

    engine::Ref<engine::GameObject> _firstTable;
    engine::Ref<engine::GameObject> _secondTable;
    engine::Ref<engine::GameObject> _waterAndAirTool;
    engine::Ref<engine::GameObject> _airTool;
    engine::Ref<tools::AirToolComponent> _airToolComponent;
    engine::Ref<tools::AirToolDragComponent> _airToolDrag;
    engine::Ref<tools::PincetComponent> _pincet;
    engine::Ref<tools::BrushComponent> _toothbrush;
    engine::Ref<engine::GameObject> _zond;
    engine::Ref<tools::ZondComponent> _zondComponent;
    engine::Ref<tools::BorMachineComponent> _bormachine;
    engine::Ref<tools::PlombaToolComponent> _plombaTool;
    engine::Ref<engine::GameObject> _laser;
    engine::Ref<tools::LaserComponent> _laserComponent;
    // The drag handles the part ends freeze.
    engine::Ref<tools::DragHandler> _brushDrag;
    engine::Ref<tools::DragHandler> _pincetDrag;
    engine::Ref<tools::DragHandler> _zondDrag;
    engine::Ref<tools::DragHandler> _bormachineDrag;
    engine::Ref<tools::DragHandler> _plombaDrag;
    engine::Ref<tools::DragHandler> _laserDrag;
    // "Head/Brows", "Head/Eyes" and "Body" under "LargeCharacter".
    std::vector<engine::Ref<engine::Animator>> _animators;
};

}  // namespace game::levels::crocodile
