/*
 * Runs the game from JSON commands read one per line, answering each with one JSON line. Run steps
 * a first frame and prints a ready line, then passes each non-blank line through HandleLine to
 * Answer, which finds the handler by name in commands_. Among the handlers here, game time passes
 * only in Step and Until, which run frames through the frame runner; the others read state or set
 * things up for a later frame. A trace listener copies each event into two buffers: pending_,
 * which Events empties, and inFrame_, which Until searches after each frame. Handlers reject bad
 * fields by throwing, and Answer turns that into an "ok": false reply.
 */
#include "app/GameDriver.h"

#include <cfloat>
#include <cmath>
#include <istream>
#include <new>
#include <ostream>

#include "app/FrameRunner.h"
#include "app/ServiceCommands.h"
#include "app/TraceRecorder.h"
#include "engine/core/JsonText.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace app {

using nlohmann::json;

namespace {
json Vec(engine::Vector3 v) {
    return json::array({v.x, v.y, v.z});
}
json Fail(const std::string& why) {
    return json{{"ok", false}, {"error", why}};
}

// Reads an optional non-negative integer field; throws a message for the caller's answer.
long IntField(const json& c, const char* key, long def) {
    if (!c.contains(key)) return def;
    // The type is tested first, so get<long> sees only integers. A value written as 2.0 is refused
    // too, because the parser stores it as a floating-point number.
    if (!c[key].is_number_integer() || c[key].get<long>() < 0)
        throw std::invalid_argument(std::string("\"") + key + "\" must be a whole number >= 0");
    return c[key].get<long>();
}
std::string StrField(const json& c, const char* key) {
    // There is no default here: a missing field and one of the wrong type give the same message.
    // Callers with an optional string test contains first, as Pointer does for "space".
    if (!c.contains(key) || !c[key].is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
    return c[key].get<std::string>();
}
}  // namespace

GameDriver::GameDriver(engine::World& world, TraceRecorder& trace, FrameRunner& runner)
    : world_(world), runner_(runner) {
    // The listener holds a pointer to this driver, as do the command lambdas below, so the driver
    // must stay at its address and alive while the trace can still report events.
    trace.AddListener([this](const json& e) {
        // When the buffer is full the oldest event makes room, so a client that seldom asks for
        // events gets the latest ones, and dropped_ tells it how many are gone.
        if (pending_.size() >= kMaxPendingEvents) {
            pending_.pop_front();
            ++dropped_;
        }
        pending_.push_back(e);
        inFrame_.push_back(e);
    });
    commands_["step"] = [this](const json& c) { return Step(c); };
    commands_["until"] = [this](const json& c) { return Until(c); };
    commands_["find"] = [this](const json& c) { return Find(c); };
    commands_["findAll"] = [this](const json& c) { return FindAll(c); };
    commands_["state"] = [this](const json& c) { return State(c); };
    commands_["events"] = [this](const json& c) { return Events(c); };
    commands_["prefs"] = [this](const json& c) { return Prefs(c); };
    commands_["pointer"] = [this](const json& c) { return Pointer(c); };
    commands_["set"] = [this](const json& c) { return Set(c); };
    commands_["quit"] = [this](const json&) {
        // Only raises the flag: Run still prints this answer and then leaves its loop.
        quit_ = true;
        return json{{"ok", true}};
    };
    ServiceCommands::AddTo(*this, world_);
}

void GameDriver::StepFrame() {
    inFrame_.clear();  // only "until" reads them, right after its frame
    runner_.Step();
}

json GameDriver::FrameInfo() const {
    return json{{"ok", true},
                {"frame", world_.time().frameCount},
                {"t", static_cast<double>(world_.time().timeUs) / 1e6}};
}

json GameDriver::Step(const json& c) {
    long n = IntField(c, "frames", 1);
    // With "frames": 0 nothing runs and the answer just tells the current frame and time.
    for (long i = 0; i < n; ++i) StepFrame();
    return FrameInfo();
}

// Each key in match must be in the event with an equal value; further keys of the event are
// ignored. So {"step": 2} accepts an event with step 2 and an icon, and an empty match accepts any
// event of the kind.
bool GameDriver::Matches(const json& ev, const std::string& kind, const json& match) {
    if (!ev.contains("ev") || ev["ev"] != kind) return false;
    if (!match.is_object()) return true;
    for (auto& [k, v] : match.items())
        if (!ev.contains(k) || ev[k] != v) return false;
    return true;
}

json GameDriver::Until(const json& c) {
    std::string kind = StrField(c, "ev");
    json match = c.contains("match") ? c["match"] : json::object();
    if (!match.is_object()) throw std::invalid_argument("\"match\" must be an object");
    long maxFrames = IntField(c, "maxFrames", 600);
    bool matched = false;
    // Only events raised during this call's frames count, not earlier ones still in pending_. The
    // frame that matches is the last one run, and with "maxFrames": 0 none runs and matched stays
    // false. Matched events also stay in pending_ for a later "events".
    for (long i = 0; i < maxFrames && !matched; ++i) {
        inFrame_.clear();
        StepFrame();
        for (const json& e : inFrame_)
            if (Matches(e, kind, match)) matched = true;
    }
    inFrame_.clear();
    json out = FrameInfo();
    // Running out of frames is still "ok": true, so the caller has to read matched.
    out["matched"] = matched;
    return out;
}

// Splits at the first slash: "A/B/C" looks for a root named A and asks its transform for "B/C".
// Roots may share a name, so when one lacks the child the search goes on to the next.
engine::GameObject* GameDriver::Resolve(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (engine::GameObject* root : world_.AllRoots()) {
        if (root->name() != first || root->destroyRequested()) continue;
        if (slash == std::string::npos) return root;
        if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1)))
            return t->gameObject();
    }
    return nullptr;
}

