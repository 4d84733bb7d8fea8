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

int ParentGateLock::SecondsLeft() {
    if (!PlayerPrefs::HasKey(UNTIL_KEY)) return 0;
    const int until = PlayerPrefs::GetInt(UNTIL_KEY, 0);
    const double now = Now();
    double left = until - now;
    if (left <= 0) {
        // Over: forgotten, so a later run whose clock starts earlier does not take it up.
        PlayerPrefs::DeleteKey(UNTIL_KEY);
        PlayerPrefs::Save();
        return 0;
    }
    // (The stored end is rounded up to a whole second.)
    if (left > REST_SECONDS + 1.0) {
        // The clock went back: the rest ends 60 s from now, not hours later.
        const int cut = static_cast<int>(std::ceil(now + REST_SECONDS));
        PlayerPrefs::SetInt(UNTIL_KEY, cut);
        PlayerPrefs::Save();
        left = cut - now;
    }
    return std::min(static_cast<int>(std::ceil(left)), static_cast<int>(REST_SECONDS));
}

bool ParentGateLock::IsLocked() {
    return SecondsLeft() > 0;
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
    PlayerPrefs::SetInt(UNTIL_KEY, static_cast<int>(std::ceil(Now() + REST_SECONDS)));
    PlayerPrefs::Save();
    return true;
}

void ParentGateLock::RightAnswer() {
    if (PlayerPrefs::GetInt(WRONG_KEY, 0) == 0) return;
    PlayerPrefs::SetInt(WRONG_KEY, 0);
    PlayerPrefs::Save();
}

}  // namespace game::ui
