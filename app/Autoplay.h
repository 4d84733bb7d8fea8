#pragma once
// --autoplay: plays the game as a child would, through the pointer only. It reads what the
// game shows (the trace's progress step and the scene's objects), never calls game code:
//   - in a level it takes the progress step's tool, carries it along a smooth path to each
//     spot that still needs it, works it there as the tool needs (AutoplayPlans), and lets go
//     over the table so the tool glides home;
//   - in the menus and the waiting room it taps what leads to the next animal, never the
//     grown-ups' lock, the site or store links, and it closes the parent gate unanswered
//     when one shows (after the rating's five stars);
//   - on the end panel it waits.
// In a level it plays as a quick, sure child: it reaches for a tool once the tool has lain
// still 0.15 s, rests 0.3 s after each let-go, and its hand moves at the same pace in seconds
// at any frame rate; so it keeps the level's three stars (about 150 s of the countdown left).
// One summary line per animal ("hippo: completed in 75.9 s, 3 stars"); exit 0 when every
// animal whose scene exists is done, exit 1 when nothing has progressed for 60 s of game
// time (naming the step and tool it was stuck on).

#include <deque>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutoplayPlans.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class TraceRecorder;

class Autoplay {
  public:
    static constexpr double kStuckSeconds = 60.0;

    Autoplay(engine::World& world, TraceRecorder& trace, std::ostream& out);

    // Decides this frame's pointer actions; call before each World::Frame. Frames it is not
    // called for are the hand resting (a test's child that idles): they do not count
    // towards being stuck.
    void BeforeFrame();
    // True once every animal is done (exit 0) or play is stuck (exit 1).
    bool finished() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(0); }
    // Animals still to play (by scene name).
    const std::set<std::string>& remaining() const { return remaining_; }

  private:
    struct Waypoint {
        enum Kind { Down, Move, Up } kind;
        engine::Vector2 at;
        bool screen = false;  // at is in screen pixels (a UI element), not scene units
    };
    // What the hand is doing. Waypoints queued in any state but Idle are played one a frame;
    // the last one, a let-go, ends the gesture (back to Idle).
    enum class State {
        Idle,      // nothing in hand: once idleUntil_ has passed, plans the next gesture
        Moving,    // playing a gesture with no spot to work (a tap, a tool going home)
        Working,   // the tool is on spot_: works it as the plan says until it is done
        Dropping,  // the tool's share is done: waits for the bin, then lets go over it
    };

    void OnEvent(const nlohmann::json& e);
    // Ends the run when nothing has progressed for kStuckSeconds; true once ended.
    bool Stuck();
    void PlanGesture();
    void WorkSpot();
    void LetGoOverBin();
    void PlayWaypoint();
    void PlanLevel();
    void PlanTaps();
    // A native ad on screen (the full-screen one, a level's panel) is closed by its button
    // before anything else; true when a tap was planned.
    bool PlanAdClose();
    // The grown-ups' question (the parent gate) is closed unanswered: a child buys nothing
    // and opens no link. True when a tap was planned.
    bool PlanGateClose();
    static constexpr const char* kGateClose = "ParentGate/Panel/Card/CloseButton";
    bool SpotDone(engine::GameObject* spot) const;
    engine::GameObject* NextSpot(const ToolPlan& plan) const;
    void Carry(engine::Vector2 from, engine::Vector2 to);
    // The finger takes the tool through its plan's via object (a bottle that loads it) and
    // rests there a moment; nothing when the plan has none.
    void PassVia();
    void Push(Waypoint::Kind kind, engine::Vector2 at, bool screen = false) {
        queue_.push_back({kind, at, screen});
    }
    // Where a tap lands on an object: a UI element's centre on screen, else its scene spot.
    Waypoint TapPoint(engine::GameObject* go) const;
    // The first tool of that name still in play (null when none).
    engine::GameObject* FindTool(const std::string& tool) const;
    engine::Vector2 ToolPosition(const std::string& tool) const;
    // Where the finger goes to put the tool's working end on the spot.
    engine::Vector2 Aim(engine::GameObject* spot) const;
    // The held tool has done its share (its plan's spentWhen child shows).
    bool ToolSpent() const;
    bool ToolAtRest(const std::string& tool);
    void Finish(int code, const std::string& why);
    double Now() const;
    // The length of a frame, and how many frames a hand's move of that many seconds takes:
    // the hand moves at the same pace at any frame rate.
    double FrameSeconds() const;
    int Frames(double seconds) const;

    engine::World& world_;
    std::ostream& out_;
    std::set<std::string> remaining_;  // animal scenes not yet completed
    std::string scene_;
    std::string icon_;  // the progress step's tool
    int step_ = -1;
    double sceneStart_ = 0;
    double lastProgress_ = 0;
    double lastPlayed_ = -1;  // game time of the last BeforeFrame
    bool endPanel_ = false;
    std::optional<int> exitCode_;

    // The gesture in progress; objects are held by reference, as a level may destroy them.
    State state_ = State::Idle;
    std::deque<Waypoint> queue_;
    ToolPlan plan_;
    engine::Vector2 home_, pen_;
    engine::Ref<engine::GameObject> spot_;
    engine::Ref<engine::GameObject> tool_;  // the tool in hand
    double spotSince_ = 0;
    double idleUntil_ = 0;
    double strokePhase_ = 0;  // radians along the brushing stroke
    std::map<std::string, engine::Vector3> lastToolPos_;
    std::map<std::string, double> toolStillSince_;  // when each tool last moved
};

}  // namespace app
