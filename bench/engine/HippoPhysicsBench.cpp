// The hippo's busiest frames: our whole frame (game logic and physics) against the same Box2D
// calls made on a bare Box2D world.
//
// The game starts as the executable starts it (the start scene's kept-alive objects and
// services, then HIPPO_SCENE, seed 1, frames of 1/60 s, headless, no trace) and a hand plays
// the brush's step through the pointer: it picks up the toothbrush and rubs it over the dirty
// teeth, one spot after another. A first run records every Box2D call our physics makes,
// frame by frame (Physics2DRecorder); the busiest stretch of kStretch frames (the most calls)
// is the one measured.
//   BM_HippoBusiestFrame_Ours       one frame of that stretch: World::Frame
//   BM_HippoBusiestFrame_BareBox2D  the same frame's recorded calls on a bare b2World (bodies,
//                                   fixtures, poses, the step, the queries), a listener that
//                                   only counts begin / end
// Both run one paired loop: every iteration plays the next frame of the stretch both ways,
// one after the other, each timed on its own; each benchmark reports its own side as its time
// and "ratio" (ours over bare) from the same loop, so the two figures share one machine state.
// At the end of the stretch both are rebuilt (untimed) from the start. A run that does not
// make the recorded calls again stops with an error instead of timing another scene.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DRecorder.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessLinkOpener.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Game.h"

namespace {

using engine::Physics2DRecorder;
using engine::Vector2;

constexpr double kDt = 1.0 / 60.0;
constexpr int64_t kHandFromUs = 11'000'000;  // game time: the brush's step has begun
constexpr long kPlayFrames = 900;            // frames of the hand's brushing
constexpr long kMostFrames = 20000;          // a run that takes longer has gone wrong
constexpr int kStretch = 120;                // the frames measured

// --- the recorded calls ------------------------------------------------------------------

struct Call {
    enum Kind : uint8_t {
        CreateBody,
        DestroyBody,
        CreateFixture,
        DestroyFixture,
        SetType,
        SetTransform,
        Step,
        QueryAABB,
        RayCast
    } kind = Step;
    Physics2DRecorder::BodyKind bodyKind = Physics2DRecorder::BodyKind::Static;
    int body = -1;
    Vector2 a, b;
    float angle = 0;
    int shape = -1;  // index into the log's shapes
};

class CallLog : public Physics2DRecorder {
  public:
    std::vector<Call> calls;
    std::vector<Shape> shapes;
    std::vector<size_t> frameStart;  // index of each frame's first call

    void BeginFrame() { frameStart.push_back(calls.size()); }
    size_t CallsOf(size_t frame) const {
        size_t end = frame + 1 < frameStart.size() ? frameStart[frame + 1] : calls.size();
        return end - frameStart[frame];
    }

    void CreateBody(int body, BodyKind kind, Vector2 position, float angle) override {
        Call& c = Add(Call::CreateBody, body);
        c.bodyKind = kind;
        c.a = position;
        c.angle = angle;
    }
    void DestroyBody(int body) override { Add(Call::DestroyBody, body); }
    void CreateFixture(int body, const Shape& shape) override {
        shapes.push_back(shape);
        Add(Call::CreateFixture, body).shape = static_cast<int>(shapes.size()) - 1;
    }
    void DestroyFixture(int body) override { Add(Call::DestroyFixture, body); }
    void SetType(int body, BodyKind kind) override { Add(Call::SetType, body).bodyKind = kind; }
    void SetTransform(int body, Vector2 position, float angle) override {
        Call& c = Add(Call::SetTransform, body);
        c.a = position;
        c.angle = angle;
    }
    void Step(float dt, int velocityIterations, int positionIterations) override {
        Call& c = Add(Call::Step, velocityIterations);
        c.angle = dt;
        c.shape = positionIterations;
    }
    void QueryAABB(Vector2 lower, Vector2 upper) override {
        Call& c = Add(Call::QueryAABB, -1);
        c.a = lower;
        c.b = upper;
    }
    void RayCast(Vector2 a, Vector2 b) override {
        Call& c = Add(Call::RayCast, -1);
        c.a = a;
        c.b = b;
    }

