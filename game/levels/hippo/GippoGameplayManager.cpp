#include "game/levels/hippo/GippoGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::hippo {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void GippoGameplayManager::Init() {
    _gamePhases = {Phase::TOOTH_BRUSH, Phase::MAKE_TEETH_WHITE, Phase::CLEANING_STONES,
                   Phase::RENTGEN,     Phase::INJECTION,        Phase::SCALPEL,
                   Phase::COTTON,      Phase::SCAR_CURE};
    _isInited = true;
    core::Game& game = core::Game::Instance();
    _progress = game.GetManager<treatment::IPlayerProgressManager>();
    auto* ui = game.GetManager<core::IUIManager>();
    _gamePage =
        ui ? dynamic_cast<treatment::IGamepageFunctionality*>(ui->GetCurrentPage()) : nullptr;
}

int GippoGameplayManager::PartsPassed() const {
    int n = 0;
    for (bool passed : {_isFirstPartPassed, _isSecondPartPassed, _isThirdPartPassed,
                        _isFourthPartPassed, _isFifthPartPassed})
        n += passed ? 1 : 0;
    return n;
}

void GippoGameplayManager::Advance() {
    SetNextGamePhase();
    if (_progress) _progress->SetNextState();
}

void GippoGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    // One unit of the bar for every counted report; `updated` for the page's no-op notice.
    auto count = [this](int& counter) {
        ++counter;
        if (_progress) _progress->UpdateProgress();
    };
    auto updated = [this] {
        if (_gamePage) _gamePage->PlayerProgressUpdated(1);
    };
    switch (type) {
        case Disease::DIRT:
            count(_cleanTeethCounter);
            if (_cleanTeethCounter == TOOTHBRUSH_STEP_GOAL) {
                Advance();
                updated();
            }
            break;
        case Disease::WHITING:
            count(_cleaningProcedure);
            if (_cleaningProcedure >= SMALL_STEP_GOAL) {
                Advance();
                updated();
            }
            break;
        case Disease::STONES:
            count(_toothStoneCleaned);
            updated();
            if (_toothStoneCleaned >= STONES_GOAL) Advance();
            break;
        case Disease::PHLUS_SCAN:
            // No counter of its own: one scan fills the step's bar.
            if (_progress) _progress->UpdateProgress();
            updated();
            if (!_isRentgenPassed) Advance();
            _isRentgenPassed = true;
            break;
        case Disease::SYRINGE:
            count(_syringe);
            updated();
            if (_syringe >= SYRINGE_GOAL) {
                if (!_isInjectionPassed) Advance();
                _isInjectionPassed = true;
            }
            break;
        case Disease::CUTTING:
            count(_scalpel);
            updated();
            if (_scalpel >= KNIFE_GOAL) {
                if (!_isScalpelPassed) Advance();
                _isScalpelPassed = true;
            }
            break;
        case Disease::TAMPON_ACTION:
            count(_tampon);
            updated();
            if (_tampon >= TAMPON_GOAL) {
                if (!_isCottonPassed) Advance();
                _isCottonPassed = true;
            }
            break;
        case Disease::SCAR:
            count(_scar);
            updated();
            // The last phase: the treatment is over, the bar keeps its step.
            if (_scar >= SCAR_GOAL) {
                if (!_isScarCured) SetNextGamePhase();
                _isScarCured = true;
            }
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

void GippoGameplayManager::Ready() {
    if (_gamePage) _gamePage->SetReadyToChangeState(true);
}

void GippoGameplayManager::CheckFinishingPart() {
    if (!_isFirstPartPassed) {
        if (_cleanTeethCounter >= TOOTHBRUSH_STEP_GOAL && _cleaningProcedure >= SMALL_STEP_GOAL &&
            _toothStoneCleaned >= STONES_GOAL) {
            _isFirstPartPassed = true;
            Ready();
        }
    } else if (!_isSecondPartPassed) {
        if (_isRentgenPassed) {
            _isSecondPartPassed = true;
            Ready();
            if (_gamePage) _gamePage->PhaseEnded(2);
        }
    } else if (!_isThirdPartPassed) {
        if (_isInjectionPassed) {
            _isThirdPartPassed = true;
            Ready();
            if (_gamePage) _gamePage->PhaseEnded(3);
        }
    } else if (!_isFourthPartPassed) {
        if (_isScalpelPassed) {
            _isFourthPartPassed = true;
            Ready();
        }
    } else if (!_isFifthPartPassed) {
        if (_isCottonPassed && _isScarCured) {
            _isFifthPartPassed = true;
            Ready();
        }
    }
}

GAME_REGISTER_MANAGER(GippoGameplayManager);

}  // namespace game::levels::hippo
