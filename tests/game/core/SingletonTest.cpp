/*
 * Checks three ways of reaching one shared instance of a component: by scene, persistent across
 * loads, and as a service. The fixture tests use two small scenes, A and B, to see what survives a
 * load. The liveness tests run the same steps over a table of the three accessors, with the
 * expected differences held as data in each row. An accessor that has shut down stays so until a
 * new TestWorld starts, so each case builds its own world.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/SDKSingleton.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SceneSingleton.h"

namespace {

using game::core::PersistentSingleton;
using game::core::SceneSingleton;

class Board : public SceneSingleton<Board> {};
class Keeper : public PersistentSingleton<Keeper> {
  public:
    void Init() override { ++inits; }
    int inits = 0;
};
// A plain component reached through the persistent accessor.
class Plain : public engine::Component {};
class Service : public game::ads::SDKSingleton<Service> {};

struct SingletonTest : ::testing::Test {
    testing_support::TempAssets assets;
    testing_support::TestWorld world;
    void SetUp() override {
        // The level is shared by the whole process, so TearDown has to set it back to Warning for
        // later tests.
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        assets.Write("scenes/build.json", R"(["A", "B"])");
        assets.Write("scenes/A.json", R"({ "objects": [ { "name": "Filler" } ] })");
        assets.Write("scenes/B.json", R"({ "objects": [ { "name": "Filler" } ] })");
        ASSERT_TRUE(world.LoadSceneNow("A"));
    }
    void TearDown() override { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    // Asks for the load and then runs one step, so callers see the world after the change of
    // scene. Pointers to objects of the old scene that were not kept alive must not be used
    // afterwards.
    void Load(const char* scene) {
        ASSERT_TRUE(world.LoadScene(scene));
        world.Step();
    }
};

TEST_F(SingletonTest, SceneInstanceIsTheFirstLiveOneAndIsLookedUpAgainWhenGone) {
    auto* first = world.CreateObject("First")->AddComponent<Board>();
    auto* second = world.CreateObject("Second")->AddComponent<Board>();
    EXPECT_EQ(Board::instance(), first);
    world.Destroy(first->gameObject());
    // No step has run since Destroy, so the first object is only marked at this point and the
    // lookup already skips it.
    EXPECT_EQ(Board::instance(), second);  // going counts as gone
    world.Step();
    EXPECT_EQ(Board::instance(), second);
}

TEST_F(SingletonTest, SceneInstanceMissingIsLoggedAndNull) {
    // The component exists but its object is inactive, and that is not enough for the lookup to
    // find it.
    world.CreateObject("Off")->AddComponent<Board>()->gameObject()->SetActive(false);
    engine::ScopedLogCapture log;
    EXPECT_EQ(Board::instance(), nullptr);
    EXPECT_TRUE(log.Contains("An instance of Board is needed in the scene, but there is none."));
}

TEST_F(SingletonTest, PersistentInstanceKeepsTheSceneOneAcrossLoads) {
    auto* found = world.CreateObject("Shop")->AddComponent<Plain>();
    // This first lookup matters beyond its result: it is what gets the object kept alive, so the
    // same pointer is still good after the load of B.
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), found);
    Load("B");
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), found);
    EXPECT_EQ(found->gameObject()->scene(), engine::World::kKeptAlive);
}

TEST_F(SingletonTest, PersistentInstanceIsCreatedWhenTheScenesHaveNone) {
    Plain* made = PersistentSingleton<Plain>::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(),
              "(singleton) " + game::core::SingletonCore::FullName<Plain>());
    EXPECT_EQ(made->gameObject()->scene(), engine::World::kKeptAlive);
    Load("B");
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), made);
}

TEST_F(SingletonTest, PersistentInstanceAmongSeveralStaysWithItsScene) {
    // A Ref is held instead of a plain pointer because the object goes with scene A. The Ref can
    // then be tested for emptiness, where a plain pointer would dangle.
    engine::Ref<Plain> first = world.CreateObject("One")->AddComponent<Plain>();
    world.CreateObject("Two")->AddComponent<Plain>();
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), first.get());
    Load("B");
    EXPECT_FALSE(first);  // nobody kept it
}

TEST_F(SingletonTest, DestroyingAPersistentOneShutsTheAccessorDown) {
    Keeper* keeper = PersistentSingleton<Keeper>::Instance();
    ASSERT_NE(keeper, nullptr);
    // Init is called by hand, and the count of exactly one shows that Instance had not called it
    // already.
    keeper->Init();
    EXPECT_EQ(keeper->inits, 1);
    world.Destroy(keeper->gameObject());
    world.Step();
    EXPECT_EQ(PersistentSingleton<Keeper>::Instance(), nullptr);
    // A live Keeper now stands in the scene, yet the accessor still answers null: the shutdown
    // outweighs what a lookup would find.
    world.CreateObject("Another")->AddComponent<Keeper>();
    EXPECT_EQ(PersistentSingleton<Keeper>::Instance(), nullptr);  // for the rest of the run
}

// The three accessors side by side, each case in worlds of its own: what counts as the
// instance, and what a second one does.
struct Accessor {
    const char* what;
    std::function<engine::Component*()> instance;
    std::function<engine::Component*(engine::GameObject*)> add;
    std::string madeName;      // the object a persistent accessor makes; "" when it makes none
    bool destroyingShutsDown;  // once an instance is destroyed, none for the rest of the run
};

// Wraps the typed calls in functions on the base component, so one loop can drive all three. The
// persistent row takes its object name from FullName, while the service row expects the short type
// name.
std::vector<Accessor> Accessors() {
    return {
        {"scene", [] { return Board::instance(); },
         [](engine::GameObject* go) { return go->AddComponent<Board>(); }, "", false},
        {"persistent", [] { return Keeper::Instance(); },
         [](engine::GameObject* go) { return go->AddComponent<Keeper>(); },
         "(singleton) " + game::core::SingletonCore::FullName<Keeper>(), true},
        {"service", [] { return Service::Instance(); },
         [](engine::GameObject* go) { return go->AddComponent<Service>(); }, "(singleton) Service",
         true},
    };
}

TEST(SingletonLivenessTest, AnInstanceBeingDestroyedIsPassedOverForTheNextLiveOne) {
    for (const Accessor& a : Accessors()) {
        SCOPED_TRACE(a.what);
        testing_support::TestWorld run;
        engine::Component* first = a.add(run.CreateObject("One"));
        engine::Component* second = a.add(run.CreateObject("Two"));
        ASSERT_EQ(a.instance(), first);
        run.Destroy(first->gameObject());
        EXPECT_EQ(a.instance(), second);
        // Checked before the step, while the first object is still going, to show that passing
        // over it does not drag the second along.
        EXPECT_FALSE(second->gameObject()->destroyRequested());  // nothing else goes
        run.Step();
        // Once the step has finished the destruction, the rows part. The scene accessor goes on
        // with the second instance, while the other two answer null although that instance is
        // still alive.
        EXPECT_EQ(a.instance(), a.destroyingShutsDown ? nullptr : second);
    }
}

// Covers six runs, three accessors times two ways of going. The null answer is checked both before
// and after the step, since the reason differs: first the instance is on its way out, then it is
// gone.
TEST(SingletonLivenessTest, NoNewInstanceIsMadeWhileTheOnlyOneIsGoingAway) {
    struct Going {
        const char* what;
        bool wholeObject;  // else only the component is removed
    };
    for (const Accessor& a : Accessors()) {
        for (Going g : {Going{"object", true}, Going{"component", false}}) {
            SCOPED_TRACE(std::string(a.what) + ", " + g.what);
            testing_support::TestWorld run;
            engine::Component* only = a.add(run.CreateObject("Only"));
            ASSERT_EQ(a.instance(), only);
            if (g.wholeObject)
                run.Destroy(only->gameObject());
            else
                run.Destroy(only);
            engine::ScopedLogCapture log;
            EXPECT_EQ(a.instance(), nullptr);
            if (!a.madeName.empty()) {
                // A null answer alone would not reveal an object made on the side, so the world is
                // also searched by the name such an object would carry. The test's own object is
                // called "Only" and cannot match.
                EXPECT_TRUE(run.FindAll(a.madeName).empty());
            }
            run.Step();
            EXPECT_EQ(a.instance(), nullptr);
            if (!a.madeName.empty()) {
                EXPECT_TRUE(run.FindAll(a.madeName).empty());
            }
        }
    }
}

TEST(SingletonLivenessTest, ASecondInstanceStaysAndTheFirstFoundIsTheOne) {
    for (const Accessor& a : Accessors()) {
        SCOPED_TRACE(a.what);
        testing_support::TestWorld run;
        engine::Component* first = a.add(run.CreateObject("One"));
        engine::Component* second = a.add(run.CreateObject("Two"));
        EXPECT_EQ(a.instance(), first);
        // The step gives a duplicate the chance to remove itself, so the checks below show that
        // both really stay.
        run.Step();
        EXPECT_EQ(a.instance(), first);
        EXPECT_NE(run.Find("Two"), nullptr);
        EXPECT_FALSE(second->gameObject()->destroyRequested());
        // With two in the scenes, neither is kept across loads.
        EXPECT_NE(first->gameObject()->scene(), engine::World::kKeptAlive);
        EXPECT_NE(second->gameObject()->scene(), engine::World::kKeptAlive);
    }
}

TEST(SingletonLivenessTest, EachNewTestWorldStartsTheAccessorsOver) {
    for (const Accessor& a : Accessors()) {
        // The scene accessor never shuts down, so it has nothing to start over.
        if (!a.destroyingShutsDown) continue;
        SCOPED_TRACE(a.what);
        {
            testing_support::TestWorld run;
            engine::Component* only = a.add(run.CreateObject("Only"));
            ASSERT_EQ(a.instance(), only);
            run.Destroy(only->gameObject());
            run.Step();
            ASSERT_EQ(a.instance(), nullptr);  // shut down for the rest of that run
        }
        // The earlier world is already gone when this one is built, because its block has closed.
        // Nothing is added here, so the instance below must be made by the accessor itself.
        testing_support::TestWorld next;
        engine::Component* made = a.instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->gameObject()->name(), a.madeName);
    }
}

// A persistent component that counts how many were ever made.
class Store : public PersistentSingleton<Store> {
  public:
    void Awake() override { ++made; }
    // Static, so the count can still be read after the world and its components are gone. The test
    // must reset it for the same reason.
    static inline int made = 0;
};
// Asks for the store while it goes, as the host does when it unsubscribes from purchases.
class AsksWhileGoing : public engine::Component {
  public:
    void OnDestroy() override { answered = Store::Instance(); }
    static inline Store* answered = nullptr;
};

TEST(SingletonLivenessTest, AWorldTearingDownNeverGrowsAFreshInstance) {
    Store::made = 0;
    {
        testing_support::TestWorld run;
        run.CreateObject("Host")->AddComponent<AsksWhileGoing>();
        ASSERT_NE(Store::Instance(), nullptr);
        // Set to a real pointer beforehand, so the null found after the block proves that
        // OnDestroy ran and got no instance. Left at null, the check would pass even if it had
        // never been called.
        AsksWhileGoing::answered = Store::Instance();
    }  // the host goes before the store
    EXPECT_EQ(AsksWhileGoing::answered, nullptr);
    // The count covers the request made during teardown as well: one store from the first call,
    // none after it.
    EXPECT_EQ(Store::made, 1);
}

}  // namespace
