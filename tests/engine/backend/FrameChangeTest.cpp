// Whether a window frame is drawn again: only a frame that would show exactly the picture
// already on screen is skipped; anything unsure draws.

#include "engine/backend/FrameChange.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using engine::DrawCommand;
using engine::FrameChange;
using engine::RenderFrame;

// Returns a fresh, equal frame on each call. The edits below rely on its order: command 0 is the
// picture and command 1 the text.
RenderFrame Menu() {
    RenderFrame f;
    f.width = 1280;
    f.height = 720;
    f.viewport = engine::Viewport::Letterbox(1280, 720);
    DrawCommand bg;
    bg.image = "menu/background";
    bg.x = 640;
    bg.y = 360;
    bg.w = 1280;
    bg.h = 720;
    DrawCommand title;
    title.kind = DrawCommand::Kind::Text;
    title.text = "Play";
    title.fontPixels = 40;
    f.commands = {bg, title};
    return f;
}

// Each case starts with a new FrameChange, so no case depends on the one before. The frame is
// edited in place after being shown, so FrameChange has to keep its own record of it; a pointer to
// the caller's frame would compare it with itself and miss the edit.
TEST(FrameChange, AFrameLikeTheLastIsSkippedAndAnyVisibleDifferenceDraws) {
    // Held constant so that the frame's contents alone decide.
    const FrameChange::Textures same{7, true};
    struct Case {
        const char* what;
        std::function<void(RenderFrame&)> edit;
    };
    const Case cases[] = {
        {"moved a hundredth of a pixel", [](RenderFrame& f) { f.commands[0].x += 0.01f; }},
        {"turned", [](RenderFrame& f) { f.commands[0].angle = 1; }},
        {"faded", [](RenderFrame& f) { f.commands[0].color.a = 0.99f; }},
        {"mirrored", [](RenderFrame& f) { f.commands[0].flipX = true; }},
        {"cut", [](RenderFrame& f) { f.commands[0].fill = 0.5f; }},
        {"another picture", [](RenderFrame& f) { f.commands[0].image = "menu/night"; }},
        {"another raster scale", [](RenderFrame& f) { f.commands[0].rasterScale = 2; }},
        {"another text", [](RenderFrame& f) { f.commands[1].text = "Plays"; }},
        {"another alignment",
         [](RenderFrame& f) { f.commands[1].alignment = engine::TextAnchor::MiddleCenter; }},
        {"one more command", [](RenderFrame& f) { f.commands.push_back(f.commands[0]); }},
        {"one command less", [](RenderFrame& f) { f.commands.pop_back(); }},
        {"the same commands in another order",
         [](RenderFrame& f) { std::swap(f.commands[0], f.commands[1]); }},
        {"a resized window",
         [](RenderFrame& f) {
             // Width and viewport change together, as in a real resize; the next case moves the
             // viewport alone.
             f.width = 1281;
             f.viewport = engine::Viewport::Letterbox(1281, 720);
         }},
        {"the same target, another viewport", [](RenderFrame& f) { f.viewport.x += 1; }},
    };
    for (const Case& c : cases) {
        FrameChange change;
        RenderFrame f = Menu();
        EXPECT_TRUE(change.NeedsDraw(f, same)) << "the first frame draws";
        EXPECT_FALSE(change.NeedsDraw(f, same)) << "the same frame again";
        c.edit(f);
        EXPECT_TRUE(change.NeedsDraw(f, same)) << c.what;
        EXPECT_FALSE(change.NeedsDraw(f, same)) << c.what << ", then held still";
        // Going back must draw as well, which shows that the comparison is with the last frame and
        // not with the first.
        EXPECT_TRUE(change.NeedsDraw(Menu(), same)) << c.what << ", then back";
    }
}

// The frame is constant here, so the answers come from the texture state and Invalidate() alone.
// The first value is a number that differs once textures have changed, the second tells whether
// the frame had all its pictures. Each reason to draw is followed by a repeat that is skipped,
// except while pictures are lacking.
TEST(FrameChange, TexturesOnTheirWayOrChangedAndARequestedPictureDrawAgain) {
    FrameChange change;
    const RenderFrame f = Menu();
    EXPECT_TRUE(change.NeedsDraw(f, {1, false}));
    EXPECT_TRUE(change.NeedsDraw(f, {1, false})) << "pictures still coming: drawn every frame";
    EXPECT_TRUE(change.NeedsDraw(f, {2, true})) << "the last one arrived";
    EXPECT_FALSE(change.NeedsDraw(f, {2, true}));
    EXPECT_TRUE(change.NeedsDraw(f, {3, true})) << "a texture made or freed";
    EXPECT_FALSE(change.NeedsDraw(f, {3, true}));
    change.Invalidate();
    EXPECT_TRUE(change.NeedsDraw(f, {3, true})) << "the window was exposed";
    EXPECT_FALSE(change.NeedsDraw(f, {3, true}));
    EXPECT_TRUE(change.NeedsDraw(f, {3, false})) << "a frame lacked a picture";
    // The number is still 3 and the pictures are complete, but the frame on screen was drawn
    // without one of them. Comparing just the number would leave that gap showing.
    EXPECT_TRUE(change.NeedsDraw(f, {3, true})) << "and the one after it draws too";
    EXPECT_FALSE(change.NeedsDraw(f, {3, true}));
}

}  // namespace
