#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/TraceRecorder.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace app {

using engine::GameObject;
using engine::Vector2;

namespace {

const char* const kAnimalScenes[] = {"CROCODILE_SCENE", "LION_SCENE", "HIPPO_SCENE",
                                     "GORILLA_SCENE"};

// "HIPPO_SCENE" -> "hippo"
std::string AnimalName(const std::string& scene) {
    std::string s = scene.substr(0, scene.find("_SCENE"));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool IsAnimalScene(const std::string& scene) {
    return std::find(std::begin(kAnimalScenes), std::end(kAnimalScenes), scene) !=
           std::end(kAnimalScenes);
}

constexpr float kCarrySpeed = 9.0f;    // scene units per second while carrying a tool
constexpr float kStrokeWidth = 0.35f;  // half the width of a brushing stroke
// A quick child's pauses in a level: a tool must have lain still this long before the hand
// reaches for it, and after a let-go the hand rests this long before its next move.
constexpr double kRestSeconds = 0.15;
constexpr double kReachSeconds = 0.3;

}  // namespace

Autoplay::Autoplay(engine::World& world, TraceRecorder& trace, std::ostream& out)
    : world_(world), out_(out) {
    for (const char* s : kAnimalScenes)
        if (engine::SceneLoader::SceneExists(s)) remaining_.insert(s);
    // What the hand follows, and what counts as progress against a stall.
    trace.AddListener({"report", "phase", "step", "part", "scene", "state", "end_panel", "tool"},
                      [this](const nlohmann::json& e) { OnEvent(e); });
    scene_ = world.activeScene().name;
    if (IsAnimalScene(scene_)) sceneStart_ = Now();
    lastProgress_ = Now();
    if (remaining_.empty()) Finish(0, "no animal scene to play");
}

double Autoplay::FrameSeconds() const {
    return static_cast<double>(std::max<int64_t>(world_.time().deltaUs, 1000)) / 1e6;
}

int Autoplay::Frames(double seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / FrameSeconds())));
}

double Autoplay::Now() const {
    return static_cast<double>(world_.time().timeUs) / 1e6;
}

void Autoplay::Finish(int code, const std::string& why) {
    if (exitCode_) return;
    if (!why.empty()) out_ << why << "\n";
    out_.flush();
    exitCode_ = code;
}

void Autoplay::OnEvent(const nlohmann::json& e) {
    static const std::set<std::string> progress = {"report", "phase", "step",      "part",
                                                   "scene",  "state", "end_panel", "tool"};
    std::string ev = e.value("ev", "");
    if (progress.count(ev)) lastProgress_ = Now();
    if (ev == "scene") {
        scene_ = e.value("name", "");
        // Objects of the old scene may be gone, so the pointers, the queued waypoints and the step
        // are dropped before anything is planned, and half a second is left for the new scene to
        // settle.
        icon_.clear();
        step_ = -1;
        endPanel_ = false;
        state_ = State::Idle;
        queue_.clear();
        spot_.reset();
        tool_.reset();
        idleUntil_ = Now() + 0.5;
        if (IsAnimalScene(scene_)) sceneStart_ = Now();
        // The last animal counts as done at its end panel, but the run waits for the scene after
        // it, so leaving the level is covered too.
        if (remaining_.empty() && !exitCode_) Finish(0, "");
    } else if (ev == "step") {
        icon_ = e.value("icon", "");
        step_ = e.value("index", -1);
    } else if (ev == "end_panel" && IsAnimalScene(scene_) && !endPanel_) {
        // Makes a repeated event count once, and also keeps BeforeFrame from planning until the
        // next scene.
        endPanel_ = true;
        char line[160];
        std::snprintf(line, sizeof line, "%s: completed in %.1f s, %d stars",
                      AnimalName(scene_).c_str(), Now() - sceneStart_, e.value("stars", 0));
        out_ << line << "\n";
        out_.flush();
        remaining_.erase(scene_);
    }
}

GameObject* Autoplay::FindTool(const std::string& tool) const {
    // Of several tools of one name (the brackets), the first still in play: one that has
    // been used up for good has its collider off.
    for (GameObject* go : world_.FindAll(tool, false)) {
        auto* collider = go->GetComponent<engine::Collider2D>();
        if (!collider || collider->enabled()) return go;
    }
    return nullptr;
}

