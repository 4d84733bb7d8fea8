// The shared art every level uses, drawn off-screen as the game draws it: the surgery room,
// the chair, the four tool tables, the bin, the progress bar, the UI pieces, every tool at
// rest and in hand, and every tool icon. Each picture must exist and rasterise (no
// placeholder, no warning); the pictures are written to the build folder to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "SceneJson.h"
#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Log.h"

namespace {

using testing_support::TestWorld;

// Names under "ToolsIcons/". The 22 entries fill the two rows of 11 that ToolsScene lays out; a
// 23rd would be drawn on top of the twelfth, because the row is chosen only by whether the index
// is below 11.
const std::vector<std::string> kToolIcons = {"Toothbrush",
                                             "Toothbrush_Gippo",
                                             "Toothbrush_Lion",
                                             "Toothbrush_Gorilla",
                                             "Pincet",
                                             "Zond",
                                             "Bormachine",
                                             "PlombaTool",
                                             "LaserTool",
                                             "AirToolDragger",
                                             "XrayScreen",
                                             "Syringe",
                                             "Knife",
                                             "Tampon",
                                             "Spray",
                                             "DentClip",
                                             "NewTooth",
                                             "GelBottle",
                                             "PolishingMachine",
                                             "StoneTool",
                                             "Ultraviolettool",
                                             "Breckets"};

// Names under "tools/", also 22 for two rows of 11. ToolsScene reads entries up to index 20
// directly for the tools in hand, so a list shorter than 21 would be read past its end.
const std::vector<std::string> kTools = {"toothbrush",
                                         "toothbrush_gippo",
                                         "toothbrush_lion",
                                         "toothbrush_gorilla",
                                         "pincet_open",
                                         "zond",
                                         "bormachine",
                                         "plomba_spoon",
                                         "laser",
                                         "air_tool",
                                         "xray_screen",
                                         "syringe",
                                         "knife",
                                         "tampon",
                                         "spray",
                                         "dentclip_half_front",
                                         "new_tooth",
                                         "gel_bottle",
                                         "polishing_machine",
                                         "stone_tool",
                                         "ultraviolet",
                                         "brecket"};

using testing_support::SpriteObject;
using testing_support::UiObject;

// `extra` is pasted as it is straight after the sprite's closing quote, so it must be empty or
// begin with a comma. With ", \"filled\": true" the result is { "type": "Image", "sprite": "...",
// "filled": true }.
std::string Image(const std::string& sprite, const std::string& extra = "") {
    return R"({ "type": "Image", "sprite": ")" + sprite + "\"" + extra + " }";
}

// Each object must already be a complete piece of JSON; nothing is checked or escaped here, and a
// broken one shows up when the test loads the scene. The comma goes before every object but the
// first, so an empty list is still valid.
std::string Scene(std::vector<std::string> objects) {
    std::string s = R"({ "objects": [ )";
    for (size_t i = 0; i < objects.size(); ++i) s += (i ? ", " : "") + objects[i];
    return s + " ] }";
}

// The surgery with its furniture side by side, the progress bar, the back button and timer.
std::string RoomScene() {
    // Sprites are placed in world units around the camera at 0, 0, while the canvas children use
    // pixels of the 1920 by 1080 picture. The number after each sprite's picture rises from -100
    // for the background to -40 for the hint, which keeps the furniture in front of the wall and
    // the bin's front over its back.
    return Scene({
        R"({ "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })",
        SpriteObject("Background", 0, 0, "shared/background", -100),
        SpriteObject("Chair", 0, 0.6f, "shared/chair", -80, 0.7f),
        SpriteObject("WorkTable", 0, 3.9f, "shared/work_table", -75, 0.6f),
        SpriteObject("Table1", -6, -4.1f, "shared/table_first", -70, 0.45f),
        SpriteObject("Table2", -2.5f, -4.1f, "shared/table_second", -70, 0.45f),
        SpriteObject("Table3", 1, -4.1f, "shared/table_third", -70, 0.45f),
        SpriteObject("Table4", 4.5f, -4.1f, "shared/table_fourth", -70, 0.45f),
        SpriteObject("BinBack", -3.5f, -1.3f, "shared/bin_back", -65),
        SpriteObject("BinFront", -3.5f, -1.3f, "shared/bin_front", -60),
        SpriteObject("Holder", 7.9f, -0.2f, "shared/progress_holder", -50),
        SpriteObject("Fill", 7.9f, -2.7f, "shared/progress_fill", -49),
        SpriteObject("IconFrame", 7.9f, 3.3f, "shared/progress_icon_frame", -48),
        SpriteObject("Icon", 7.9f, 3.3f, "ToolsIcons/Toothbrush", -47),
        SpriteObject("Hint", 3.5f, -0.5f, "shared/hint_outline", -40, 0.6f),
        R"({ "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ )" +
            UiObject("Back", 110, 980, 160, 160, Image("shared/back_button")) + ", " +
            UiObject("Timer", 360, 980, 300, 120, Image("shared/timer_panel")) + ", " +
            UiObject(
                "Seconds", 400, 980, 160, 80,
                R"({ "type": "Text", "text": "42", "fontSize": 48, "color": [0.23, 0.18, 0.31, 1], "alignment": "MiddleCenter" })") +
            " ] }",
    });
}

