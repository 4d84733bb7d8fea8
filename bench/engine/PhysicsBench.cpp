// A level-like physics load: 180 still spots (triggers) and 20 tools moved by hand every
// step, about 50 touching pairs. Our fixed step (poses pushed, Box2D step, enter / stay /
// exit callbacks to components) against the best plain Box2D set-up of the same shapes (the
// moved bodies dynamic, the rest static, a listener plus a walk of the touching contacts for
// "stay"). BM_PhysicsRatio runs both in one measurement and reports ours / plain.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "PhysicsBenchAllocations.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

// 180 spots over 18 columns make 10 rows, numbered 0 to 9. ToolAt counts on those 10 rows through
// its own i % 10, so a change here must be carried over there.
constexpr int kSpots = 180;
constexpr int kTools = 20;
constexpr float kSpacing = 1.0f;
constexpr int kColumns = 18;

// Fills the grid row by row; the integer division picks the row. Spot 37 lands in column 1, row 2,
// so at (1, 2).
engine::Vector2 SpotAt(int i) {
    return {(i % kColumns) * kSpacing, (i / kColumns) * kSpacing};
}

// Tool i sweeps back and forth along its row, always covering two or three spots.
engine::Vector2 ToolAt(int i, long step) {
    // A full sweep takes 400 steps: step 100 is a quarter turn. Taking the remainder first keeps
    // the float small and exact however long the benchmark runs. The tool's index is added to the
    // phase in radians, so the tools are not all at the same point of their sweep.
    float phase = float(step % 400) / 400.0f * 2 * 3.14159265f;
    float row = float(i % 10);
    // Tools 0 to 9 swing around x = 1.5 and tools 10 to 19 around x = 9.5, so tools 3 and 13 share
    // row 3. With 3 units of swing each way their centres stay at least 2 apart, one tool's width.
    float base = (i / 10) * 8.0f + 1.5f;
    return {base + 3.0f * std::sin(phase + float(i)), row * kSpacing + 0.1f};
}

// Sits on spots and tools alike, so both sides of a pair can count an event; PlainScene matches
// this by adding 2 per event.
class Counter : public engine::Component {
  public:
    long calls = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++calls; }
    void OnTriggerStay2D(engine::Collider2D*) override { ++calls; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++calls; }
};

struct OurScene {
    engine::World world;
    engine::Physics2D* physics = nullptr;
    std::vector<engine::Transform*> tools;
    std::vector<Counter*> counters;
    long step = 0;
    OurScene() {
        physics = &world.Service<engine::Physics2D>();
        for (int i = 0; i < kSpots; ++i) {
            auto* go = world.CreateObject("Dirt");
            engine::Vector2 p = SpotAt(i);
            go->transform()->SetPosition({p.x, p.y, 0});
            auto* c = go->AddComponent<engine::Collider2D>();
            c->SetBox({0.6f, 0.6f});
            c->SetTrigger(true);
            counters.push_back(go->AddComponent<Counter>());
        }
        for (int i = 0; i < kTools; ++i) {
            auto* go = world.CreateObject("Brush");
            go->AddComponent<engine::Collider2D>()->SetBox({2.0f, 0.4f});
            counters.push_back(go->AddComponent<Counter>());
            tools.push_back(go->transform());
        }
        // These steps also bring the tools from the origin to their rows. PlainScene settles for
        // the same 100 steps, so both scenes enter the measurement at the same point of the sweep.
        for (int i = 0; i < 100; ++i) Step();  // settle: shapes built, kinds chosen
    }
    void Step() {
        ++step;
        for (int i = 0; i < kTools; ++i) {
            engine::Vector2 p = ToolAt(i, step);
            tools[i]->SetPosition({p.x, p.y, 0});
        }
        physics->FixedStep();
    }
    long Calls() const {
        long n = 0;
        for (Counter* c : counters) n += c->calls;
        return n;
    }
};

