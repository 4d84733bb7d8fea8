#pragma once
// The common behaviour of the four treatment pages (the one page of an animal scene). The
// page is the level's front: tools, managers and buttons talk to it as
// IGamepageFunctionality, and it owns the level's gameplay controller.
//
// Init finds the root "Game", builds its buttons (the back button at BackButtonPath() under
// the root, plus the level's own), makes the controller (CreateController), switches the
// root's "Effect" off and takes the emitters of "Particle", "Particle1" and "Particle2".
// Show, Hide and Update do nothing.
//
// The back button lets the listeners go, sends the end panel to the menu and stops all
// timers. PhaseEnded is the level's: it calls AcceptPhaseEnded, which consumes the ready flag
// a gameplay manager set when a part of the treatment was done.
//
// On the gorilla's page the effect sound is 42 on the immediate channel, and the first burst
// of a volley plays no sound; the other pages play sound 8 on the effect channel.

#include <any>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameButton.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IUIElement.h"
#include "game/core/OnTimerHandler.h"
#include "game/treatment/Enumerators.h"
#include "game/treatment/IGamepageFunctionality.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::ui {
class C_Particle;
}

namespace game::treatment {

class BaseGameplayController;

class BaseGamepage : public core::IUIElement,
                     public IGamepageFunctionality,
                     public core::IButtonHandler {
  public:
    using AnimalTypes = Enumerators::AnimalTypes;

    explicit BaseGamepage(AnimalTypes animal);
    ~BaseGamepage() override;

    // --- IUIElement ---
    // engine::MissingObject when an object the page or its controller needs is absent.
    void Init() override;
    void Update() override {}
    void Show() override {}
    void Hide() override {}

    // --- IButtonHandler ---
    void ExecuteButton(engine::GameObject* button, const std::any& data) override;

    // --- IGamepageFunctionality ---
    void BinControll(bool value) override;
    void SetPupilsTarget(engine::GameObject* obj) override;
    void PlayerProgressUpdated(int /*value*/) override {}
    void SetReadyToChangeState(bool value) override { isReadyToChangeState = value; }
    void SetToolUsage(std::string_view toolPhase) override;
    void PlayEffect(engine::Vector3 animPos) override;
    void PlayLevelFinishedEffect() override;
    void PlayVolleyEffect() override;
    void StartBalloonEffect() override;

    AnimalTypes Animal() const { return _animal; }
    bool IsReadyToChangeState() const { return isReadyToChangeState; }
    BaseGameplayController* controller() const { return _gamePlay.get(); }
    const std::vector<core::GameButton>& buttons() const { return _gameButtons; }

  protected:
    // The animal's controller, made on the root during Init.
    virtual std::unique_ptr<BaseGameplayController> CreateController(engine::Transform* root) = 0;
    // The back button's path under the root.
    virtual std::string_view BackButtonPath() const { return "BackButtonHolder/but_Back"; }
    // The level's further buttons, after the back button.
    virtual void AddButtons() {}
    // The back button's action.
    void OnBackButton(const std::any& data);
    // A tool came home (phaseNum): when a part of the treatment is done (the ready flag),
    // clears the flag, notes the part, asks for a native ad, logs ">>>>>>>>>>PhaseEnded:n"
    // and returns true; otherwise false.
    bool AcceptPhaseEnded(int phaseNum);
    // Ends part phaseNum on the level's controller: parts[n - 1] (a member of the controller,
    // called with args) for n from 2 to the number of parts, the first part for any other
    // number; nothing without a controller.
    template <class Controller, class Part, class... Args>
    static void EndPart(Controller* controller, int phaseNum, std::initializer_list<Part> parts,
                        Args... args) {
        if (!controller || parts.size() == 0) return;
        const bool listed = phaseNum >= 2 && static_cast<size_t>(phaseNum) <= parts.size();
        const size_t part = listed ? static_cast<size_t>(phaseNum) - 1 : 0;
        (controller->*(parts.begin()[part]))(args...);
    }
    // The button on the object at path under the root; engine::MissingObject when absent.
    void AddButton(std::string_view path, core::GameButton::Action action);

    std::unique_ptr<BaseGameplayController> _gamePlay;
    engine::Ref<engine::GameObject> _gamePage;
    std::vector<core::GameButton> _gameButtons;
    bool isReadyToChangeState = false;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<ui::C_Particle> _congratulationParticles;
    engine::Ref<ui::C_Particle> _congratulationParticles1;
    engine::Ref<ui::C_Particle> _congratulationParticles2;

  private:
    // A volley of the second (parameter 1) or third (2) emitter, with sound 8.
    void EffectDeley(const core::TimerParameters& which);
    ui::C_Particle* Particles(engine::Transform* root, const char* name);

    AnimalTypes _animal;
};

}  // namespace game::treatment
