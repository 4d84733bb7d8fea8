#pragma once
// The gorilla's stage manager, made by the gorilla's page on the level root "Game". After the
// common opening the first table rises (tweezers and brush); after the first part it goes
// down while the second rises (ultraviolet lamp and stone cleaner); after the second the third
// rises with the twelve brackets; after the third it slides away, is switched off a second
// later wherever it is, and two seconds after that the mouth closes (the common closing).
// Tables arriving for the second and third parts move the progress bar on, once any step
// change still pending has happened. No table sound plays on the part changes.
//
// Every motion is a timer handler of this object (ticking on a 0.01 s timer, or once after
// N s), so StopAllTimers ends them.
//
// Scene objects under "Game" (a missing one is engine::MissingObject): "Table_First" with
// "Pincet" and "Toothbrush_Gorilla/ToothbrashPointer"; "Table_Second" with
// "Ultraviolettool/UltravioletPoint" and "StoneTool/StonePointer"; "Table_Third" whose
// children are the brackets; under "LargeCharacter/Head/Mouth/Open/Teeth", "Up" and "Down"
// whose children 6 to 11 are the bracket holders (box colliders, taken in the order up 6,
// down 6, up 7, down 7, ... and switched off until the brackets' step); the animators of
// "Head/Ears", "Head/Brows", "Head/Eyes", "Head/Hair/Border", "Head/Hair/Bow",
// "Head/Hair/Center" and "Body" under "LargeCharacter".

#include <memory>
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
class BrecketComponent;
class BrecketsController;
class BrushComponent;
class DragHandler;
class PincetComponent;
class StoneCleanerComponent;
class UltravioletComponent;
}  // namespace game::tools

namespace game::levels::gorilla {

class GorillaGameplayController : public treatment::BaseGameplayController {
  public:
    // What this level's code looks up in its scene (registered for its scene's name).
    static treatment::RequiredObjects::List SceneObjects();
    explicit GorillaGameplayController(engine::Transform* gamePage);
    ~GorillaGameplayController() override;

    // The first table comes 0.8 s after the mouth has opened.
    void MakeFirstAction() override;
    // Nothing for the gorilla.
    void DeactivateListeners() override {}
    // Period sound, usable flags and spot highlights of the step's tool.
    void SetToolUsage(std::string_view toolPhase) override;
    // Tooth num of the top (side) or bottom row now carries a bracket.
    void SetBrecket(int num, bool side);

    // The ends of the three parts, from the page.
    void FirstPartPassed();
    void SecondPartPassed();
    void ThirdPartPassed();

    // --- read by the level's checks ---
    engine::GameObject* firstTable() const { return _firstTable.get(); }
    engine::GameObject* secondTable() const { return _secondTable.get(); }
    engine::GameObject* thirdTable() const { return _thirdTable.get(); }
    tools::BrecketsController* brecketsController() const { return _brecketsController.get(); }
    const std::vector<engine::Ref<tools::BrecketComponent>>& breckets() const {
        return _breketsComponent;
    }
    const std::vector<engine::Ref<engine::Collider2D>>& brecketHolders() const {
        return _brecketHolderColliders;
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
    void StopThirdTable(const core::TimerParameters&);
    void CloseMouthAction(const core::TimerParameters&);

    engine::Ref<engine::GameObject> _firstTable;
    engine::Ref<engine::GameObject> _secondTable;
    engine::Ref<engine::GameObject> _thirdTable;
    engine::Ref<tools::PincetComponent> _pincet;
    engine::Ref<engine::GameObject> _brush;
    engine::Ref<tools::BrushComponent> _toothbrush;
    engine::Ref<engine::GameObject> _ultraviolet;
    engine::Ref<tools::UltravioletComponent> _ultravioletComponent;
    engine::Ref<tools::StoneCleanerComponent> _stoneComponent;
    std::vector<engine::Ref<tools::BrecketComponent>> _breketsComponent;
    std::vector<engine::Ref<engine::Collider2D>> _brecketHolderColliders;
    std::unique_ptr<tools::BrecketsController> _brecketsController;
    // The drag handles the part ends freeze.
    engine::Ref<tools::DragHandler> _pincetDrag;
    engine::Ref<tools::DragHandler> _brushDrag;
    engine::Ref<tools::DragHandler> _ultravioletDrag;
    engine::Ref<tools::DragHandler> _stoneDrag;
    std::vector<engine::Ref<engine::Animator>> _animators;
};

}  // namespace game::levels::gorilla
