/*
 * Turns a text of timed actions into a list and plays that list into the running world. Load reads
 * a file and hands its text to Parse, which stops at the first bad line, so a script is taken
 * whole or refused. ApplyDueInput goes before a frame: it reckons the time that frame will reach
 * and has Due hand over the actions up to it. Due keeps its place in the list between calls, so no
 * action is handed out twice.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"

namespace app {

namespace {
// A finite number that fits in the game's floats ("nan", "inf" and 1e308 do not).
bool ParseNumber(const std::string& s, double& out) {
    try {
        // stod stops quietly at the first character it cannot use, so the count is compared with
        // the length: "1.5s" uses 3 of 4 characters and is refused. Text that holds no number, or
        // one too large for a double, makes stod throw instead.
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && std::fabs(out) <= FLT_MAX;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& file,
                                              std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double lastTime = 0;
    // Holds lineNo by reference, so the message names the line being read at the time of the call.
    auto fail = [&](const std::string& why) {
        if (error) *error = file + ":" + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and the whole line is kept. "1.5 down 2 -3 # tap" leaves
        // four words: time, verb, X and Y.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        InputAction a;
        a.line = lineNo;
        if (!ParseNumber(w[0], a.time) || a.time < 0)
            return fail("expected a time in seconds, got \"" + w[0] + "\"");
        // Due stops at the first action that is not yet due, so the list must be in time order.
        // Equal times are allowed and keep their file order.
        if (a.time < lastTime) return fail("times must not go backwards");
        lastTime = a.time;
        if (w.size() < 2) return fail("missing action");
        const std::string& verb = w[1];
        static const std::pair<const char*, InputAction::Kind> pointer[] = {
            {"down", InputAction::Kind::Down},
            {"move", InputAction::Kind::Move},
            {"up", InputAction::Kind::Up}};
        static const std::pair<const char*, InputAction::Kind> plain[] = {
            {"offline", InputAction::Kind::Offline},
            {"online", InputAction::Kind::Online},
            {"background", InputAction::Kind::Background},
            {"foreground", InputAction::Kind::Foreground}};
        bool known = false;
        for (auto& [name, kind] : pointer) {
            if (verb != name) continue;
            known = true;
            a.kind = kind;
            double x, y;
            if (w.size() != 4 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y))
                return fail("\"" + verb + "\" needs X and Y in scene units (finite numbers)");
            a.x = static_cast<float>(x);
            a.y = static_cast<float>(y);
        }
        for (auto& [name, kind] : plain) {
            if (verb != name) continue;
            known = true;
            a.kind = kind;
            if (w.size() != 2) return fail("\"" + verb + "\" takes no arguments");
        }
        if (!known) return fail("unknown action \"" + verb + "\"");
        script.actions_.push_back(a);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string* error) {
    std::error_code ec;
    // Asked first because some platforms open a folder as a stream without complaint. The
    // error_code form does not throw: a missing path counts as no folder and is refused at the
    // open below.
    if (std::filesystem::is_directory(file, ec)) {
        if (error) *error = file + ": is a folder, not a script";
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        if (error) *error = file + ": cannot read the file";
        return std::nullopt;
    }
    try {
        std::ostringstream s;
        s << in.rdbuf();
        if (in.bad()) {
            if (error) *error = file + ": cannot read the file";
            return std::nullopt;
        }
        // An empty file gives a script with no actions, finished from the start.
        return Parse(s.str(), file, error);
    } catch (const std::bad_alloc&) {
        if (error) *error = file + ": not enough memory to read it";
        return std::nullopt;
    }
}

void ApplyDueInput(InputScript& script, engine::World& world, double dt) {
    // On the frame clock: a "foreground" after a "background" still comes while game time holds.
    double next = world.Service<engine::Clock>().frameSeconds() + dt;
    auto& app = world.Service<engine::Application>();
    auto& pointer = world.Service<engine::PointerInput>();
    script.Due(next, [&](const InputAction& a) {
        using K = InputAction::Kind;
        engine::Vector2 at{a.x, a.y};
        engine::PointerAction p;
        switch (a.kind) {
            case K::Down:
                p = engine::PointerAction::Press(at, engine::PointerSpace::Scene);
                break;
            case K::Move:
                p = engine::PointerAction::Move(at, engine::PointerSpace::Scene);
                break;
            case K::Up:
                p = engine::PointerAction::Release(at, engine::PointerSpace::Scene);
                break;
            case K::Offline:
                app.SetInternetReachability(engine::NetworkReachability::NotReachable);
                return;
            case K::Online:
                app.SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
                return;
            case K::Background:
                app.SetAppState(engine::AppState::Background);
                return;
            case K::Foreground:
                app.SetAppState(engine::AppState::Foreground);
                return;
        }
        // Stamped for the coming frame, the one whose time was reckoned above. Network and
        // foreground changes have already returned by here: they act at once and push nothing to
        // the pointer.
        p.atFrame = static_cast<int64_t>(world.time().frameCount) + 1;
        pointer.script().Push(p);
    });
}

void InputScript::Due(double now, const std::function<void(const InputAction&)>& apply) {
    // A microsecond of slack: times are written in decimals, game time is whole microseconds.
    while (next_ < actions_.size() && actions_[next_].time <= now + 1e-6) apply(actions_[next_++]);
}

}  // namespace app