json GameDriver::Find(const json& c) {
    std::string path = StrField(c, "path");
    engine::GameObject* go = Resolve(path);
    if (!go) return Fail("no object at \"" + path + "\"");
    engine::Transform* t = go->transform();
    json children = json::array();
    for (engine::Transform* ch : t->children()) children.push_back(ch->gameObject()->name());
    // alpha and order start as null so the keys are present even without a sprite; text, screen
    // and drawnAlpha appear only when they apply.
    json out{{"ok", true},
             {"active", go->activeSelf()},
             {"activeInHierarchy", go->activeInHierarchy()},
             {"world", Vec(t->position())},
             {"local", Vec(t->localPosition())},
             {"euler", Vec(t->localEulerAngles())},
             {"scale", Vec(t->localScale())},
             {"alpha", nullptr},
             {"order", nullptr},
             {"children", children}};
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
        out["alpha"] = sprite->alpha();
        out["order"] = sprite->sortingOrder();
    }
    // What a text element says (the parent gate's question, a panel's message).
    if (auto* text = go->GetComponent<engine::Text>()) out["text"] = text->text();
    // A user-interface element as drawn this frame: its centre in screen pixels, where a
    // tester taps it ({"cmd":"pointer","space":"screen",...}).
    for (const auto& item : world_.Service<engine::CanvasSystem>().DrawList())
        if (item.graphic->gameObject() == go) {
            // The rect is in canvas units, and the scale factor turns it into pixels: a centre of
            // (100, 50) at factor 2 is answered as (200, 100).
            const engine::Vector2 centre = item.rect.center() * item.canvas->scaleFactor();
            out["screen"] = json::array({centre.x, centre.y});
            out["drawnAlpha"] = item.alpha;
            break;
        }
    // Runs last, so the hook sees the finished answer and can add to it or replace fields.
    if (findHook_) findHook_(go, out);
    return out;
}

json GameDriver::Pointer(const json& c) {
    std::string action = StrField(c, "action");
    // The range is checked as a double before the value is narrowed to float: 1e39 is a finite
    // double but lies beyond FLT_MAX.
    auto finite = [&](const char* k) {
        return c.contains(k) && c[k].is_number() && std::isfinite(c[k].get<double>()) &&
               std::fabs(c[k].get<double>()) <= FLT_MAX;
    };
    if (!finite("x") || !finite("y"))
        throw std::invalid_argument("\"x\" and \"y\" must be finite numbers (scene units)");
    engine::Vector2 at{c["x"].get<float>(), c["y"].get<float>()};
    using engine::PointerAction;
    using engine::PointerSpace;
    const std::string space = c.contains("space") ? StrField(c, "space") : "scene";
    if (space != "scene" && space != "screen")
        throw std::invalid_argument("\"space\" must be scene or screen");
    const PointerSpace in = space == "screen" ? PointerSpace::Screen : PointerSpace::Scene;
    PointerAction a;
    if (action == "down")
        a = PointerAction::Press(at, in);
    else if (action == "move")
        a = PointerAction::Move(at, in);
    else if (action == "up")
        a = PointerAction::Release(at, in);
    else
        throw std::invalid_argument("\"action\" must be down, move or up");
    // Queues the action without running a frame: sent at frame 41 it is due in frame 42, once a
    // step or until runs it. A down and an up sent with no step between them get the same frame
    // number.
    a.atFrame = static_cast<int64_t>(world_.time().frameCount) + 1;  // the next frame
    world_.Service<engine::PointerInput>().script().Push(a);
    return json{{"ok", true}};
}

