#pragma once
// What every level's gameplay manager shares: the phase list and its index, and the
// reporting entry point. The animal's manager starts its phases in its Init (StartPhases:
// the phases, IsInited, the registry's progress manager and the UI manager's current page),
// and counts each report in OnPlayerProgress, mostly through CountReport:
//
//   1. the type's counter rises and _progress->UpdateProgress() moves the bar;
//   2. at the step's goal, once: SetNextGamePhase() and _progress->SetNextState();
//   3. after every report, the level's check whether a part of the treatment is done.
//
// UpdatePlayerProgress records the report (trace "report") and hands it to
// OnPlayerProgress; levels override OnPlayerProgress, never UpdatePlayerProgress.

#include <vector>

#include "game/treatment/IGameplayManager.h"

namespace game::treatment {

class IGamepageFunctionality;
class IPlayerProgressManager;

class BaseGameplayManager : public IGameplayManager {
  public:
    using GamePhases = Enumerators::GamePhases;
    using TypeOfDisease = Enumerators::TypeOfDisease;

    // --- IGameplayManager ---
    // _gamePhases[_currentGamePhase]; the first phase when the index is past the end (and
    // TOOTH_BRUSH while there are no phases).
    GamePhases GetCurrentGameState() const override;
    void UpdatePlayerProgress(TypeOfDisease type) final;

    // --- IManager ---
    bool IsInited() const override { return _isInited; }
    void SetIsInited(bool inited) override { _isInited = inited; }
    void Update() override {}
    void Deactivate() override {}

    int CurrentGamePhaseIndex() const { return _currentGamePhase; }

  protected:
    // When the page hears of a counted report: every time, or once the goal is reached.
    enum class PageNotice { EveryReport, AtGoal };
    // When a counter has reached its goal: the report that makes it exactly the goal, or
    // every report from the goal on.
    enum class GoalReach { Exactly, AtOrAbove };

    // The animal's counting of one report.
    virtual void OnPlayerProgress(TypeOfDisease type) = 0;
    // The phases; the manager is inited and takes the registry's progress manager and the UI
    // manager's current page.
    void StartPhases(std::vector<GamePhases> phases);
    // The next phase; past the last one the index stays on the last phase (trace "phase",
    // with "last" when the treatment is over).
    void SetNextGamePhase();
    // SetNextGamePhase, then the bar's next step.
    void Advance();
    // One counted report: the bar moves by one, the counter rises and the page hears of it
    // as notice says. True when the counter has reached goal as reach says.
    bool CountReport(int& counter, int goal, PageNotice notice,
                     GoalReach reach = GoalReach::Exactly);
    // The page hears of a report (PlayerProgressUpdated(1)).
    void NotifyPage();
    // A part of the treatment is done: the page's ready flag goes up.
    void Ready();

    bool _isInited = false;
    int _currentGamePhase = 0;
    IPlayerProgressManager* _progress = nullptr;
    IGamepageFunctionality* _gamePage = nullptr;
    std::vector<GamePhases> _gamePhases;
};

}  // namespace game::treatment