  private:
    Call& Add(Call::Kind kind, int body) {
        Call& c = calls.emplace_back();
        c.kind = kind;
        c.body = body;
        return c;
    }
};

// Whether a made the same first n calls as b, with the same numbers.
bool SameCalls(const CallLog& a, const CallLog& b, size_t n) {
    if (a.calls.size() != n || b.calls.size() < n) return false;
    auto same = [](Vector2 x, Vector2 y) { return x.x == y.x && x.y == y.y; };
    for (size_t i = 0; i < n; ++i) {
        const Call &x = a.calls[i], &y = b.calls[i];
        if (x.kind != y.kind || x.body != y.body || x.bodyKind != y.bodyKind || !same(x.a, y.a) ||
            !same(x.b, y.b) || x.angle != y.angle)
            return false;
    }
    return true;
}

// --- the recorded calls made bare -------------------------------------------------------

class BareWorld : public b2ContactListener {
  public:
    explicit BareWorld(const CallLog& log) : log_(log) {
        world_.SetContactListener(this);
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(false);
    }
    void BeginContact(b2Contact*) override { ++contacts; }
    void EndContact(b2Contact*) override { ++contacts; }

    void Play(size_t frame) {
        size_t end =
            frame + 1 < log_.frameStart.size() ? log_.frameStart[frame + 1] : log_.calls.size();
        for (size_t i = log_.frameStart[frame]; i < end; ++i) Do(log_.calls[i]);
    }

    long contacts = 0;
    long hits = 0;

  private:
    static b2BodyType TypeOf(Physics2DRecorder::BodyKind k) {
        return k == Physics2DRecorder::BodyKind::Dynamic ? b2_dynamicBody : b2_staticBody;
    }
    b2Body*& Body(int id) {
        if (id >= static_cast<int>(bodies_.size())) bodies_.resize(id + 1, nullptr);
        return bodies_[id];
    }
    void Do(const Call& c) {
        switch (c.kind) {
            case Call::CreateBody: {
                b2BodyDef def;
                def.type = TypeOf(c.bodyKind);
                def.position.Set(c.a.x, c.a.y);
                def.angle = c.angle;
                def.allowSleep = false;
                Body(c.body) = world_.CreateBody(&def);
                break;
            }
            case Call::DestroyBody:
                world_.DestroyBody(Body(c.body));
                Body(c.body) = nullptr;
                break;
            case Call::CreateFixture: {
                const auto& s = log_.shapes[c.shape];
                b2PolygonShape poly;
                b2CircleShape circle;
                b2FixtureDef def;
                if (s.circle) {
                    circle.m_radius = s.radius;
                    circle.m_p.Set(s.center.x, s.center.y);
                    def.shape = &circle;
                } else {
                    b2Vec2 v[b2_maxPolygonVertices];
                    for (int i = 0; i < s.count; ++i) v[i].Set(s.points[i].x, s.points[i].y);
                    poly.Set(v, s.count);
                    def.shape = &poly;
                }
                def.isSensor = true;
                def.density = 0;
                Body(c.body)->CreateFixture(&def);
                break;
            }
            case Call::DestroyFixture: {
                b2Body* body = Body(c.body);
                body->DestroyFixture(body->GetFixtureList());
                break;
            }
            case Call::SetType:
                Body(c.body)->SetType(TypeOf(c.bodyKind));
                break;
            case Call::SetTransform:
                Body(c.body)->SetTransform(b2Vec2(c.a.x, c.a.y), c.angle);
                break;
            case Call::Step:
                world_.Step(c.angle, c.body, c.shape);
                break;
            case Call::QueryAABB: {
                // Each fixture found is tested at the box's middle, as a point query does.
                struct Q : b2QueryCallback {
                    long* hits;
                    b2Vec2 middle;
                    bool ReportFixture(b2Fixture* f) override {
                        if (f->TestPoint(middle)) ++*hits;
                        return true;
                    }
                } q;
                q.hits = &hits;
                b2AABB box;
                box.lowerBound.Set(c.a.x, c.a.y);
                box.upperBound.Set(c.b.x, c.b.y);
                q.middle = box.GetCenter();
                world_.QueryAABB(&q, box);
                break;
            }
            case Call::RayCast: {
                struct R : b2RayCastCallback {
                    long* hits;
                    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&,
                                        float f) override {
                        ++*hits;
                        return f;
                    }
                } r;
                r.hits = &hits;
                world_.RayCast(&r, b2Vec2(c.a.x, c.a.y), b2Vec2(c.b.x, c.b.y));
                break;
            }
        }
    }

