#pragma once
// The level countdown: one per level scene, started when the level's first tool table comes
// in, halted at the closing zoom-out and read by the level's end panel. It counts whole
// seconds from 200 and shows them in timeText; after 0 it stops at -1.
//
// It counts only the time the child can act: while the level's step tool is in reach
// (IPlayerProgressManager::ToolInReach: handed over, its work not done, and the tool can be
// taken or worked in this frame) and the game runs. A 200 s countdown that also ran through
// the opening, the table changes between parts, the tools' own actions (a spoon pressing its
// filling in, a pulled tooth flying into the bin, a tool gliding home) and the closing made
// three stars (120 s left) out of reach even for the quickest child; it now holds there, and
// the display holds with it. A tool lying ready on its table counts, and so does a finished
// step's tool the child still holds (the level waits for it to be let go): a child who idles
// loses time. Without a progress manager (no level around it) it counts all the time.
//
// Its seconds are whole seconds of its own running time, summed in microseconds of frame
// time: a tick that falls late by part of a frame is not added to the next one, so at
// 30, 60, 144 or 240 frames a second it shows 200 minus its running seconds within a frame.
//
// Relaxed play (the grown-ups' switch, read at Begin): the panel stays hidden and nothing
// counts; remainingDuration stays 200.
//
// One countdown per level. The crocodile, hippo and gorilla levels reach it through
// PersistentSingleton<Timer>, which keeps its object across scene loads, while the lion
// level, the zoom-out and the end panel use SceneSingleton<Timer>. A countdown remembers the
// scene it was made in (BelongsToActiveScene): once another scene is active, both accessors
// pass over it, and when the next scene has loaded it destroys its own object. So every
// level starts, stops and reads the countdown of its own scene, whichever accessor it uses.
//
// Scene files: { "type": "Timer", "TimerPanel": "TimerPanel", "timeText": "TimerPanel/Text" }
// (object paths below this object, or from the scene root when they start with "/").

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::ui {

class Timer : public core::SceneSingleton<Timer> {
  public:
    static constexpr int START_DURATION = 200;

    // remainingDuration = 200, the panel switched off and on again, and the counting routine
    // started (a running one is replaced, so the countdown never runs twice as fast).
    // Does not clear `stop`.
    void Begin();
    // Toggles `stop`. A halted countdown ends and does not resume when `stop` is cleared.
    void ChangeState();
    // Begin found relaxed play on.
    bool relaxed() const { return _relaxed; }
    // Seconds the countdown has counted since Begin (its running time).
    double runningSeconds() const { return static_cast<double>(_runningUs) / 1e6; }

    engine::Ref<engine::GameObject> TimerPanel;
    engine::Ref<engine::Text> timeText;
    int remainingDuration = START_DURATION;
    bool stop = false;

    // True while the scene this countdown was made in is the active scene.
    bool BelongsToActiveScene() const;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Countdown();
    // This frame counts: the level's step tool is in play (or there is no level around).
    bool Counting() const;
    void SceneLoadedHandler(const engine::Scene& scene, engine::LoadSceneMode mode);

    std::string _panelPath, _textPath;
    engine::RoutineHandle _counting;
    int _ownScene = 0;  // scene handle the countdown belongs to
    bool _begun = false;
    bool _relaxed = false;
    int64_t _runningUs = 0;
};

}  // namespace game::ui