json GameDriver::Set(const json& c) {
    std::string what = StrField(c, "what");
    if (!c.contains("value") || !c["value"].is_boolean())
        throw std::invalid_argument("\"value\" must be true or false");
    bool on = c["value"].get<bool>();
    auto& app = world_.Service<engine::Application>();
    if (what == "online")
        app.SetInternetReachability(on ? engine::NetworkReachability::ViaLocalAreaNetwork
                                       : engine::NetworkReachability::NotReachable);
    else if (what == "foreground")
        app.SetAppState(on ? engine::AppState::Foreground : engine::AppState::Background);
    else
        throw std::invalid_argument("\"what\" must be online or foreground");
    return json{{"ok", true}};
}

json GameDriver::FindAll(const json& c) {
    std::string name = StrField(c, "name");
    json objects = json::array();
    for (engine::GameObject* go : world_.FindAll(name, true))
        objects.push_back({{"path", go->path()},
                           {"activeInHierarchy", go->activeInHierarchy()},
                           {"world", Vec(go->transform()->position())}});
    // No match gives an empty list with "ok": true, whereas Find answers with an error.
    return json{{"ok", true}, {"objects", objects}};
}

json GameDriver::State(const json&) {
    json out = FrameInfo();
    out["scene"] = world_.activeScene().name;
    // These keys are answered as null unless the hook fills them in.
    out["phase"] = nullptr;
    out["step"] = nullptr;
    out["icon"] = nullptr;
    out["countdown"] = nullptr;
    if (stateHook_) stateHook_(out);
    return out;
}

json GameDriver::Events(const json&) {
    json list = json::array();
    // Reading takes the events away: they are moved into the answer, and a second call with no
    // frame between gets an empty list.
    for (auto& e : pending_) list.push_back(std::move(e));
    pending_.clear();
    return json{{"ok", true}, {"events", list}};
}

json GameDriver::Prefs(const json&) {
    json prefs = json::object();
    for (auto& [k, v] : engine::PlayerPrefs::Store().All()) prefs[k] = v;
    return json{{"ok", true}, {"prefs", prefs}};
}

json GameDriver::HandleLine(const std::string& line) {
    json answer = Answer(line);
    // The loss is reported once, on the next answer of whatever command, then counting starts
    // again. If an answer is not an object the count is kept for a later one.
    if (dropped_ > 0 && answer.is_object()) {
        answer["eventsDropped"] = dropped_;
        dropped_ = 0;
    }
    return answer;
}

json GameDriver::Answer(const std::string& line) {
    // Counted before any check, so refused lines have a number too; blank lines never get here and
    // are not counted.
    ++lineNo_;
    // Refused before parsing: the parser would recurse once per level.
    if (auto where = engine::JsonText::TooDeep(line))
        return Fail("line " + std::to_string(lineNo_) + ": " + *where + ": nested deeper than " +
                    std::to_string(engine::JsonText::kMaxDepth) + " levels");
    try {
        // With exceptions turned off, malformed text comes back as a discarded value, which the
        // next line answers.
        json cmd = json::parse(line, nullptr, false);
        if (cmd.is_discarded() || !cmd.is_object()) return Fail("not a JSON object");
        if (!cmd.contains("cmd") || !cmd["cmd"].is_string()) return Fail("missing \"cmd\"");
        std::string name = cmd["cmd"].get<std::string>();
        auto it = commands_.find(name);
        if (it == commands_.end()) return Fail("unknown command \"" + name + "\"");
        return it->second(cmd);
    } catch (const std::bad_alloc&) {
        return Fail("line " + std::to_string(lineNo_) + ": not enough memory to handle it");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

int GameDriver::Run(std::istream& in, std::ostream& out) {
    // The scene name in the ready line is read after this frame, and events it raised are already
    // waiting for the first "events".
    StepFrame();
    out << json{{"ready", true}, {"scene", world_.activeScene().name}}.dump() << "\n" << std::flush;
    std::string line;
    auto& app = world_.Service<engine::Application>();
    // The quit flags are tested before getline, so after a quit the loop ends without waiting for
    // another line. End of input ends it as well.
    while (!quit_ && !app.quitRequested() && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Bytes that are not valid UTF-8 are replaced instead of making dump throw, which nothing
        // here would catch as Answer's try block is already left. The flush matters because the
        // client may wait for this answer before sending more.
        out << HandleLine(line).dump(-1, ' ', false, json::error_handler_t::replace) << "\n"
            << std::flush;
    }
    return 0;
}

}  // namespace app
