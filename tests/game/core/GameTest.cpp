/*
 * Exercises the manager registry: which managers it starts with, how a key is looked up, and what
 * replacing, initialising and updating do to order and lifetime. Tests hand recorders to the
 * registry under keys of their own and keep a raw pointer to steer them, then read the journal to
 * see which calls ran and when objects died. Failing recorders show where a pass stops and which
 * errors reach the caller. The registry is a single shared instance, so each case relies on the
 * fixture for a fresh one.
 */
#include "game/core/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "game/core/GameSceneManager.h"
#include "game/core/IPlayerManager.h"
#include "game/core/ISceneManager.h"
#include "game/core/ITimerManager.h"
#include "game/core/IUIManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/TimerManager.h"

namespace {

using core_test::Journal;
using core_test::JournalOf;
using core_test::RecordingManager;
using game::core::Game;
using game::core::IManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Registry keys of the tests; a key needs only a declared type.
struct KeyA;
struct KeyB;
struct KeyC;

// Run-time names for the registry's compile-time keys, so that a table row can list a sequence of
// replacements.
enum class Key { A, B, C, UI };

// Maps the value to the matching ChangeManager call and passes ownership on; a pointer the caller
// kept is valid for as long as the registry keeps the manager.
void Change(Key key, std::unique_ptr<IManager> m) {
    Game& g = Game::Instance();
    switch (key) {
        case Key::A:
            g.ChangeManager<KeyA>(std::move(m));
            break;
        case Key::B:
            g.ChangeManager<KeyB>(std::move(m));
            break;
        case Key::C:
            g.ChangeManager<KeyC>(std::move(m));
            break;
        case Key::UI:
            g.ChangeManager<game::core::IUIManager>(std::move(m));
            break;
    }
}

// Returns the concrete type so that a test can set the failure flags and keep a pointer before
// ownership moves to the registry.
std::unique_ptr<RecordingManager> Recorder(const std::string& name) {
    return std::make_unique<RecordingManager>(name);
}

class GameTest : public core_test::CoreTest {};

TEST_F(GameTest, ConstructionRegistersPlayerSceneAndTimerManagersUninitialised) {
    Game& g = Game::Instance();
    // The order matters beyond this test: player, scene and timer managers take the first three
    // places, and keys added later follow them in each pass.
    auto managers = g.Managers();
    ASSERT_EQ(managers.size(), 3u);
    EXPECT_NE(dynamic_cast<game::core::PlayerManager*>(managers[0]), nullptr);
    EXPECT_NE(dynamic_cast<game::core::GameSceneManager*>(managers[1]), nullptr);
    EXPECT_NE(dynamic_cast<game::core::TimerManager*>(managers[2]), nullptr);
    for (IManager* m : managers) EXPECT_FALSE(m->IsInited());
    // The lookup and the list return different base types of one object, so the cast brings both
    // to the same interface before the addresses are compared.
    EXPECT_EQ(g.GetManager<game::core::IPlayerManager>(),
              dynamic_cast<game::core::IPlayerManager*>(managers[0]));
    EXPECT_NE(g.GetManager<game::core::ISceneManager>(), nullptr);
    EXPECT_NE(g.GetManager<game::core::ITimerManager>(), nullptr);
    EXPECT_EQ(&g, &Game::Instance());
}

TEST_F(GameTest, GetManagerComparesKeysByExactType) {
    Game& g = Game::Instance();
    EXPECT_EQ(g.GetManager<game::core::IUIManager>(), nullptr);  // never installed
    // Every manager is an IManager, but IManager is no key.
    EXPECT_EQ(g.GetManager<IManager>(), nullptr);
    // The player manager is registered under IPlayerManager; asking by its concrete class finds
    // nothing, although the object is of that class.
    EXPECT_EQ(g.GetManager<game::core::PlayerManager>(), nullptr);
}

// A sequence of installations and its outcome. updateOrder also lists the recorders still owned at
// the end, and dropped gives the replaced ones in the order they were destroyed.
struct OrderCase {
    const char* label;
    std::vector<std::pair<Key, std::string>> changes;
    std::vector<std::string> updateOrder;  // after the three managers of construction
    std::vector<std::string> dropped;
};

class RegistryOrder : public GameTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RegistryOrder, ReplacementKeepsTheKeysFirstPosition) {
    const OrderCase& c = GetParam();
    for (const auto& [key, name] : c.changes) Change(key, Recorder(name));
    EXPECT_THAT(JournalOf(".Destroyed"), ElementsAreArray(c.dropped)) << c.label;
    Journal().clear();
    Game::Instance().Update();
    EXPECT_THAT(JournalOf(".Update"), ElementsAreArray(c.updateOrder)) << c.label;
    // Replacing a key must not add an entry: the size is the 3 managers of construction plus one
    // for each key the row used.
    EXPECT_EQ(Game::Instance().Managers().size(), 3 + c.updateOrder.size());

