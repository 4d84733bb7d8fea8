/*
 * Gives tests a clean start: a world that resets shared process state, and an assets root in a
 * temporary folder that is swapped in and later removed.
 */
#include "TestWorld.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "game/core/ProcessState.h"

namespace testing_support {

void Recorder::Read(const engine::Settings& s) {
    s.Get("label", label);
    s.Get("recordTicks", recordTicks);
    s.Get("recordFixed", recordFixed);
}
ENGINE_REGISTER_COMPONENT(Recorder);

// The base World is already constructed when this body clears the state, but no frame has run.
TestWorld::TestWorld(double dt) : dt_(dt) {
    Recorder::Journal().clear();
    game::core::ProcessState::Reset();
}

std::filesystem::path MakeTempDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("dentist-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// The old root is saved in the initialisers, before the body replaces it.
TempAssets::TempAssets() : root_(MakeTempDir("assets")), previous_(engine::Assets::Root()) {
    engine::Assets::SetRoot(root_);
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "prefabs");
}

TempAssets::~TempAssets() {
    engine::Assets::SetRoot(previous_);
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempAssets::Write(const std::string& relPath, const std::string& text) {
    auto p = root_ / relPath;
    std::filesystem::create_directories(p.parent_path());
    // Replaces any earlier content; the temporary stream closes with this statement, so the file
    // can be read straight away.
    std::ofstream(p) << text;
}

}  // namespace testing_support
