#pragma once
// Shared test fixtures: a World that runs frames at a fixed frame time, a component that
// records its lifecycle calls, and a temporary assets folder.
//
// Every TestWorld starts from a fresh process state: making one empties the lifecycle journal
// and runs game::core::ProcessState::Reset (the registry, every singleton accessor, the rest
// positions, the service start-up flags), so no case sees what an earlier one left behind.
// A case that needs two worlds one after the other (a restart) makes the second after the
// first is gone, and gets a fresh process state with it.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace testing_support {

// Every hook appends "<object>.<Hook>" to one shared journal.
class Recorder : public engine::Component {
  public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixed) Note("FixedUpdate");
    }
    void Update() override {
        if (recordTicks) Note("Update");
    }
    void LateUpdate() override {
        if (recordTicks) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Read(const engine::Settings& s) override;

    bool recordTicks = false;  // Update and LateUpdate
    bool recordFixed = false;
    std::string label;

  private:
    void Note(const char* hook) {
        Journal().push_back((label.empty() ? name() : label) + "." + hook);
    }
};

class TestWorld : public engine::World {
  public:
    explicit TestWorld(double dt = 1.0 / 60.0);
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Frame(dt_);
    }
    double dt() const { return dt_; }

  private:
    double dt_;
};

// A throw-away assets root; restores the real one when destroyed.
class TempAssets {
  public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;
    void Write(const std::string& relPath, const std::string& text);
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_, previous_;
};

std::filesystem::path MakeTempDir(const std::string& tag);

}  // namespace testing_support