Vector2 Autoplay::ToolPosition(const std::string& tool) const {
    GameObject* go = FindTool(tool);
    return go ? go->transform()->position().xy() : Vector2{};
}

Vector2 Autoplay::Aim(GameObject* spot) const {
    // reach is the offset from the carried tool's position to the point that must meet the spot: a
    // spot at (2, 1) with reach (0.5, 1) puts the pointer at (1.5, 0).
    return spot->transform()->position().xy() - plan_.reach;
}

bool Autoplay::ToolSpent() const {
    if (plan_.spentWhen.empty() || !tool_ || tool_->destroyRequested()) return false;
    engine::Transform* mark = tool_->transform()->Find(plan_.spentWhen);
    return mark && mark->gameObject()->activeSelf();
}

bool Autoplay::ToolAtRest(const std::string& tool) {
    GameObject* go = FindTool(tool);
    if (!go) return false;
    // Looked at every frame while the hand waits for it: still for a moment, as a child sees
    // a tool has settled on its table before reaching for it.
    engine::Vector3 p = go->transform()->position();
    auto it = lastToolPos_.find(tool);
    if (it == lastToolPos_.end() || !(it->second == p)) {
        lastToolPos_[tool] = p;
        toolStillSince_[tool] = Now();
        return false;
    }
    return Now() - toolStillSince_[tool] >= kRestSeconds;
}

bool Autoplay::SpotDone(GameObject* spot) const {
    // No spot counts as done, so WorkSpot goes on to choose another when its spot has vanished.
    if (!spot || spot->destroyRequested() || !spot->activeInHierarchy()) return true;
    // A spot whose collider is off has been dealt with (a piece of rubbish lying in the bin).
    if (auto* collider = spot->GetComponent<engine::Collider2D>(); collider && !collider->enabled())
        return true;
    if (auto* sprite = spot->GetComponent<engine::SpriteRenderer>())
        return sprite->alpha() <= 0.0f;  // tools switch a spot off once it is clear
    return false;
}

GameObject* Autoplay::NextSpot(const ToolPlan& plan) const {
    for (const std::string& name : plan.targets)
        for (GameObject* go : world_.FindAll(name, false)) {
            // A group named like its spots (the lion's bad teeth) is no spot itself.
            if (!go->GetComponent<engine::Collider2D>() &&
                !go->GetComponent<engine::SpriteRenderer>())
                continue;
            if (!SpotDone(go)) return go;
        }
    return nullptr;
}

void Autoplay::Carry(Vector2 from, Vector2 to) {
    // A gentle arc, as a hand lifts a tool over the teeth.
    float dist = (to - from).magnitude();
    int frames = std::max(Frames(0.1), static_cast<int>(dist / (kCarrySpeed * FrameSeconds())));
    Vector2 mid = (from + to) * 0.5f + Vector2{0, std::min(1.5f, dist * 0.25f)};
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        float u = 1 - t;
        Push(Waypoint::Move, from * (u * u) + mid * (2 * u * t) + to * (t * t));
    }
    pen_ = to;
}

void Autoplay::PlanTaps() {
    // What the scene offers first (a rating prompt's star, a menu button), then the next
    // animal's seat in the waiting room.
    std::vector<std::string> names = AutoplayPlans::Taps(scene_);
    if (scene_ == "_1_CHOOSE_LEVEL" && !remaining_.empty()) {
        std::string choice = AutoplayPlans::AnimalChoice(*remaining_.begin());
        if (!choice.empty()) names.push_back(choice);
    }
    // One tap per plan: the first name present wins, and with none the state stays Idle so that
    // PlanGesture tries again.
    for (const std::string& name : names) {
        GameObject* go = world_.Find(name);
        if (!go) continue;
        Waypoint at = TapPoint(go);
        Push(Waypoint::Down, at.at, at.screen);
        Push(Waypoint::Up, at.at, at.screen);
        state_ = State::Moving;
        return;
    }
}

Autoplay::Waypoint Autoplay::TapPoint(GameObject* go) const {
    // A drawn UI element is tapped in screen pixels, its centre times the canvas scale: (100, 50)
    // at scale 2 gives (200, 100). Anything else is tapped at its scene position. Callers set
    // their own kind and use just the place.
    for (const auto& item : world_.Service<engine::CanvasSystem>().DrawList())
        if (item.graphic->gameObject() == go)
            return {Waypoint::Down, item.rect.center() * item.canvas->scaleFactor(), true};
    return {Waypoint::Down, go->transform()->position().xy(), false};
}

