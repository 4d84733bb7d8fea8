// A real frame of the hippo's level drawn at 1920 x 1080 with SDL's software renderer onto a
// memory surface (what headless screenshots use; no display needed), two ways:
//   BM_HippoRender_Ours       our renderer: the frame built from the world (RenderSystem) and
//                             drawn by SdlRenderer, as every frame of the game is
//   BM_HippoRender_DirectSdl  the SDL calls our renderer made for that frame, recorded once
//                             and replayed as plain SDL calls on the same renderer and the
//                             same textures: the least any renderer of this frame can cost
// Each iteration of either benchmark runs both halves back to back, in alternating order, and
// each benchmark reports its own half as its time. Both report the paired figures: ours_ms,
// direct_ms, ratio (ours / direct, the figure to read) and draw_ratio (our drawing alone, the
// frame's building left out). The SDL calls are seen through the linker's --wrap (see the
// dentist_bench target): every call of both halves passes through the same recorder.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/RenderSystem.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"

namespace {

// One SDL call as our renderer made it.
struct SdlCall {
    enum class Op {
        Clear,
        DrawColor,
        BlendMode,
        ClipRect,
        ColorMod,
        AlphaMod,
        Query,
        Copy,
        CopyEx,
        FillRect
    } op;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{};
    bool hasSrc = false, hasDst = false;
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

// Where the wrapped SDL functions write while recording (null: not recording).
std::vector<SdlCall>* recording = nullptr;

void Note(SdlCall call, const SDL_Rect* src = nullptr, const SDL_Rect* dst = nullptr) {
    if (src) call.src = *src, call.hasSrc = true;
    if (dst) call.dst = *dst, call.hasDst = true;
    recording->push_back(call);
}

}  // namespace

// The SDL functions our renderer calls for a frame, seen through --wrap.
extern "C" {
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_QueryTexture(SDL_Texture*, Uint32*, int*, int*, int*);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyEx(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double,
                            const SDL_Point*, SDL_RendererFlip);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);

int __wrap_SDL_RenderClear(SDL_Renderer* r) {
    if (recording) Note({SdlCall::Op::Clear});
    return __real_SDL_RenderClear(r);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
    if (recording) {
        SdlCall c{SdlCall::Op::DrawColor};
        c.r = cr, c.g = cg, c.b = cb, c.a = ca;
        Note(c);
    }
    return __real_SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
    if (recording) {
        SdlCall c{SdlCall::Op::BlendMode};
        c.blend = mode;
        Note(c);
    }
    return __real_SDL_SetRenderDrawBlendMode(r, mode);
}
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    if (recording) Note({SdlCall::Op::ClipRect}, nullptr, rect);
    return __real_SDL_RenderSetClipRect(r, rect);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 cr, Uint8 cg, Uint8 cb) {
    if (recording) {
        SdlCall c{SdlCall::Op::ColorMod, t};
        c.r = cr, c.g = cg, c.b = cb;
        Note(c);
    }
    return __real_SDL_SetTextureColorMod(t, cr, cg, cb);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 ca) {
    if (recording) {
        SdlCall c{SdlCall::Op::AlphaMod, t};
        c.a = ca;
        Note(c);
    }
    return __real_SDL_SetTextureAlphaMod(t, ca);
}
int __wrap_SDL_QueryTexture(SDL_Texture* t, Uint32* format, int* access, int* w, int* h) {
    if (recording) Note({SdlCall::Op::Query, t});
    return __real_SDL_QueryTexture(t, format, access, w, h);
}
int __wrap_SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                          const SDL_Rect* dst) {
    if (recording) Note({SdlCall::Op::Copy, t}, src, dst);
    return __real_SDL_RenderCopy(r, t, src, dst);
}
int __wrap_SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                            const SDL_Rect* dst, double angle, const SDL_Point* centre,
                            SDL_RendererFlip flip) {
    if (recording) {
        SdlCall c{SdlCall::Op::CopyEx, t};
        c.angle = angle;
        c.flip = flip;
        Note(c, src, dst);
    }
    return __real_SDL_RenderCopyEx(r, t, src, dst, angle, centre, flip);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    if (recording) Note({SdlCall::Op::FillRect}, nullptr, rect);
    return __real_SDL_RenderFillRect(r, rect);
}
}