// The end panel over the faded surgery: three stars, the time slider, the next button.
std::string EndPanelScene() {
    // UI positions are centres: the fade at 960, 540 with size 1920 by 1080 covers the whole
    // picture. The track, 600 wide around 960, runs from 660 to 1260; the fill's box, 300 wide
    // around 810, starts at the same 660 and ends at 960, where the handle sits. One star is empty
    // so that both star pictures are drawn.
    return Scene({
        R"({ "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })",
        SpriteObject("Background", 0, 0, "shared/background", -100),
        R"({ "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ )" +
            UiObject("FadePanel", 960, 540, 1920, 1080,
                     Image("shared/fade_panel", R"(, "color": [0.118, 0.082, 0.188, 0.6])")) +
            ", " + UiObject("EndPanel", 960, 540, 1000, 720, Image("shared/end_panel")) + ", " +
            UiObject("Star1", 760, 750, 200, 200, Image("shared/star_full")) + ", " +
            UiObject("Star2", 960, 780, 220, 220, Image("shared/star_full")) + ", " +
            UiObject("Star3", 1160, 750, 200, 200, Image("shared/star_empty")) + ", " +
            UiObject("Track", 960, 520, 600, 60, Image("shared/slider_track")) + ", " +
            UiObject("SliderFill", 810, 520, 300, 60,
                     Image("shared/slider_fill", R"(, "filled": true, "fillAmount": 0.5)")) +
            ", " + UiObject("Handle", 960, 520, 100, 100, Image("shared/slider_handle")) + ", " +
            UiObject("Next", 960, 360, 260, 150, Image("shared/button_next")) + " ] }",
    });
}

// Every tool at rest (0.7, upright) on the top rows and in hand (scale 1, tilted 20 degrees)
// below, and every tool icon along the bottom, over the room background.
std::string ToolsScene() {
    std::vector<std::string> o = {
        R"({ "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })",
        SpriteObject("Background", 0, 0, "shared/background", -100),
    };
    for (size_t i = 0; i < kTools.size(); ++i) {
        // Eleven columns 1.62 apart run from -8.1 to 8.1, evenly about the middle. Tool 12, for
        // example, falls in column 1 of the second row, at x = -6.48 and y = 1.2.
        float x = -8.1f + float(i % 11) * 1.62f;
        float y = i < 11 ? 3.6f : 1.2f;
        o.push_back(SpriteObject("Rest" + std::to_string(i), x, y, "tools/" + kTools[i], 0, 0.7f));
    }
    // One row has room for 11, so every second tool is taken: entries 0, 2 and so on up to 20. The
    // order of 1 puts them over the tools at rest, which have 0.
    for (size_t i = 0; i < 11; ++i)
        o.push_back(SpriteObject("Hand" + std::to_string(i), -8.1f + float(i) * 1.62f, -1.6f,
                                 "tools/" + kTools[i * 2], 1, 0.8f, 20));
    for (size_t i = 0; i < kToolIcons.size(); ++i) {
        float x = -8.1f + float(i % 11) * 1.62f;
        // The icons use the same columns as the tools, in two closer rows under everything else,
        // with the highest order of the three groups.
        float y = i < 11 ? -3.6f : -4.6f;
        o.push_back(
            SpriteObject("Icon" + std::to_string(i), x, y, "ToolsIcons/" + kToolIcons[i], 2, 0.9f));
    }
    return Scene(o);
}

// The name becomes both the end of the test's name and the picture's file name, so it must be
// unique and made of letters, digits and underscores. The scene is kept as a function, so its text
// is built when the test runs, after the lists above exist.
struct GalleryCase {
    const char* name;
    std::string (*scene)();
};

class WindowGalleryTest : public ::testing::TestWithParam<GalleryCase> {};

TEST_P(WindowGalleryTest, EveryPictureIsDrawnFromItsArt) {
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("Gallery", GetParam().scene()));
    // Shared by the system that builds the frame and the target that draws it, and declared before
    // both so that it outlives them.
    engine::ImageCatalog catalog;
    engine::RenderSystem system(world, catalog, nullptr);
    system.SetTargetSize(1920, 1080);
    engine::OffscreenTarget target(1920, 1080, catalog);
    ASSERT_TRUE(target.ok());
    // One step lets the loaded scene update once before a frame is built from it.
    world.Step(1);

    // Capturing starts only now, so messages from loading the scene are not judged here, only
    // those from building and drawing the frame.
    engine::ScopedLogCapture log;
    engine::RenderFrame frame = system.BuildFrame();
    target.renderer().Draw(frame);
    // Every line above Info level becomes its own failure, so a single run names all the pictures
    // with trouble.
    for (const auto& line : log.lines())
        if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.text;

    // Every image command came from its own art, not from the checker.
    for (const engine::DrawCommand& c : frame.commands) {
        // Other kinds of command, such as text, have no picture to look up.
        if (c.kind != engine::DrawCommand::Kind::Image) continue;
        // Asks for the same name and raster scale that the command carries, so the answer is about
        // the picture at the size it was drawn.
        EXPECT_FALSE(target.renderer().images().IsPlaceholder(
            target.renderer().images().Get(c.image, c.rasterScale)))
            << c.image;
    }
    // The checks on the log and the pictures do not stop the test, so the file is written even
    // when they fail and the fault can be seen in it.
    std::filesystem::path out = std::filesystem::path(DENTIST_BUILD_DIR) / "gallery";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(target.SavePng((out / (std::string(GetParam().name) + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(SharedArt, WindowGalleryTest,
                         ::testing::Values(GalleryCase{"room", &RoomScene},
                                           GalleryCase{"end_panel", &EndPanelScene},
                                           GalleryCase{"tools", &ToolsScene}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
