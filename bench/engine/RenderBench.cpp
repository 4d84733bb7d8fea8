// A busy frame of the surgery at 1920 x 1080: the room, the chair, all four tool tables,
// the bin, 60 tool sprites (turned and scaled), 200 particles and the UI (panel, stars,
// slider, buttons, texts).
//   BM_RenderOffscreen  our renderer: the frame built from the world and drawn by SdlRenderer
//                       with SDL's software renderer onto a memory surface (screenshots)
//   BM_RenderFloor      the same textures and rectangles issued straight to SDL, prepared
//                       once: the least any renderer of this frame can cost
//   BM_RenderWindow     the window under Xvfb with its accelerated renderer (skipped when
//                       Xvfb is missing): build, draw and present

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SceneJson.h"
#include "TestWorld.h"
#include "e2e/XvfbServer.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

const char* kTools[] = {"toothbrush",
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
                        "brecket",
                        "water_tool"};

using testing_support::SpriteObject;
using testing_support::UiObject;

std::string BusyScene() {
    std::vector<std::string> o = {
        R"({ "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })",
        SpriteObject("Background", 0, 0, "shared/background", -100),
        SpriteObject("Chair", 0, 0.5f, "shared/chair", -90, 0.7f),
        SpriteObject("Bin", -3, -1.5f, "shared/bin_back", -85),
        SpriteObject("BinFront", -3, -1.5f, "shared/bin_front", 30),
        SpriteObject("Holder", 7.9f, -0.2f, "shared/progress_holder", -20),
        SpriteObject("Fill", 7.9f, -2.5f, "shared/progress_fill", -19),
    };
    const char* tables[] = {"table_first", "table_second", "table_third", "table_fourth"};
    for (int i = 0; i < 4; ++i)
        o.push_back(SpriteObject(std::string("Table") + char('1' + i), -0.1f + float(i % 2) * 0.2f,
                                 -3.8f + float(i / 2) * 0.1f, std::string("shared/") + tables[i],
                                 -80 + i));
    for (int i = 0; i < 60; ++i)
        o.push_back(SpriteObject("Tool" + std::to_string(i), -7.5f + float(i % 15) * 1.05f,
                                 -3.5f + float(i / 15) * 2.1f,
                                 std::string("tools/") + kTools[i % 20], i % 7,
                                 0.6f + 0.1f * float(i % 5), float((i * 37) % 90) - 45));
    o.push_back(R"({ "name": "Sparks", "position": [0, 0, 0], "components": [ { "type":
        "ParticleEmitter", "burst": 200, "lifetime": 100, "speed": [0.5, 3], "spread": 180,
        "size": [0.3, 0.3], "startColor": [1, 0.9, 0.3, 1], "endColor": [1, 0.9, 0.3, 1],
        "image": "shared/particle_star", "order": 40, "maxParticles": 200,
        "playOnAwake": true } ] })");
    std::string canvas =
        R"({ "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ )" +
        UiObject(
            "Fade", 960, 540, 1920, 1080,
            R"({ "type": "Image", "sprite": "shared/fade_panel", "color": [0.12, 0.08, 0.19, 0.3] })") +
        ", " +
        UiObject("Back", 110, 980, 160, 160,
                 R"({ "type": "Image", "sprite": "shared/back_button" })") +
        ", " +
        UiObject("Timer", 360, 980, 300, 120,
                 R"({ "type": "Image", "sprite": "shared/timer_panel" })") +
        ", " +
        UiObject(
            "Seconds", 400, 980, 160, 80,
            R"({ "type": "Text", "text": "42", "fontSize": 48, "alignment": "MiddleCenter" })") +
        ", " +
        UiObject("Panel", 960, 540, 1000, 720,
                 R"({ "type": "Image", "sprite": "shared/end_panel" })") +
        ", " +
        UiObject("Star1", 760, 750, 200, 200,
                 R"({ "type": "Image", "sprite": "shared/star_full" })") +
        ", " +
        UiObject("Star2", 960, 780, 220, 220,
                 R"({ "type": "Image", "sprite": "shared/star_full" })") +
        ", " +
        UiObject("Star3", 1160, 750, 200, 200,
                 R"({ "type": "Image", "sprite": "shared/star_empty" })") +
        ", " +
        UiObject("Track", 960, 520, 600, 60,
                 R"({ "type": "Image", "sprite": "shared/slider_track" })") +
        ", " +
        UiObject(
            "SliderFill", 960, 520, 600, 60,
            R"({ "type": "Image", "sprite": "shared/slider_fill", "filled": true, "fillAmount": 0.6 })") +
        ", " +
        UiObject("Next", 960, 360, 260, 150,
                 R"({ "type": "Image", "sprite": "shared/button_next" })") +
        ", " +
        UiObject(
            "Title", 960, 880, 800, 100,
            R"({ "type": "Text", "text": "Well done!", "fontSize": 64, "alignment": "MiddleCenter" })") +
        " ] }";
    o.push_back(canvas);
    std::string s = R"({ "objects": [ )";
    for (size_t i = 0; i < o.size(); ++i) s += (i ? ", " : "") + o[i];
    return s + " ] }";
}