void Autoplay::PlanLevel() {
    if (icon_.empty()) return;
    if (!FindTool(icon_)) {
        // The tool is not in view yet: tap what brings it.
        PlanTaps();
        return;
    }
    if (!ToolAtRest(icon_)) return;
    plan_ = AutoplayPlans::For(scene_, icon_);
    tool_ = FindTool(icon_);
    home_ = ToolPosition(icon_);
    Push(Waypoint::Down, home_);
    pen_ = home_;
    state_ = State::Moving;
    spot_.reset();
    if (plan_.gesture == Gesture::Tap) {
        Push(Waypoint::Up, home_);
        return;
    }
    spot_ = NextSpot(plan_);
    if (!spot_ && ToolSpent() && !plan_.dropOn.empty()) {
        // The last spot's share is still in the tool (a pulled tooth): throw it away first.
        state_ = State::Dropping;
        return;
    }
    if (!spot_) {
        // Nothing left for this tool: lift it a little and put it back.
        Carry(home_, home_ + Vector2{0, 0.6f});
        Carry(pen_, home_);
        Push(Waypoint::Up, home_);
        return;
    }
    state_ = State::Working;
    PassVia();
    Carry(pen_, Aim(spot_.get()));
    spotSince_ = Now() + static_cast<double>(queue_.size()) * FrameSeconds();
    strokePhase_ = 0;
}

void Autoplay::PassVia() {
    GameObject* via = plan_.via.empty() ? nullptr : world_.Find(plan_.via);
    if (!via) return;
    // Rest a moment there, so the tool has caught up with the finger at any frame rate.
    Carry(pen_, Aim(via));
    for (int i = 0; i < Frames(0.3) + 1; ++i) Push(Waypoint::Move, pen_);
}

bool Autoplay::Stuck() {
    if (Now() - lastProgress_ <= kStuckSeconds) return false;
    Finish(1, "autoplay stuck for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s in " +
                  scene_ + " at step " + std::to_string(step_) + ", tool " +
                  (icon_.empty() ? std::string("none") : icon_));
    return true;
}

void Autoplay::BeforeFrame() {
    // Frames the autoplay was not let play (a driver holding the hand back) are no time it
    // was stuck in.
    const double now = Now();
    if (lastPlayed_ >= 0 && now - lastPlayed_ > 1.5 * FrameSeconds())
        lastProgress_ += now - lastPlayed_ - FrameSeconds();
    lastPlayed_ = now;
    if (exitCode_ || Stuck()) return;
    switch (state_) {
        case State::Idle:
            if (Now() >= idleUntil_ && !endPanel_) PlanGesture();
            return;
        case State::Moving:
            break;
        case State::Working:
            if (queue_.empty()) WorkSpot();
            break;
        case State::Dropping:
            if (queue_.empty()) LetGoOverBin();
            break;
    }
    if (!queue_.empty()) PlayWaypoint();
}

bool Autoplay::PlanAdClose() {
    for (const char* name : {"Inter/Panel/Close", "NativeCollapse/Panel/Close"}) {
        GameObject* go = world_.Find(name);
        if (!go) continue;
        Waypoint at = TapPoint(go);
        Push(Waypoint::Down, at.at, at.screen);
        Push(Waypoint::Up, at.at, at.screen);
        state_ = State::Moving;
        return true;
    }
    return false;
}

bool Autoplay::PlanGateClose() {
    // Shown only while the grown-ups' question is open (after the rating's five stars).
    GameObject* go = world_.Find(kGateClose);
    if (!go) return false;
    Waypoint at = TapPoint(go);
    Push(Waypoint::Down, at.at, at.screen);
    Push(Waypoint::Up, at.at, at.screen);
    state_ = State::Moving;
    return true;
}

void Autoplay::PlanGesture() {
    if (PlanGateClose()) return;
    if (PlanAdClose()) return;
    if (IsAnimalScene(scene_))
        PlanLevel();
    else
        PlanTaps();
    // In a level the hand looks again next frame (it watches for its tool to settle); in the
    // menus a moment later.
    if (state_ == State::Idle) idleUntil_ = Now() + (IsAnimalScene(scene_) ? 0.0 : 0.25);
}

