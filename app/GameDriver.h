#pragma once
// --driver: another program plays the game over JSON lines. One command per line on the
// input, one answer per command on the output; nothing else goes to the output (the log goes
// to standard error). After the first frame the driver prints {"ready":true,"scene":"..."}.
// A malformed line or an unknown command answers {"ok":false,"error":"..."} and the game
// goes on; end of input quits.
//
// Events: {"cmd":"events"} answers the trace events since the last "events". They wait in a
// buffer of kMaxPendingEvents: a session that reads them seldom (or never) loses the oldest,
// and the next answer after a loss, whatever the command, carries "eventsDropped": how many.
//
// Finding and pressing:
//   {"cmd":"find","path":"Canvas/EndPanel/Panel/Button"}  the object's state; for a drawn
//        user-interface element also "screen" (its centre in screen pixels) and "drawnAlpha";
//        for a text element "text", what it says.
//
// The parent gate (before purchases, links that leave the game and the grown-ups' corner)
// is answered as a grown-up would: {"cmd":"find","path":"ParentGate/Panel/Card/Question"}
// gives the three numbers as words in "text" ("seven, two, five"); each digit's key is
// "ParentGate/Panel/Card/Keypad/Key<digit>", pressed with "pointer" down and up at its
// "screen" centre in screen space. "ParentGate/Panel/Card/CloseButton" closes it unanswered.
// The trace tells {"ev":"gate","op":"shown"|"passed"|"failed"|"locked","for":...}; a wrong
// key shows for half a second before the panel closes, and three in a row rest the gate for
// 60 s of wall clock ({"cmd":"clock","move":61} ends the rest).
//   {"cmd":"pointer","action":"down","x":1.5,"y":-2}  down, move or up on the next frame, in
//        scene units; with "space":"screen", in screen pixels (where "find" says a button is).
//
// The outside services and the clocks (app/ServiceCommands.cpp):
//   {"cmd":"closeAd","watched":true}   closes the full-screen ad on screen. watched (default
//        true) first lets frames go by until its countdown is over (a rewarded ad then
//        rewards); false closes it at once, early. Answers {"ok":true,"format":"rewarded",
//        "watched":true}; ok false when no ad shows.
//   {"cmd":"adAutoClose","value":false}  headless ads close by themselves at the end of their
//        countdown (true, the default); false: they wait for "closeAd".
//   {"cmd":"purchase","interactive":true}  the store's purchase dialog then waits for an
//        answer (as in the window); headless it otherwise answers by itself.
//   {"cmd":"purchase","answer":"approve"}  answers the open purchase dialog: approve, cancel
//        or fail; ok false when none is open. Both fields may come in one command.
//   {"cmd":"purchase","owned":"com.zozirar.removeads"}  the player's store account owns the
//        product from now on (bought on another device): buying it again is refused, and
//        the grown-ups' corner's restore brings it back.
//   {"cmd":"push","title":"..","body":"..","data":{"k":"v"},"from":".."}  delivers a push
//        message on the next frame (every field optional).
//   {"cmd":"clock","move":40}  moves the wall clock by that many seconds (either way; without
//        "move" it only reads). Answers {"ok":true,"wall":S,"frameClock":S}: wall-clock
//        seconds since 1970 and the frame clock's seconds. One move is a finite number of at
//        most 1e9 s (about 31 years) either way (ok false otherwise); all moves together
//        stop at 1e10 s either way.
// While a full-screen ad shows, or after {"cmd":"set","what":"foreground","value":false},
// the game is paused: frames go by on the frame clock, game time ("t") holds.

#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class FrameRunner;
class TraceRecorder;

class GameDriver {
  public:
    static constexpr size_t kMaxPendingEvents = 20000;

    using Command = std::function<nlohmann::json(const nlohmann::json& cmd)>;

    // Frames run through `runner`, so whatever else is plugged into it (an input script, the
    // autoplay, pictures) plays along.
    GameDriver(engine::World& world, TraceRecorder& trace, FrameRunner& runner);

    // Adds or replaces a command ("pointer", "set", "screenshot" come from other modules).
    void AddCommand(const std::string& name, Command c) { commands_[name] = std::move(c); }
    // Extra fields of the "state" answer (phase, step, icon, countdown).
    void SetStateHook(std::function<void(nlohmann::json&)> hook) { stateHook_ = std::move(hook); }
    // Extra fields of a "find" answer for one object (alpha, order).
    void SetFindHook(std::function<void(engine::GameObject*, nlohmann::json&)> hook) {
        findHook_ = std::move(hook);
    }

    // Reads commands until end of input or "quit"; returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    // One command line to its answer.
    nlohmann::json HandleLine(const std::string& line);
    bool quitRequested() const { return quit_; }
    // Runs one frame at the run's frame time.
    void StepFrame();

  private:
    nlohmann::json Answer(const std::string& line);
    nlohmann::json Step(const nlohmann::json& c);
    nlohmann::json Until(const nlohmann::json& c);
    nlohmann::json Find(const nlohmann::json& c);
    nlohmann::json FindAll(const nlohmann::json& c);
    nlohmann::json Pointer(const nlohmann::json& c);
    nlohmann::json Set(const nlohmann::json& c);
    nlohmann::json State(const nlohmann::json& c);
    nlohmann::json Events(const nlohmann::json& c);
    nlohmann::json Prefs(const nlohmann::json& c);
    nlohmann::json FrameInfo() const;
    engine::GameObject* Resolve(const std::string& path) const;
    static bool Matches(const nlohmann::json& ev, const std::string& kind,
                        const nlohmann::json& match);

    engine::World& world_;
    FrameRunner& runner_;
    std::map<std::string, Command> commands_;
    std::function<void(nlohmann::json&)> stateHook_;
    std::function<void(engine::GameObject*, nlohmann::json&)> findHook_;
    std::deque<nlohmann::json> pending_;   // since the last "events", the latest only
    size_t dropped_ = 0;                   // lost from pending_ since the last answer told
    std::vector<nlohmann::json> inFrame_;  // during the current frame, for "until"
    bool quit_ = false;
    long lineNo_ = 0;  // lines handled so far, for errors
};

}  // namespace app
