// The autoplay's taps in the menus: play on the main menu, and in the waiting room the
// choice object of each patient (the seated animal that a child taps).

#include "app/AutoplayPlans.h"

namespace app {

namespace {

bool RegisterMenuPlans() {
    AutoplayPlans::AddTap("_0_MAIN_MENU", "ZezizazButton");
    // A child who is asked likes the dentist: five stars when the rating prompt shows.
    AutoplayPlans::AddTap("_1_CHOOSE_LEVEL", "Star5");
    AutoplayPlans::SetAnimalChoice("CROCODILE_SCENE", "CrocodileChoice");
    AutoplayPlans::SetAnimalChoice("LION_SCENE", "LionChoice");
    AutoplayPlans::SetAnimalChoice("HIPPO_SCENE", "GippoChoice");
    AutoplayPlans::SetAnimalChoice("GORILLA_SCENE", "GorillaChoice");
    return true;
}

[[maybe_unused]] const bool registered = RegisterMenuPlans();

}  // namespace

}  // namespace app