    const CallLog& log_;
    b2World world_{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies_;
};

// --- the game with a hand on the brush --------------------------------------------------

class HippoGame {
  public:
    explicit HippoGame(Physics2DRecorder* recorder) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        game::core::Game::ResetInstance();
        engine::Random::Shared().Seed(1);
        engine::PlayerPrefs::Install(&prefs_);
        world_ = std::make_unique<testing_support::TestWorld>(kDt);
        physics_ = &world_->Service<engine::Physics2D>();
        physics_->SetRecorder(recorder);
        world_->Service<engine::Application>().SetLinkOpener(
            std::make_shared<engine::HeadlessLinkOpener>());
        ok_ = world_->LoadSceneNow(world_->buildList().front());
        Frame();
        ok_ = ok_ && world_->LoadSceneNow("HIPPO_SCENE");
    }
    ~HippoGame() {
        world_.reset();
        game::core::Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }
    HippoGame(const HippoGame&) = delete;
    HippoGame& operator=(const HippoGame&) = delete;

    bool ok() const { return ok_; }
    bool handDone() const { return handFrames_ >= kPlayFrames; }
    long frame() const { return frame_; }
    void Hand() { PlanHand(); }
    void Frame() {
        world_->Frame(kDt);
        ++frame_;
    }
    void SetRecorder(Physics2DRecorder* r) { physics_->SetRecorder(r); }

  private:
    engine::GameObject* Find(const char* path) const { return world_->Find(path); }
    static Vector2 Where(const engine::GameObject* go) {
        engine::Vector3 p = go->transform()->position();
        return {p.x, p.y};
    }
    void Push(engine::PointerAction a) { world_->Service<engine::PointerInput>().script().Push(a); }

    // Frame by frame: the press on the brush, then for each dirty spot a carry there and a
    // rub across it.
    void PlanHand() {
        // A covering ad holds the game: the hand waits for it to close.
        if (world_->paused() || handFrames_ >= kPlayFrames) return;
        if (handFrames_ == 0 && world_->time().timeUs < kHandFromUs) return;
        long t = handFrames_++;
        using engine::PointerAction;
        using engine::PointerSpace;
        const Vector2 reach{-0.34f, 0.54f};  // the brush's head from the finger
        if (t == 0) {
            engine::GameObject* brush = Find("Game/Table_First/Toothbrush_Gippo");
            if (!brush) return;
            finger_ = Where(brush);
            Push(PointerAction::Press(finger_, PointerSpace::Scene));
            return;
        }
        constexpr long kPerSpot = 150;
        long spot = (t - 1) / kPerSpot, at = (t - 1) % kPerSpot;
        if (t == 1) {
            world_->Walk([&](engine::GameObject* go) {
                if (go->name() == "Dirt") spots_.push_back(Where(go) - reach);
                return true;
            });
        }
        if (spots_.empty()) return;
        Vector2 target = spots_[static_cast<size_t>(spot) % spots_.size()];
        Vector2 next;
        if (at < 20) {
            next = finger_ + (target - finger_) * (1.0f / float(20 - at));
        } else {
            float phase = float(at - 20) / 30.0f * 2 * 3.14159265f;
            next = target + Vector2{0.45f * std::sin(phase), 0.1f * std::sin(2 * phase)};
        }
        finger_ = next;
        Push(PointerAction::Move(finger_, PointerSpace::Scene));
    }

    engine::PrefsStore prefs_;
    std::unique_ptr<testing_support::TestWorld> world_;
    engine::Physics2D* physics_ = nullptr;
    std::vector<Vector2> spots_;
    Vector2 finger_{};
    long frame_ = 0;
    long handFrames_ = 0;
    bool ok_ = false;
};

// The recording and its busiest stretch, made once per run of the benchmarks.
struct Recording {
    CallLog log;
    long firstFrame = 0;  // of the stretch, counted in HippoGame frames
    std::string error;
};

