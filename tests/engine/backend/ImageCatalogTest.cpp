/*
 * Checks the two halves of finding a picture: reading a size from SVG text, and turning an id into
 * a path under the sprites folder. ParseSvgSize and PathOf are called directly on strings. SizeOf
 * is run on a catalog over a temporary asset folder, with the log captured to count its warnings.
 */
#include "engine/backend/ImageCatalog.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"

namespace {

using engine::ImageCatalog;
using engine::Vector2;

struct SvgCase {
    const char* svg;
    // nullopt means the text must yield no size at all, rather than a zero one.
    std::optional<Vector2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootSize) {
    EXPECT_EQ(ImageCatalog::ParseSvgSize(GetParam().svg), GetParam().size);
}

// Commas and spaces both separate viewBox numbers. Percentages give no size, nor does a zero width
// beside a height of 10.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeTest,
    ::testing::Values(
        SvgCase{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 420 250"></svg>)",
                Vector2{420, 250}},
        // A part cut from a layout canvas keeps its origin; only the size counts.
        SvgCase{R"(<?xml version="1.0"?><svg viewBox="-120,35 64 56" width="9"></svg>)",
                Vector2{64, 56}},
        SvgCase{R"(<svg width="120px" height="80"></svg>)", Vector2{120, 80}},
        // The viewBox wins over width and height; a child's attributes are not the root's.
        SvgCase{R"(<svg width="10" height="10" viewBox="0 0 30 40"><rect width="5"/></svg>)",
                Vector2{30, 40}},
        SvgCase{R"(<svg width="100%" height="100%"></svg>)", std::nullopt},
        SvgCase{R"(<svg><rect viewBox="0 0 5 5"/></svg>)", std::nullopt},
        SvgCase{R"(<svg viewBox="0 0 0 10"></svg>)", std::nullopt},
        SvgCase{"not a picture", std::nullopt}));

TEST(ImageCatalogTest, WarnsOncePerMissingPicture) {
    testing_support::TempAssets assets;
    assets.Write("sprites/tools/pick.svg", R"(<svg viewBox="0 0 60 200"></svg>)");
    ImageCatalog catalog;
    engine::ScopedLogCapture log;
    EXPECT_EQ(catalog.SizeOf("tools/pick"), (Vector2{60, 200}));
    EXPECT_EQ(catalog.SizeOf("tools/none"), std::nullopt);
    // The repeated miss must give the same answer without logging again.
    EXPECT_EQ(catalog.SizeOf("tools/none"), std::nullopt);
    EXPECT_EQ(log.Count("tools/none"), 1);
    // One line in total also shows that the picture that was found logged nothing.
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace

// A picture's name, wherever it came from, never leads out of the sprites folder.
TEST(ImageCatalogTest, ANameThatLeavesTheSpritesFolderHasNoFile) {
    for (const char* id : {"/x/evil", "../../x/evil", "tools/../../x", "a//b", "./a", "a\\..\\b"})
        EXPECT_TRUE(engine::ImageCatalog::PathOf(id).empty()) << id;
    const auto inside = engine::ImageCatalog::PathOf("tools/toothbrush");
    EXPECT_EQ(inside.filename(), "toothbrush.svg");
    // Two steps up from sprites/tools/toothbrush.svg: first tools, then sprites.
    EXPECT_EQ(inside.parent_path().parent_path().filename(), "sprites");
}