// The world keeps a raw pointer to this object as its listener, so a scene must stay at one
// address once built.
struct PlainScene : b2ContactListener {
    // Without gravity the dynamic tools gain no velocity, and SetTransform alone decides where
    // they are.
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> tools;
    long calls = 0;
    long step = 0;
    void BeginContact(b2Contact*) override { calls += 2; }
    void EndContact(b2Contact*) override { calls += 2; }
    PlainScene() {
        world.SetContactListener(this);
        // Tools moved by SetTransform have no velocity, so Box2D would let them fall asleep and
        // stop updating their contacts with the static spots.
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        b2PolygonShape spot;
        // SetAsBox takes half extents: 0.3 gives the 0.6 x 0.6 spot of OurScene, and 1.0 by 0.2
        // below gives its 2.0 x 0.4 tool.
        spot.SetAsBox(0.3f, 0.3f);
        for (int i = 0; i < kSpots; ++i) {
            b2BodyDef bd;
            engine::Vector2 p = SpotAt(i);
            bd.position.Set(p.x, p.y);
            b2Body* b = world.CreateBody(&bd);
            b2FixtureDef fd;
            fd.shape = &spot;
            fd.isSensor = true;
            b->CreateFixture(&fd);
        }
        b2PolygonShape tool;
        tool.SetAsBox(1.0f, 0.2f);
        for (int i = 0; i < kTools; ++i) {
            b2BodyDef bd;
            // Box2D makes no contact between two static bodies, and the spots keep the default
            // static type, so the tools have to be dynamic.
            bd.type = b2_dynamicBody;
            b2Body* b = world.CreateBody(&bd);
            b2FixtureDef fd;
            fd.shape = &tool;
            fd.isSensor = true;
            b->CreateFixture(&fd);
            tools.push_back(b);
        }
        for (int i = 0; i < 100; ++i) Step();
    }
    void Step() {
        ++step;
        for (int i = 0; i < kTools; ++i) {
            engine::Vector2 p = ToolAt(i, step);
            tools[i]->SetTransform(b2Vec2(p.x, p.y), 0);
        }
        world.Step(0.02f, 1, 1);
        // The list also holds pairs whose bounding boxes merely overlap, hence the touching test.
        // A pair that begins in this step adds 2 in BeginContact and 2 more here.
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) calls += 2;  // "stay" for both sides
    }
    int Touching() {
        int n = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) ++n;
        return n;
    }
};

template <class Scene>
void RunSteps(benchmark::State& state, Scene& scene) {
    // Read after the scene is built and settled, so only allocations from here on count towards
    // the steps.
    long before = physics_bench::MallocCount();
    long steps = 0;
    for (auto _ : state) {
        scene.Step();
        ++steps;
    }
    state.counters["allocs_per_step"] =
        steps ? double(physics_bench::MallocCount() - before) / double(steps) : 0.0;
}

}  // namespace

static void BM_PhysicsOurFixedStep(benchmark::State& state) {
    long before = physics_bench::MallocCount();
    auto scene = std::make_unique<OurScene>();
    // Building the scene allocates; a zero here would mean the counter counts nothing.
    state.counters["allocs_setup"] = double(physics_bench::MallocCount() - before);
    RunSteps(state, *scene);
    state.counters["colliders"] = scene->physics->colliderCount();
    state.counters["box2d_dynamic"] = scene->physics->movingBodyCount();
}
BENCHMARK(BM_PhysicsOurFixedStep)->Unit(benchmark::kMicrosecond);

static void BM_PhysicsPlainBox2D(benchmark::State& state) {
    auto scene = std::make_unique<PlainScene>();
    RunSteps(state, *scene);
    state.counters["touching_pairs"] = scene->Touching();
}
BENCHMARK(BM_PhysicsPlainBox2D)->Unit(benchmark::kMicrosecond);

// Both set-ups stepped alternately in blocks, timed here; "ratio" is ours over plain.
static void BM_PhysicsRatio(benchmark::State& state) {
    auto ours = std::make_unique<OurScene>();
    auto plain = std::make_unique<PlainScene>();
    using Clock = std::chrono::steady_clock;
    Clock::duration tOurs{}, tPlain{};
    // One iteration is 50 steps of each scene, so the benchmark's own time covers both. Equal
    // blocks keep the two at the same step number, and so at the same tool positions.
    for (auto _ : state) {
        auto a = Clock::now();
        for (int i = 0; i < 50; ++i) ours->Step();
        auto b = Clock::now();
        for (int i = 0; i < 50; ++i) plain->Step();
        auto c = Clock::now();
        tOurs += b - a;
        tPlain += c - b;
    }
    // At least one tick is assumed for the plain side, which avoids a division by zero.
    state.counters["ratio"] = double(tOurs.count()) / double(std::max<long>(1, tPlain.count()));
    // Calls and steps both include the 100 settling steps, so the average is over the scene's
    // whole life.
    state.counters["callbacks_ours"] = double(ours->Calls()) / double(ours->step);
    state.counters["callbacks_plain"] = double(plain->calls) / double(plain->step);
}
BENCHMARK(BM_PhysicsRatio)->Unit(benchmark::kMillisecond);