namespace {

// The same calls, made directly.
void Replay(SDL_Renderer* r, const std::vector<SdlCall>& calls) {
    for (const SdlCall& c : calls) {
        const SDL_Rect* src = c.hasSrc ? &c.src : nullptr;
        const SDL_Rect* dst = c.hasDst ? &c.dst : nullptr;
        switch (c.op) {
            case SdlCall::Op::Clear:
                SDL_RenderClear(r);
                break;
            case SdlCall::Op::DrawColor:
                SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                break;
            case SdlCall::Op::BlendMode:
                SDL_SetRenderDrawBlendMode(r, c.blend);
                break;
            case SdlCall::Op::ClipRect:
                SDL_RenderSetClipRect(r, dst);
                break;
            case SdlCall::Op::ColorMod:
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                break;
            case SdlCall::Op::AlphaMod:
                SDL_SetTextureAlphaMod(c.texture, c.a);
                break;
            case SdlCall::Op::Query: {
                int w = 0, h = 0;
                SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
                benchmark::DoNotOptimize(w + h);
                break;
            }
            case SdlCall::Op::Copy:
                SDL_RenderCopy(r, c.texture, src, dst);
                break;
            case SdlCall::Op::CopyEx:
                SDL_RenderCopyEx(r, c.texture, src, dst, c.angle, nullptr, c.flip);
                break;
            case SdlCall::Op::FillRect:
                SDL_RenderFillRect(r, dst);
                break;
        }
    }
    SDL_RenderFlush(r);
}

// The hippo's level as the game runs it: the start scene (which makes the objects that live
// for the whole run), then HIPPO_SCENE played for 10 s: the mouth open, the first tool
// table in with its tools, the spots pulsing, the countdown running.
struct HippoFrame {
    HippoFrame() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Random::Shared().Seed(1);
        engine::PlayerPrefs::Install(&prefs);
        const auto& list = world.buildList();
        if (list.empty() || !world.LoadSceneNow(list.front())) std::abort();
        world.Step();
        if (!world.LoadSceneNow("HIPPO_SCENE")) std::abort();
        world.Step(600);
        system.SetTargetSize(1920, 1080);
        if (!target.ok()) std::abort();
    }
    ~HippoFrame() { engine::PlayerPrefs::Install(nullptr); }

    // Our renderer's calls for the frame, once every picture is in (drawn until two draws in
    // a row make the same calls, in case pictures arrive over a few frames).
    std::vector<SdlCall> Record() {
        std::vector<SdlCall> calls, last;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (int same = 0; same < 2 && std::chrono::steady_clock::now() < until;) {
            calls.clear();
            recording = &calls;
            target.renderer().Draw(system.BuildFrame());
            recording = nullptr;
            same = calls.size() == last.size() ? same + 1 : 0;
            last = calls;
            if (same < 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return calls;
    }

    engine::PrefsStore prefs;
    testing_support::TestWorld world;
    engine::ImageCatalog catalog;
    engine::RenderSystem system{world, catalog, nullptr};
    engine::OffscreenTarget target{1920, 1080, catalog};
};

enum class Half { Ours, Direct };

void HippoRenderPaired(benchmark::State& state, Half timed) {
    HippoFrame hippo;
    const std::vector<SdlCall> calls = hippo.Record();
    SDL_Renderer* r = hippo.target.sdl();
    // The replay is only a floor if it draws exactly our picture.
    hippo.target.renderer().Draw(hippo.system.BuildFrame());
    const engine::PngFile::Image oursPicture = hippo.target.Pixels();
    SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
    SDL_RenderClear(r);
    Replay(r, calls);
    if (hippo.target.Pixels().pixels != oursPicture.pixels) {
        state.SkipWithError("the replayed calls do not draw the frame our renderer draws");
        return;
    }
    size_t commands = 0;
    double ours = 0, build = 0, direct = 0;
    long pairs = 0;
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    for (auto _ : state) {
        double oursNow = 0, directNow = 0;
        auto runOurs = [&] {
            auto t0 = Clock::now();
            engine::RenderFrame f = hippo.system.BuildFrame();
            auto t1 = Clock::now();
            hippo.target.renderer().Draw(f);
            SDL_RenderFlush(r);
            auto t2 = Clock::now();
            commands = f.commands.size();
            build += seconds(t1 - t0);
            oursNow = seconds(t2 - t0);
        };
        auto runDirect = [&] {
            auto t0 = Clock::now();
            Replay(r, calls);
            directNow = seconds(Clock::now() - t0);
        };
        if (pairs % 2 == 0) {
            runOurs();
            runDirect();
        } else {
            runDirect();
            runOurs();
        }
        ours += oursNow;
        direct += directNow;
        ++pairs;
        state.SetIterationTime(timed == Half::Ours ? oursNow : directNow);
    }
    if (pairs == 0 || direct <= 0) return;
    state.counters["ours_ms"] = ours / double(pairs) * 1e3;
    state.counters["direct_ms"] = direct / double(pairs) * 1e3;
    state.counters["ratio"] = ours / direct;
    state.counters["draw_ratio"] = (ours - build) / direct;
    state.counters["commands"] = double(commands);
    state.counters["sdl_calls"] = double(calls.size());
}

void BM_HippoRender_Ours(benchmark::State& state) {
    HippoRenderPaired(state, Half::Ours);
}
BENCHMARK(BM_HippoRender_Ours)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HippoRender_DirectSdl(benchmark::State& state) {
    HippoRenderPaired(state, Half::Direct);
}
BENCHMARK(BM_HippoRender_DirectSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
