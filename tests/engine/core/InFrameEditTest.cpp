// Edits of the world that cannot be done inside a frame. Replacing the scene at once would
// free the objects whose code is running: with engine checks off the load waits for the end
// of the frame (the sanitizer build runs this way), with checks on it stops the game with
// the message. A frame run from inside a frame is skipped.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestWorld.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using testing_support::TempAssets;
using testing_support::TestWorld;

namespace {

const char* kNextScene = R"({"objects":[{"name":"Floor"}]})";

// Loads the next scene from its Update, once, and notes what it still sees right after.
class EagerLoader : public engine::Component {
  public:
    std::function<bool(engine::World&)> load;
    bool returned = false;
    std::string sceneRightAfter;
    bool selfFoundRightAfter = false;
    void Update() override {
        if (!load) return;
        auto go = std::move(load);
        load = nullptr;
        returned = go(world());
        sceneRightAfter = world().activeScene().name;
        selfFoundRightAfter = world().Find("Loader") == gameObject();
    }
};

// Engine checks switched for one test, restored afterwards.
class ChecksSwitched {
  public:
    explicit ChecksSwitched(bool on) : was_(engine::Assert::enabled()) {
        engine::Assert::SetEnabled(on);
    }
    ~ChecksSwitched() { engine::Assert::SetEnabled(was_); }

  private:
    bool was_;
};

struct LoadCase {
    const char* what;
    std::function<bool(engine::World&)> load;
    const char* reported;
};

std::vector<LoadCase> LoadCases() {
    return {
        {"by name", [](engine::World& w) { return w.LoadSceneNow("Next"); },
         "engine check failed: LoadSceneNow(\"Next\")"},
        {"from text", [](engine::World& w) { return w.LoadSceneFromJson("Next", kNextScene); },
         "engine check failed: LoadSceneFromJson(\"Next\")"},
    };
}

}  // namespace

TEST(InFrameSceneLoad, WithChecksOffTheLoadWaitsForTheEndOfTheFrame) {
    ChecksSwitched off(false);
    for (const LoadCase& c : LoadCases()) {
        TempAssets assets;
        assets.Write("scenes/Next.json", kNextScene);
        TestWorld world;
        ASSERT_TRUE(world.LoadSceneFromJson("First", R"({"objects":[{"name":"Loader"}]})"));
        auto* loader = world.Find("Loader")->AddComponent<EagerLoader>();
        loader->load = c.load;
        engine::CapturingLogSink log;
        engine::Log::AddSink(&log);
        world.Step();
        engine::Log::RemoveSink(&log);

        EXPECT_TRUE(log.Contains(c.reported)) << c.what;
        EXPECT_EQ(world.activeScene().name, "Next") << c.what;
        EXPECT_NE(world.Find("Floor"), nullptr) << c.what;
        EXPECT_EQ(world.Find("Loader"), nullptr) << c.what;
    }
}

TEST(InFrameSceneLoad, WithChecksOffTheCallerRunsOnInTheOldScene) {
    ChecksSwitched off(false);
    for (const LoadCase& c : LoadCases()) {
        TempAssets assets;
        assets.Write("scenes/Next.json", kNextScene);
        TestWorld world;
        engine::GameObject* kept = world.CreateObject("Loader");
        world.DontDestroyOnLoad(kept);  // survives the load, so its notes can be read
        auto* loader = kept->AddComponent<EagerLoader>();
        loader->load = c.load;
        world.Step();
        EXPECT_TRUE(loader->returned) << c.what;
        EXPECT_EQ(loader->sceneRightAfter, "Untitled") << c.what;
        EXPECT_TRUE(loader->selfFoundRightAfter) << c.what;
        EXPECT_EQ(world.activeScene().name, "Next") << c.what;
    }
}

TEST(InFrameSceneLoad, AHandlerOfASceneChangeThatLoadsAgainWaits) {
    // Between frames, but inside the change that is running: the second load waits too.
    ChecksSwitched off(false);
    TempAssets assets;
    assets.Write("scenes/Next.json", kNextScene);
    TestWorld world;
    int changes = 0;
    world.sceneLoaded.Add(engine::Handler<const engine::Scene&, engine::LoadSceneMode>::Fn(
        nullptr, &changes, [&](const engine::Scene& s, engine::LoadSceneMode) {
            ++changes;
            if (s.name == "First") world.LoadSceneNow("Next");
        }));
    engine::CapturingLogSink log;
    engine::Log::AddSink(&log);
    ASSERT_TRUE(world.LoadSceneFromJson("First", R"({"objects":[{"name":"Start"}]})"));
    EXPECT_EQ(world.activeScene().name, "First");
    EXPECT_NE(world.Find("Start"), nullptr);
    world.Step();
    engine::Log::RemoveSink(&log);
    EXPECT_TRUE(log.Contains("engine check failed: LoadSceneNow(\"Next\")"));
    EXPECT_EQ(world.activeScene().name, "Next");
    EXPECT_EQ(changes, 2);
}

namespace {
// Runs a whole frame from its Update, as a confused test helper might.
class FrameInFrame : public engine::Component {
  public:
    void Update() override { world().Frame(1.0 / 60.0); }
};
}  // namespace

TEST(InFrameEdit, WithChecksOffAFrameInsideAFrameIsSkipped) {
    ChecksSwitched off(false);
    TestWorld world;
    world.CreateObject("Looper")->AddComponent<FrameInFrame>();
    engine::CapturingLogSink log;
    engine::Log::AddSink(&log);
    world.Step(3);
    engine::Log::RemoveSink(&log);
    EXPECT_EQ(world.time().frameCount, 3u);
    EXPECT_EQ(log.Count("engine check failed: World::Frame called from inside a frame"), 3);
}

TEST(InFrameSceneLoadDeathTest, WithChecksOnTheLoadStopsTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const LoadCase& c : LoadCases()) {
        EXPECT_DEATH(
            {
                ChecksSwitched on(true);
                TempAssets assets;
                assets.Write("scenes/Next.json", kNextScene);
                TestWorld world;
                world.CreateObject("Loader")->AddComponent<EagerLoader>()->load = c.load;
                world.Step();
            },
            testing::HasSubstr(c.reported))
            << c.what;
    }
}
