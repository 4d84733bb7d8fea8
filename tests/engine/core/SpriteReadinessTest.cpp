// The scene changes tell the sprite preparer which scene comes and when it went live; without
// one every answer is yes.

#include "engine/core/SpriteReadiness.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/SpritePreparer.h"

namespace {

// Writes down the calls in the order they arrive and answers Ready from a field the test sets, so
// the answer changes only when the test says so.
struct Journal : engine::SpritePreparer {
    void Prepare(std::string_view scene) override {
        calls.push_back("prepare " + std::string(scene));
    }
    void SceneChanged() override { calls.push_back("changed"); }
    bool Ready() const override { return ready; }
    std::vector<std::string> calls;
    bool ready = false;
};

const char* kEmpty = R"({ "objects": [ { "name": "Thing" } ] })";

TEST(SpriteReadinessTest, LoadRequestsPrepareTheSceneAndItsActivationResetsReadiness) {
    testing_support::TempAssets assets;
    assets.Write("scenes/Next.json", kEmpty);
    assets.Write("scenes/Later.json", kEmpty);
    testing_support::TestWorld world;
    auto& readiness = world.Service<engine::SpriteReadiness>();
    EXPECT_TRUE(readiness.Ready()) << "no preparer: always ready";
    Journal journal;
    readiness.SetPreparer(&journal);
    // The static question gives the answer of this world's service, which now passes on the
    // preparer's false.
    EXPECT_FALSE(engine::SpriteReadiness::ReadyNow());

    ASSERT_TRUE(world.LoadScene("Next"));
    // Prepare comes with the request itself, before any Step has loaded the scene.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"prepare Next"}));
    world.Step();  // the load happens at the frame's end
    auto async = world.LoadSceneAsync("Later");
    async->allowSceneActivation = false;
    // While the load is held, Later has been prepared but has not gone live, so no second
    // "changed" is logged.
    world.Step(3);
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"prepare Next", "changed", "prepare Later"}));
    EXPECT_FALSE(world.LoadScene("NoSuchScene"));  // nothing to prepare
    async->allowSceneActivation = true;
    world.Step(2);
    EXPECT_EQ(journal.calls.back(), "changed");
    // Two prepares and two changes; the refused NoSuchScene added no call.
    EXPECT_EQ(journal.calls.size(), 4u);
    journal.ready = true;
    EXPECT_TRUE(engine::SpriteReadiness::ReadyNow());
    // The service holds a plain pointer, and journal is destroyed before world because it was
    // declared later. Detaching it keeps the world from being left with a dangling pointer.
    readiness.SetPreparer(nullptr);
}

}  // namespace
