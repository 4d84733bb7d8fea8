// The sandbox services' durable file writes: a whole file replaced at once, or nothing
// changed and the failure told.

#include "sdk/analytics/SandboxFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using sdk::analytics::SandboxFiles;

TEST(SandboxFiles, ADurableWriteReplacesTheWholeFileOrChangesNothing) {
    fs::path dir = testing_support::MakeTempDir("durable");
    fs::path file = dir / "store" / "purchases.json";
    engine::ScopedLogCapture log;
    ASSERT_TRUE(SandboxFiles::WriteDurably(file, "{\"owned\":[\"a\",\"b\"]}\n"));
    ASSERT_TRUE(SandboxFiles::WriteDurably(file, "{\"owned\":[]}\n"));
    EXPECT_EQ(*engine::Assets::ReadText(file), "{\"owned\":[]}\n")
        << "shorter: nothing is left over";
    EXPECT_FALSE(fs::exists(dir / "store" / "purchases.json.tmp"));
    EXPECT_TRUE(log.lines().empty());

    // A folder in the file's place: nothing is replaced, nothing is left behind, one error.
    fs::create_directories(dir / "taken");
    EXPECT_FALSE(SandboxFiles::WriteDurably(dir / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_FALSE(fs::exists(dir / "taken.tmp"));
    // A file where its folder should be: nothing can be written there.
    EXPECT_FALSE(SandboxFiles::WriteDurably(file / "inner.json", "x"));
    EXPECT_EQ(*engine::Assets::ReadText(file), "{\"owned\":[]}\n");
    EXPECT_EQ(log.lines().size(), 2u);
    fs::remove_all(dir);
}

}  // namespace
