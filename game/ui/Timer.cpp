#include "game/ui/Timer.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/services/ParentSettings.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(Timer);

void Timer::Read(const engine::Settings& s) {
    s.Get("TimerPanel", _panelPath);
    s.Get("timeText", _textPath);
}

void Timer::Awake() {
    int scene = gameObject()->scene();
    _ownScene = scene == engine::World::kKeptAlive ? world().activeScene().handle : scene;
    world().sceneLoaded.Add<&Timer::SceneLoadedHandler>(this);
    if (!_panelPath.empty()) TimerPanel = ObjectPath::Require(this, _panelPath);
    if (!_textPath.empty()) {
        timeText = ObjectPath::Require(this, _textPath)->GetComponent<engine::Text>();
        if (!timeText) throw engine::MissingObject(engine::Str("no text on ", _textPath));
    }
}

void Timer::Start() {
    // A countdown begun before its first frame (made on demand by a level) keeps running.
    if (_begun) return;
    remainingDuration = START_DURATION;
    if (TimerPanel) TimerPanel->SetActive(false);
}

void Timer::OnDestroy() {
    world().sceneLoaded.Remove<&Timer::SceneLoadedHandler>(this);
}

bool Timer::BelongsToActiveScene() const {
    return _ownScene == world().activeScene().handle;
}

void Timer::Begin() {
    _begun = true;
    _relaxed = services::ParentSettings::RelaxedPlay();
    remainingDuration = START_DURATION;
    StopRoutine(_counting);
    _counting = {};
    if (TimerPanel) {
        TimerPanel->SetActive(false);
        TimerPanel->SetActive(!_relaxed);
    }
    if (_relaxed) return;
    _counting = StartRoutine(Countdown());
}

void Timer::ChangeState() {
    stop = !stop;
}

bool Timer::Counting() const {
    auto* progress = core::Game::Instance().GetManager<treatment::IPlayerProgressManager>();
    return !progress || progress->ToolInReach();
}

engine::Routine Timer::Countdown() {
    constexpr int64_t kSecondUs = 1000000;
    _runningUs = 0;
    for (int64_t tick = 1; remainingDuration >= 0 && !stop; ++tick) {
        if (engine::Text* text = timeText.get()) text->SetText(std::to_string(remainingDuration));
        remainingDuration -= 1;
        // The next second falls due at a whole second of running time, however long the
        // frames are; paused frames never get here, so the game's pause holds it too.
        while (_runningUs < tick * kSecondUs) {
            co_await engine::NextFrame{};
            if (stop) co_return;
            if (Counting()) _runningUs += world().time().deltaUs;
        }
    }
}

void Timer::SceneLoadedHandler(const engine::Scene& /*scene*/, engine::LoadSceneMode /*mode*/) {
    // Kept across a load by the persistent accessor: this countdown belongs to an earlier
    // level, so it stops and goes instead of haunting the next one.
    if (BelongsToActiveScene()) return;
    StopRoutine(_counting);
    world().Destroy(gameObject());
}

}  // namespace game::ui