void Autoplay::LetGoOverBin() {
    // The used tool goes over the place it is thrown into, and is let go there.
    GameObject* drop = world_.Find(plan_.dropOn);
    Vector2 at = drop ? drop->transform()->position().xy() : home_;
    Carry(pen_, at);
    Push(Waypoint::Up, at);
    state_ = State::Moving;
}

void Autoplay::WorkSpot() {
    if (ToolSpent() && !plan_.dropOn.empty()) {
        // Its share is done: wait a moment for the bin to come, then throw it away.
        spot_.reset();
        state_ = State::Dropping;
        for (int i = 0; i < Frames(0.75); ++i) Push(Waypoint::Move, pen_);
        return;
    }
    // Working on a spot: until it is done, then the next one, then home.
    bool timedOut = Now() - spotSince_ > plan_.workSeconds;
    if (SpotDone(spot_.get()) || timedOut) {
        GameObject* nextSpot = plan_.oneSpotPerTrip ? nullptr : NextSpot(plan_);
        if (timedOut && spot_ == nextSpot) nextSpot = nullptr;
        spot_ = nextSpot;
        if (nextSpot) {
            // A tool loaded at a bottle (the syringe) is loaded again on the way.
            PassVia();
            Carry(pen_, Aim(nextSpot));
            spotSince_ = Now() + static_cast<double>(queue_.size()) * FrameSeconds();
        } else {
            state_ = State::Moving;
            Carry(pen_, home_);
            Push(Waypoint::Up, home_);
        }
        return;
    }
    Vector2 c = Aim(spot_.get());
    switch (plan_.gesture) {
        case Gesture::Stroke:
            // Back and forth about 5.7 times a second, whatever the frame rate.
            for (int i = 0; i < Frames(0.13); ++i) {
                strokePhase_ += 36.0 * FrameSeconds();
                float a = static_cast<float>(strokePhase_);
                Push(Waypoint::Move,
                     c + Vector2{kStrokeWidth * std::sin(a), 0.12f * std::sin(2 * a)});
            }
            break;
        case Gesture::Hold:
            Push(Waypoint::Move, c);
            break;
        case Gesture::Touch:
            Carry(c, c + Vector2{0, 0.9f});
            Carry(pen_, c);
            for (int i = 0; i < Frames(0.05); ++i) Push(Waypoint::Move, c);
            break;
        case Gesture::DropOn:
            Push(Waypoint::Up, c);
            spot_.reset();
            state_ = State::Moving;
            break;
        case Gesture::Slash: {
            // Down across the spot, then back up beside it.
            const Vector2 top = c + Vector2{0, 1.3f};
            const Vector2 bottom = c - Vector2{0, 1.3f};
            const Vector2 side{1.8f, 0};
            Carry(pen_, top);
            const int steps = Frames(0.4);
            for (int i = 1; i <= steps; ++i)
                Push(Waypoint::Move, top + (bottom - top) * (static_cast<float>(i) / steps));
            pen_ = bottom;
            Carry(bottom, bottom + side);
            Carry(pen_, top + side);
            break;
        }
        case Gesture::Tap:
            break;
    }
}

void Autoplay::PlayWaypoint() {
    Waypoint w = queue_.front();
    queue_.pop_front();
    auto space = w.screen ? engine::PointerSpace::Screen : engine::PointerSpace::Scene;
    engine::PointerAction a;
    switch (w.kind) {
        case Waypoint::Down:
            a = engine::PointerAction::Press(w.at, space);
            break;
        case Waypoint::Move:
            a = engine::PointerAction::Move(w.at, space);
            break;
        case Waypoint::Up:
            a = engine::PointerAction::Release(w.at, space);
            break;
    }
    a.atFrame = static_cast<int64_t>(world_.time().frameCount) + 1;
    world_.Service<engine::PointerInput>().script().Push(a);
    if (!w.screen) pen_ = w.at;
    if (w.kind == Waypoint::Up && queue_.empty()) {
        state_ = State::Idle;
        spot_.reset();
        tool_.reset();
        idleUntil_ = Now() + (IsAnimalScene(scene_) ? kReachSeconds : 1.0);
    }
}

}  // namespace app