    // The registry owns exactly the managers still registered.
    Journal().clear();
    Game::ResetInstance();
    std::vector<std::string> alive = JournalOf(".Destroyed");
    // Sorted on both sides because the order of destruction at reset is not part of the check,
    // only that each remaining recorder dies exactly once.
    std::sort(alive.begin(), alive.end());
    std::vector<std::string> expected = c.updateOrder;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(alive, expected) << c.label;
}

// In the third row the keys first arrive as A, B, C. b2 then takes B's place and a3 takes A's,
// giving a3, b2, c1, while the drops follow the replacements: b1 first, then a1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryOrder,
    ::testing::Values(
        OrderCase{"new keys go to the end", {{Key::A, "a1"}, {Key::B, "b1"}}, {"a1", "b1"}, {}},
        OrderCase{"a replacement takes the old place",
                  {{Key::A, "a1"}, {Key::B, "b1"}, {Key::A, "a2"}},
                  {"a2", "b1"},
                  {"a1"}},
        OrderCase{"several replacements",
                  {{Key::A, "a1"}, {Key::B, "b1"}, {Key::C, "c1"}, {Key::B, "b2"}, {Key::A, "a3"}},
                  {"a3", "b2", "c1"},
                  {"b1", "a1"}},
        OrderCase{"the UI manager twice: only the second stays, in the first one's place",
                  {{Key::A, "a1"}, {Key::UI, "ui1"}, {Key::B, "b1"}, {Key::UI, "ui2"}},
                  {"a1", "ui2", "b1"},
                  {"ui1"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GameTest, ChangeManagerInitialisesEvenAnInitialisedManagerAndThenDropsTheOldOne) {
    Change(Key::UI, Recorder("ui1"));
    auto second = Recorder("ui2");
    second->SetIsInited(true);
    RecordingManager* raw = second.get();
    Change(Key::UI, std::move(second));
    // The old manager is destroyed after the new one's Init, so both exist during it. The second
    // Init entry shows that ChangeManager does not look at IsInited, unlike the registry's own
    // Init.
    EXPECT_THAT(Journal(), ElementsAre("ui1.Init", "ui2.Init", "ui1.Destroyed"));
    EXPECT_EQ(Game::Instance().GetManagerEntry<game::core::IUIManager>(), raw);
}

struct ChangeFailureCase {
    bool initedBeforeFailure;
};

class ChangeManagerFailure : public GameTest,
                             public ::testing::WithParamInterface<ChangeFailureCase> {};

// A failed Init does not undo the installation: the new manager stays registered, and its flag is
// left at whatever Init had set before it threw. With the flag still false, a later registry Init
// tries it again.
TEST_P(ChangeManagerFailure, IsSwallowedAndTheManagerStaysWithTheIsInitedItReached) {
    auto m = Recorder("a");
    m->failInit = true;
    m->initedBeforeFailure = GetParam().initedBeforeFailure;
    RecordingManager* raw = m.get();
    engine::ScopedLogCapture log;
    EXPECT_NO_THROW(Change(Key::A, std::move(m)));
    EXPECT_EQ(Game::Instance().GetManagerEntry<KeyA>(), raw);
    EXPECT_EQ(raw->IsInited(), GetParam().initedBeforeFailure);
    EXPECT_TRUE(log.lines().empty());  // nothing is logged
    // The caller goes on: the next installation happens.
    Change(Key::B, Recorder("b"));
    EXPECT_NE(Game::Instance().GetManagerEntry<KeyB>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeManagerFailure,
                         ::testing::Values(ChangeFailureCase{false}, ChangeFailureCase{true}));

TEST_F(GameTest, InitSkipsInitialisedManagersAndAFailureEndsThePass) {
    auto a = Recorder("a");
    auto b = Recorder("b");
    RecordingManager* ra = a.get();
    RecordingManager* rb = b.get();
    ra->failInit = true;
    Change(Key::A, std::move(a));  // fails, swallowed: not initialised
    Change(Key::B, std::move(b));
    // ChangeManager has already initialised b. Clearing the flag makes b due again, so its absence
    // from the journal below means that the pass stopped at a and not that b was skipped.
    rb->SetIsInited(false);
    Journal().clear();

    EXPECT_THROW(Game::Instance().Init(), engine::MissingObject);
    EXPECT_THAT(Journal(), ElementsAre("a.Init"));  // b is not reached
    EXPECT_FALSE(rb->IsInited());
    // The managers before the failing one were initialised in that pass.
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Game::Instance().Managers()[i]->IsInited());

    // Once a can succeed, the next pass takes up the managers still uninitialised, a and b, and
    // the pass after that finds nothing left to do.
    ra->failInit = false;
    Journal().clear();
    Game::Instance().Init();
    EXPECT_THAT(Journal(), ElementsAre("a.Init", "b.Init"));
    Journal().clear();
    Game::Instance().Init();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(GameTest, UpdateRunsEveryManagerAndAFailureEndsThePass) {
    auto a = Recorder("a");
    RecordingManager* ra = a.get();
    Change(Key::A, std::move(a));
    auto b = Recorder("b");
    b->failInit = true;  // uninitialised managers are updated too
    Change(Key::B, std::move(b));
    ra->failUpdate = true;
    Journal().clear();

    // The exception leaves Update, so b misses this pass; containing it is up to the caller. The
    // second pass runs both, which shows that a failure does not take a manager out of later
    // updates.
    EXPECT_THROW(Game::Instance().Update(), engine::MissingObject);
    EXPECT_THAT(Journal(), ElementsAre("a.Update"));

    ra->failUpdate = false;
    Journal().clear();
    Game::Instance().Update();
    EXPECT_THAT(Journal(), ElementsAre("a.Update", "b.Update"));
}

// A manager whose Update installs a replacement for itself (a scene load completing inside
// the pass): it stays alive until the pass is over.
class SelfReplacingManager : public RecordingManager {
  public:
    SelfReplacingManager() : RecordingManager("self") {}
    // The line after Change still uses this object's name and so depends on the registry holding
    // the replaced manager until the pass ends; dropping it at once would leave the call running
    // on a destroyed object.
    void Update() override {
        Change(Key::A, std::make_unique<RecordingManager>("next"));
        Journal().push_back(name() + ".StillHere");
    }
};

TEST_F(GameTest, AManagerReplacedDuringThePassLivesUntilThePassEnds) {
    Change(Key::A, std::make_unique<SelfReplacingManager>());
    Change(Key::B, Recorder("b"));
    Journal().clear();
    Game::Instance().Update();
    // The replacement is initialised at once but gets no Update in this pass, because its place
    // has already been visited. b still runs, and the old manager goes last; outside a pass it
    // would be dropped right after the replacement's Init.
    EXPECT_THAT(Journal(),
                ElementsAre("next.Init", "self.StillHere", "b.Update", "self.Destroyed"));
}

class RecordingState : public game::core::IAppState {
  public:
    // Captures what the game reports as its state while this one is being installed, so the test
    // can tell storing before the call from storing after it.
    void SetState() override { currentDuringSetState = Game::Instance().GetState(); }
    const char* Name() const override { return "RecordingState"; }
    game::core::IAppState* currentDuringSetState = nullptr;
};

TEST_F(GameTest, SetStateStoresTheStateBeforeInstallingIt) {
    auto state = std::make_shared<RecordingState>();
    Game::Instance().SetState(state);
    // A state may ask the game for the current state during its own installation and must find
    // itself there, not its predecessor.
    EXPECT_EQ(state->currentDuringSetState, state.get());
    EXPECT_EQ(Game::Instance().GetState(), state.get());
}

}  // namespace
