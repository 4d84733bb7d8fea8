/*
 * Holds the animators as references and, on a repeating timer, fires one at random. AddAnimators
 * fills the list and may run before or after StartPlayAnim, since a tick with an empty list does
 * nothing.
 */
#include "game/treatment/BaseAnimationController.h"

#include "engine/media/Animator.h"
#include "game/core/Game.h"
#include "game/core/ITimerManager.h"

namespace game::treatment {

BaseAnimationController::BaseAnimationController()
    : _timer(core::Game::Instance().GetManager<core::ITimerManager>()),
      _random(engine::Random::Shared()) {}

BaseAnimationController::~BaseAnimationController() {
    // The timer's handler is bound to this object's address, so a clock left running would call
    // into a destroyed controller.
    core::Game::StopTimersOf(this);
}

void BaseAnimationController::AddAnimators(const std::vector<engine::Animator*>& list) {
    for (engine::Animator* a : list) animators.emplace_back(a);
}

void BaseAnimationController::StartPlayAnim() {
    if (!_timer) return;
    auto h = core::OnTimerHandler::Of<&BaseAnimationController::StartPlayAnimationsRandomly>(this);
    _timer->StopTimer(h);  // one random animation clock at a time
    _timer->AddTimer(h, {}, PERIOD, true);
}

void BaseAnimationController::StopPlayAnim() {
    if (!_timer) return;
    _timer->StopTimer(
        core::OnTimerHandler::Of<&BaseAnimationController::StartPlayAnimationsRandomly>(this));
}

void BaseAnimationController::StartPlayAnimationsRandomly(const core::TimerParameters&) {
    if (animators.empty()) return;
    // The index goes straight into the vector, so the upper bound must be exclusive: four
    // animators give 0 to 3.
    const int index = _random.Range(0, static_cast<int>(animators.size()));
    if (engine::Animator* a = animators[static_cast<size_t>(index)].get())
        a->SetTrigger("PlayAnim");
}

}  // namespace game::treatment
