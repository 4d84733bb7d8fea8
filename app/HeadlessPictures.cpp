/*
 * Draws the world's current frame off screen and saves it as a PNG, either when the schedule finds
 * one due or on request. Both ways build the frame with the same render system, draw it on the
 * target, make the folder and save. A picture is counted only once its save has succeeded.
 */
#include "app/HeadlessPictures.h"

#include <cstdio>
#include <filesystem>

#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace app {

HeadlessPictures::HeadlessPictures(engine::World& world, const AppOptions& o)
    : world_(world),
      schedule_(o.screenshotEvery, o.screenshotAt),
      out_(o.out),
      overlays_(world, false),
      system_(world, catalog_, nullptr) {
    system_.builder().SetOverlay(
        [this](const engine::Viewport& vp, std::vector<engine::DrawCommand>& out) {
            overlays_.Draw(vp, out);
        });
    // Each side falls back on its own, so 800 x 0 becomes 800 x 1080. The render system and the
    // target share the result.
    int w = o.width > 0 ? o.width : 1920, h = o.height > 0 ? o.height : 1080;
    system_.SetTargetSize(w, h);
    target_ = std::make_unique<engine::OffscreenTarget>(w, h, catalog_);
}

// Defined here because the header only forward-declares OffscreenTarget, and unique_ptr needs the
// complete type to delete it.
HeadlessPictures::~HeadlessPictures() = default;

std::unique_ptr<HeadlessPictures> HeadlessPictures::Make(engine::World& world, const AppOptions& o,
                                                         bool onRequest) {
    if (!onRequest && !o.screenshotEvery && o.screenshotAt.empty()) return nullptr;
    std::unique_ptr<HeadlessPictures> p(new HeadlessPictures(world, o));
    if (!p->target_->ok()) return nullptr;
    return p;
}

bool HeadlessPictures::MakeFolder() {
    // A folder that already exists leaves ec clear, so this can run before every picture.
    std::error_code ec;
    std::filesystem::create_directories(out_, ec);
    if (ec) engine::Log::Error("Cannot make the picture folder " + out_ + ": " + ec.message());
    return !ec;
}

std::string HeadlessPictures::WriteNow(const std::string& name, std::string* why) {
    // "a.png" passes; ".png", "x/a.png" and ".a.png" do not.
    bool plain = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 &&
                 name.find_first_of("/\\") == std::string::npos && name[0] != '.';
    if (!plain) {
        *why = "the picture's name must be a plain file name ending in .png";
        return {};
    }
    target_->renderer().Draw(system_.BuildFrame());
    std::string path = (std::filesystem::path(out_) / name).string();
    if (!MakeFolder() || !target_->SavePng(path)) {
        *why = "cannot write " + path;
        return {};
    }
    ++written_;
    return path;
}

bool HeadlessPictures::AfterFrame() {
    // No picture due counts as success, so false means that the folder or the file failed.
    if (!schedule_.Due(world_.time().timeUs / 1e6)) return true;
    target_->renderer().Draw(system_.BuildFrame());
    char name[64];
    std::snprintf(name, sizeof name, "shot_%06lld.png",
                  static_cast<long long>(world_.time().frameCount));
    std::string path = (std::filesystem::path(out_) / name).string();
    if (!MakeFolder() || !target_->SavePng(path)) return false;
    ++written_;
    std::fprintf(tell_, "Screenshot %s at %.2f s\n", path.c_str(), world_.time().timeUs / 1e6);
    return true;
}

}  // namespace app