// The busy world, run one frame so the particles are out.
struct BusyWorld {
    BusyWorld() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Random::Shared().Seed(7);
        if (!world.LoadSceneFromJson("Busy", BusyScene())) std::abort();
        system.SetTargetSize(1920, 1080);
        world.Step(2);
    }
    testing_support::TestWorld world;
    engine::ImageCatalog catalog;
    engine::RenderSystem system{world, catalog, nullptr};
};

void BM_RenderOffscreen(benchmark::State& state) {
    BusyWorld busy;
    engine::OffscreenTarget target(1920, 1080, busy.catalog);
    target.renderer().Draw(busy.system.BuildFrame());  // rasterise the pictures once
    size_t commands = 0;
    for (auto _ : state) {
        engine::RenderFrame f = busy.system.BuildFrame();
        commands = f.commands.size();
        target.renderer().Draw(f);
    }
    state.counters["commands"] = double(commands);
}
BENCHMARK(BM_RenderOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RenderFloor(benchmark::State& state) {
    BusyWorld busy;
    engine::OffscreenTarget target(1920, 1080, busy.catalog);
    engine::RenderFrame f = busy.system.BuildFrame();
    target.renderer().Draw(f);
    // The same copies, resolved once to textures, rectangles and tints.
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src, dst;
        bool cut;
        double angle;
        SDL_RendererFlip flip;
        SDL_Color tint;
    };
    std::vector<Copy> copies;
    for (const auto& c : f.commands) {
        SDL_Texture* t = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        SDL_Rect dst{int(std::lround(c.x - c.w / 2)), int(std::lround(c.y - c.h / 2)),
                     int(std::lround(c.w)), int(std::lround(c.h))};
        if (c.kind == engine::DrawCommand::Kind::Image) {
            t = target.renderer().images().Get(c.image, c.rasterScale);
        } else if (c.kind == engine::DrawCommand::Kind::Text) {
            t = target.renderer().texts().Get(c.text, c.fontPixels, int(c.w),
                                              engine::SdlTextCache::Align::Center);
            int tw = 0, th = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
            dst = {int(c.x + (c.w - float(tw)) / 2), int(c.y + (c.h - float(th)) / 2), tw, th};
        }
        if (!t) continue;
        SDL_QueryTexture(t, nullptr, nullptr, &src.w, &src.h);
        src.w = std::max(1, int(float(src.w) * c.fill));
        int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        auto b = [](float v) { return Uint8(std::lround(v * 255)); };
        copies.push_back({t,
                          src,
                          dst,
                          c.fill < 1,
                          double(c.angle),
                          SDL_RendererFlip(flip),
                          {b(c.color.r), b(c.color.g), b(c.color.b), b(c.color.a)}});
    }
    SDL_Renderer* r = target.sdl();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) {
            SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(c.texture, c.tint.a);
            SDL_RenderCopyEx(r, c.texture, c.cut ? &c.src : nullptr, &c.dst, c.angle, nullptr,
                             c.flip);
        }
    }
    state.counters["commands"] = double(copies.size());
}
BENCHMARK(BM_RenderFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RenderWindow(benchmark::State& state) {
    if (!testing_support::SharedXvfb()) {
        state.SkipWithError("Xvfb is not installed or did not start");
        return;
    }
    {
        BusyWorld busy;
        engine::SdlWindow::Options o;
        o.width = 1920;
        o.height = 1080;
        auto window = engine::SdlWindow::Open(busy.world, busy.catalog, o);
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        window->Redraw();
        window->Present();
        for (auto _ : state) {
            window->PumpEvents();
            window->Redraw();
            window->Present();
        }
        state.SetLabel(window->accelerated() ? "accelerated" : "software");
    }
}
BENCHMARK(BM_RenderWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