const Recording& TheRecording() {
    static const Recording rec = [] {
        Recording r;
        HippoGame game(&r.log);
        if (!game.ok()) {
            r.error = "the hippo's scene did not load";
            return r;
        }
        // Frame 0 (the start scene's frame) is already in the log without a mark: mark it.
        r.log.frameStart.insert(r.log.frameStart.begin(), 0);
        while (!game.handDone() && game.frame() < kMostFrames) {
            game.Hand();
            r.log.BeginFrame();
            game.Frame();
        }
        if (!game.handDone()) {
            r.error = "the hand never got to brush";
            return r;
        }
        // Frame 0 builds the scenes: the stretch is one of the frames played after it.
        size_t best = 1, bestCalls = 0, sum = 0;
        for (size_t f = 1; f < r.log.frameStart.size(); ++f) {
            sum += r.log.CallsOf(f);
            if (f >= 1 + kStretch) sum -= r.log.CallsOf(f - kStretch);
            if (f >= kStretch && sum > bestCalls) {
                bestCalls = sum;
                best = f + 1 - kStretch;
            }
        }
        r.firstFrame = static_cast<long>(best);
        return r;
    }();
    return rec;
}

// Both sides, at the same frame of the stretch.
class Pair {
  public:
    explicit Pair(const Recording& rec) : rec_(rec) { Rewind(); }

    bool ok() const { return game_ && game_->ok() && replayed_; }
    // One frame each way; the seconds each took.
    void Next(double* ours, double* bare) {
        using Clock = std::chrono::steady_clock;
        if (frame_ == rec_.firstFrame + kStretch) Rewind();
        game_->Hand();
        auto a = Clock::now();
        game_->Frame();
        auto b = Clock::now();
        bare_->Play(static_cast<size_t>(frame_));
        auto c = Clock::now();
        ++frame_;
        *ours = std::chrono::duration<double>(b - a).count();
        *bare = std::chrono::duration<double>(c - b).count();
    }

  private:
    // Both to the first frame of the stretch. The game's calls up to there are checked
    // against the recording: the frames measured must be the frames recorded.
    void Rewind() {
        game_.reset();
        CallLog check;
        game_ = std::make_unique<HippoGame>(&check);
        bare_ = std::make_unique<BareWorld>(rec_.log);
        bare_->Play(0);
        check.frameStart.insert(check.frameStart.begin(), 0);
        for (frame_ = 1; frame_ < rec_.firstFrame; ++frame_) {
            game_->Hand();
            check.BeginFrame();
            game_->Frame();
            bare_->Play(static_cast<size_t>(frame_));
        }
        replayed_ = SameCalls(check, rec_.log, rec_.log.frameStart[frame_]);
        game_->SetRecorder(nullptr);
    }

    const Recording& rec_;
    std::unique_ptr<HippoGame> game_;
    std::unique_ptr<BareWorld> bare_;
    long frame_ = 0;
    bool replayed_ = false;
};

void RunPaired(benchmark::State& state, bool reportOurs) {
    const Recording& rec = TheRecording();
    if (!rec.error.empty()) {
        state.SkipWithError(rec.error.c_str());
        return;
    }
    Pair pair(rec);
    if (!pair.ok()) {
        state.SkipWithError("the hippo did not make the recorded Box2D calls again");
        return;
    }
    double ours = 0, bare = 0, sumOurs = 0, sumBare = 0;
    for (auto _ : state) {
        pair.Next(&ours, &bare);
        sumOurs += ours;
        sumBare += bare;
        state.SetIterationTime(reportOurs ? ours : bare);
    }
    double n = double(state.iterations());
    state.counters["ours_us"] = n ? sumOurs / n * 1e6 : 0;
    state.counters["bare_us"] = n ? sumBare / n * 1e6 : 0;
    state.counters["ratio"] = sumBare > 0 ? sumOurs / sumBare : 0;
    size_t calls = 0;
    for (long f = rec.firstFrame; f < rec.firstFrame + kStretch; ++f) calls += rec.log.CallsOf(f);
    state.counters["box2d_calls_per_frame"] = double(calls) / kStretch;
}

}  // namespace

static void BM_HippoBusiestFrame_Ours(benchmark::State& state) {
    RunPaired(state, true);
}
BENCHMARK(BM_HippoBusiestFrame_Ours)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_HippoBusiestFrame_BareBox2D(benchmark::State& state) {
    RunPaired(state, false);
}
BENCHMARK(BM_HippoBusiestFrame_BareBox2D)->UseManualTime()->Unit(benchmark::kMicrosecond);
