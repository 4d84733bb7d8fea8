// The persistent singleton base: lookup, creation, survival across loads, shutdown.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/core/PersistentSingleton.h"

namespace sample {
class Keeper : public game::core::PersistentSingleton<Keeper> {};
}  // namespace sample

namespace {

class PersistentSingletonTest : public ::testing::Test {
  protected:
    // Held by pointer so that a test can end one world and start another within a single case.
    std::unique_ptr<testing_support::TestWorld> world =
        std::make_unique<testing_support::TestWorld>();
};

TEST_F(PersistentSingletonTest, CreatesOneNamedByTheFullTypeNameAndKeepsIt) {
    auto* k = sample::Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->gameObject()->name(), "(singleton) sample::Keeper");
    EXPECT_EQ(k->gameObject()->scene(), engine::World::kKeptAlive);
    EXPECT_EQ(sample::Keeper::Instance(), k);
}

// With two components in the scene the first one made is returned but stays in its scene, so it is
// not carried over to the next; a lone one is moved to the kept-alive scene.
TEST_F(PersistentSingletonTest, UsesTheSceneComponentAndKeepsItOnlyWhenAlone) {
    struct Case {
        int inScene;
        bool keptAlive;
    };
    for (Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.inScene);
        // The reset has to come first: assigning directly would construct the new world while the
        // old one still existed.
        world.reset();  // a new run: the next world starts with a fresh process state
        world = std::make_unique<testing_support::TestWorld>();
        std::vector<sample::Keeper*> made;
        for (int i = 0; i < c.inScene; ++i)
            made.push_back(world->CreateObject("K")->AddComponent<sample::Keeper>());
        EXPECT_EQ(sample::Keeper::Instance(), made.front());
        EXPECT_EQ(made.front()->gameObject()->scene() == engine::World::kKeptAlive, c.keptAlive);
    }
}

TEST_F(PersistentSingletonTest, NoneAfterDestruction) {
    auto* k = sample::Keeper::Instance();
    world->Destroy(k->gameObject());
    // The destruction takes effect in this step. Afterwards the lookup gives null and does not
    // create a replacement, so callers must expect null once the singleton has gone.
    world->Step();
    EXPECT_EQ(sample::Keeper::Instance(), nullptr);
}

}  // namespace
