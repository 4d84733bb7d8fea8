// Multicast events: handler identity, changes while raising.

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestWorld.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Raises events whose handlers throw, add or remove other handlers, and checks who was called from
// the values or counts they leave behind. Listener keeps the values it received in order, and two
// of its methods also edit the event through ev while it is being raised. Grumpy throws from a
// scene change, which the world raises itself during a load. In the tests of changes made while
// raising, the order of the Add calls matters, because it decides whose turn is still to come.
struct Listener {
    engine::Event<int>* ev = nullptr;
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnValueAddOther(int v) {
        got.push_back(v);
        if (other) ev->Add<&Listener::OnValue>(other);
    }
    void OnValueRemoveOther(int v) {
        got.push_back(v);
        if (other) ev->Remove<&Listener::OnValue>(other);
    }
    Listener* other = nullptr;
};

// Throws from a scene-change handler, as a careless level script might.
class Grumpy : public engine::Component {
  public:
    void OnSceneChanged(const engine::Scene&, const engine::Scene&) {
        throw std::runtime_error("no scene for me");
    }
};

struct Counter {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

}  // namespace

TEST(Event, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    testing_support::TestWorld world;
    engine::CapturingLogSink log;
    engine::Log::AddSink(&log);
    engine::GameObject* kept = world.CreateObject("Grump");
    // The handlers below belong to a component of this object, so it has to outlive the load that
    // raises the event.
    world.DontDestroyOnLoad(kept);
    auto* grumpy = kept->AddComponent<Grumpy>();
    int calm = 0;
    world.activeSceneChanged.Add<&Grumpy::OnSceneChanged>(grumpy);
    world.activeSceneChanged.Add(engine::Handler<const engine::Scene&, const engine::Scene&>::Fn(
        grumpy, &calm, [&](const engine::Scene&, const engine::Scene&) {
            ++calm;
            throw std::runtime_error("second grump");
        }));
    world.activeSceneChanged.Add(engine::Handler<const engine::Scene&, const engine::Scene&>::Fn(
        nullptr, &calm, [&](const engine::Scene&, const engine::Scene&) { ++calm; }));

    // An EXPECT, so that a failed load still reaches RemoveSink; an ASSERT would return and leave
    // the log holding a pointer to a dead local.
    EXPECT_TRUE(world.LoadSceneFromJson("Next", R"({"objects":[{"name":"Floor"}]})"));
    world.Step(2);
    engine::Log::RemoveSink(&log);

    // One count comes from the handler that adds before it throws, the other from the ownerless
    // one after it. Both stand behind Grumpy, which has thrown already.
    EXPECT_EQ(calm, 2);
    EXPECT_EQ(world.activeScene().name, "Next");
    EXPECT_NE(world.Find("Floor"), nullptr);
    // The owner is named by its path and type, the event by its name.
    for (const char* what : {"no scene for me", "second grump"}) {
        bool named = false;
        for (const auto& line : log.lines())
            named |=
                line.text.starts_with("Grump (") &&
                line.text.ends_with(engine::Str("Grumpy) handler of activeSceneChanged: ", what));
        EXPECT_TRUE(named) << what;
    }
}

TEST(Event, AnEscapingThrowLeavesTheEventUsable) {
    // Something that is not a std::exception leaves the raise; removals made in it hold and
    // later raises run as usual.
    engine::Event<int> ev("ticks");
    Counter kept, removed;
    bool thrown = false;
    ev.Add<&Counter::OnValue>(&kept);
    ev.Add<&Counter::OnValue>(&removed);
    // Added last, so both counters have had the first raise by the time this throws. The flag lets
    // the second raise finish, where Remove finds nothing left to take.
    ev.Add(engine::Handler<int>::Fn(nullptr, &ev, [&](int) {
        ev.Remove<&Counter::OnValue>(&removed);
        if (!thrown) {
            thrown = true;
            throw 7;
        }
    }));
    EXPECT_THROW(ev.Raise(1), int);
    // The counter that was kept and the lambda itself.
    EXPECT_EQ(ev.size(), 2u);
    ev.Raise(2);
    EXPECT_EQ(kept.calls, 2);
    EXPECT_EQ(removed.calls, 1);
}

TEST(Event, HandlersAreIdentifiedByOwnerAndMethod) {
    engine::Event<int> ev;
    Listener a, b;
    ev.Add<&Listener::OnValue>(&a);
    ev.Add<&Listener::OnValue>(&a);
    ev.Add<&Listener::OnValue>(&b);
    ev.Raise(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    ev.Remove<&Listener::OnValue>(&a);  // one Remove takes both
    ev.Raise(2);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    ev.Remove<&Listener::OnValueAddOther>(&b);  // another method of b: nothing removed
    ev.Raise(3);
    EXPECT_EQ(b.got, (std::vector<int>{1, 2, 3}));
}

// The remover is registered ahead of its target, so the target is taken out before its turn in the
// same raise. Were it added after, the target would already have been called.
TEST(Event, AddedWhileRaisingIsCalledFromTheNextRaiseRemovedIsNotCalled) {
    engine::Event<int> ev;
    Listener adder, added, remover, removed;
    adder.ev = remover.ev = &ev;
    adder.other = &added;
    remover.other = &removed;
    ev.Add<&Listener::OnValueAddOther>(&adder);
    ev.Add<&Listener::OnValueRemoveOther>(&remover);
    ev.Add<&Listener::OnValue>(&removed);
    ev.Raise(1);
    EXPECT_TRUE(added.got.empty());
    EXPECT_TRUE(removed.got.empty());
    // Keeps the second raise from registering the same listener once more.
    adder.other = nullptr;
    ev.Raise(2);
    EXPECT_EQ(added.got, (std::vector<int>{2}));
}
