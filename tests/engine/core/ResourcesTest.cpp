// Resource paths are found under the authored root, then the generated one; a found path is
// remembered for the roots it was found under, a missing one is looked for again.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Assets.h"

using engine::Resources;
using testing_support::TempAssets;

TEST(Resources, AFoundPathBelongsToItsRootsAndAMissingOneIsLookedForAgain) {
    TempAssets first;
    first.Write("resources/Sound/Ding.wav", "first");
    auto found = Resources::Resolve("Sound/Ding", {".wav"});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, first.root() / "resources/Sound/Ding.wav");
    // Asked again with other extensions it is another question.
    EXPECT_FALSE(Resources::Resolve("Sound/Ding", {".ogg"}));
    {
        // Another authored root answers for itself.
        TempAssets second;
        second.Write("resources/Sound/Ding.wav", "second");
        auto again = Resources::Resolve("Sound/Ding", {".wav"});
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, second.root() / "resources/Sound/Ding.wav");
    }
    // Back on the first root, a file missing at the first question is found once written.
    EXPECT_EQ(*Resources::Resolve("Sound/Ding", {".wav"}),
              first.root() / "resources/Sound/Ding.wav");
    EXPECT_FALSE(Resources::Resolve("Sound/Late", {".wav"}));
    first.Write("resources/Sound/Late.wav", "late");
    EXPECT_TRUE(Resources::Resolve("Sound/Late", {".wav"}));
    EXPECT_FALSE(Resources::Resolve("../escape", {".wav"}));
}
