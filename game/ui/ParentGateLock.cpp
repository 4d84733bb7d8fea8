#include "game/ui/ParentGateLock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace game::ui {

namespace {
using engine::PlayerPrefs;
}  // namespace

double ParentGateLock::Now() {
    engine::World* world = engine::World::Current();
    if (!world) return 0.0;
    const int64_t us = world->Service<engine::Clock>().wallUs() - engine::Clock::kStartDateUs;
    return static_cast<double>(us) / 1e6;
}

double ParentGateLock::Until() {
    return PlayerPrefs::GetInt(UNTIL_KEY, 0) + PlayerPrefs::GetInt(UNTIL_MS_KEY, 0) / 1000.0;
}

void ParentGateLock::StoreUntil(double until) {
    // Whole seconds and the milliseconds above them (0 to 999, also before the start date).
    const long long ms = std::llround(until * 1000.0);
    const long long whole = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    PlayerPrefs::SetInt(UNTIL_KEY, static_cast<int>(whole));
    PlayerPrefs::SetInt(UNTIL_MS_KEY, static_cast<int>(ms - whole * 1000));
    PlayerPrefs::Save();
}

double ParentGateLock::Left() {
    if (!PlayerPrefs::HasKey(UNTIL_KEY)) return 0;
    const double now = Now();
    double left = Until() - now;
    if (left <= 0) {
        // Over: forgotten, so a later run whose clock starts earlier does not take it up.
        PlayerPrefs::DeleteKey(UNTIL_KEY);
        PlayerPrefs::DeleteKey(UNTIL_MS_KEY);
        PlayerPrefs::Save();
        return 0;
    }
    if (left > REST_SECONDS + 0.01) {
        // The clock went back: the rest ends 60 s from now, not hours later.
        StoreUntil(now + REST_SECONDS);
        left = Until() - now;
    }
    return left;
}

int ParentGateLock::SecondsLeft() {
    // (The stored end is kept to the millisecond.)
    return std::max(0, static_cast<int>(std::ceil(Left() - 0.001)));
}

bool ParentGateLock::IsLocked() {
    return Left() > 0;
}

bool ParentGateLock::WrongAnswer() {
    const int wrong = PlayerPrefs::GetInt(WRONG_KEY, 0) + 1;
    if (wrong < WRONG_ANSWERS) {
        PlayerPrefs::SetInt(WRONG_KEY, wrong);
        PlayerPrefs::Save();
        return false;
    }
    // The rest begins; the count starts again once it is over.
    PlayerPrefs::SetInt(WRONG_KEY, 0);
    StoreUntil(Now() + REST_SECONDS);
    return true;
}

void ParentGateLock::RightAnswer() {
    if (PlayerPrefs::GetInt(WRONG_KEY, 0) == 0) return;
    PlayerPrefs::SetInt(WRONG_KEY, 0);
    PlayerPrefs::Save();
}

}  // namespace game::ui
