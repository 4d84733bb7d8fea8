#pragma once
// What every level's gameplay manager shares: the phase list and its index, and the
// reporting entry point. The animal's manager fills _gamePhases and takes _progress in its
// Init (setting IsInited), and counts each report in OnPlayerProgress:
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
    // The animal's counting of one report.
    virtual void OnPlayerProgress(TypeOfDisease type) = 0;
    // The next phase; past the last one the index stays on the last phase (trace "phase",
    // with "last" when the treatment is over).
    void SetNextGamePhase();

    bool _isInited = false;
    int _currentGamePhase = 0;
    IPlayerProgressManager* _progress = nullptr;
    std::vector<GamePhases> _gamePhases;
};

}  // namespace game::treatment
