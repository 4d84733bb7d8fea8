#pragma once
// The game as `dentist --headless --scene HIPPO_SCENE` runs it, for the allocation test and
// benchmark: a fresh data folder, the start scene's first frame (which starts every service)
// and then the hippo's level, played by the autoplay through the pointer. The pointer's
// actions are taped as they are played, so a second run (same seed, same boot) can play them
// back without the autoplay and its trace.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/input/PointerAction.h"
#include "engine/prefs/PrefsStore.h"

namespace testing_support {

class HippoRun {
  public:
    HippoRun();
    ~HippoRun();
    HippoRun(const HippoRun&) = delete;
    HippoRun& operator=(const HippoRun&) = delete;

    // The start scene's first frame, then the hippo's scene; false when a scene did not load.
    bool Boot();
    // The autoplay plays until the level enters the phase (by its trace name) and then lets
    // go of what it holds; false when the phase did not come within the game seconds.
    bool PlayTo(const std::string& phase, double maxSeconds);
    // What the pointer did so far, each action with its frame.
    const std::vector<engine::PointerAction>& tape() const { return tape_; }
    // From now on the pointer plays that tape (of a run booted the same way), each action in
    // its frame, without allocating.
    void PlayBack(const std::vector<engine::PointerAction>& tape);

    TestWorld& world() { return *world_; }
    engine::PrefsStore& prefs() { return *prefs_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    class Tape;
    class Player;

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<TestWorld> world_;
    std::unique_ptr<Player> player_;
    std::vector<engine::PointerAction> tape_;
};

}  // namespace testing_support
