#pragma once
// Fixtures for the presentation components: a fresh registry and random seed per case, a
// world at 60 frames per second with an assets folder holding two level scenes (a countdown
// and an end panel each) and the choose-animal scene, and a trace recorder.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefsStore.h"

namespace ui_test {

// Level scene with "Countdown" (a root Timer showing in Canvas/TimerPanel/Text) and
// "Canvas/EndPanel" (panel, time text, slider, three stars, button).
std::string LevelSceneJson();

// Records every trace event named ev.
class TraceRecorder : public engine::TraceSink {
  public:
    explicit TraceRecorder(std::string ev) : ev_(std::move(ev)) { engine::Trace::AddSink(this); }
    ~TraceRecorder() override { engine::Trace::RemoveSink(this); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;
    void OnTrace(const engine::TraceEvent& e) override {
        if (e.ev() == ev_) events.push_back(e);
    }
    std::vector<engine::TraceEvent> events;

  private:
    std::string ev_;
};

// A preference store of the case's own (in memory), so a switch set in a case stays there.
struct OwnPrefs {
    OwnPrefs() { engine::PlayerPrefs::Install(&store); }
    ~OwnPrefs() { engine::PlayerPrefs::Install(nullptr); }
    OwnPrefs(const OwnPrefs&) = delete;
    OwnPrefs& operator=(const OwnPrefs&) = delete;
    engine::PrefsStore store;
};

class UiTest : public ::testing::Test {
  protected:
    UiTest();
    ~UiTest() override;

    // Frames for s seconds at the world's frame time (rounded up).
    void StepSeconds(double s);

    testing_support::TempAssets assets;
    testing_support::TestWorld world{1.0 / 60.0};
};

}  // namespace ui_test
