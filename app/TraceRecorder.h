#pragma once
// Turns what happens in a running game into trace events and writes them as JSON lines:
// the engine's own sources (scene loads, log lines, preference writes) are translated here;
// the game emits the rest through engine::Trace. Each line carries "frame" and "t". A write
// that fails (a full disk) is reported once on stderr and the game goes on. Without a file
// and before the first listener nobody reads the events: the recorder does not listen, so
// the game builds none. A listener names the kinds of event it reads ("report", "scene"...);
// the game builds an event only when the file or some listener reads its kind.

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"

namespace engine {
class World;
class PrefsStore;
}  // namespace engine

namespace app {

class TraceRecorder : public engine::TraceSink, public engine::LogSink {
  public:
    // file may be empty (no file; listeners only).
    TraceRecorder(engine::World& world, engine::PrefsStore& prefs, const std::string& file);
    ~TraceRecorder() override;
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    bool ok() const { return ok_; }
    // Called with every event as JSON (after frame and t are added).
    void AddListener(std::function<void(const nlohmann::json&)> f) {
        listeners_.push_back({std::move(f), {}, true});
        Listen();
    }
    // Called only with events of the kinds named.
    void AddListener(std::initializer_list<std::string_view> kinds,
                     std::function<void(const nlohmann::json&)> f);
    // True once there is a file or a listener: only then does the game build its events.
    bool listening() const { return listening_; }

    void OnTrace(const engine::TraceEvent& e) override;
    bool Reads(std::string_view ev) const override;
    void Write(engine::LogLevel level, std::string_view text) override;

    static nlohmann::json ToJson(const engine::TraceEvent& e);

  private:
    void OnSceneLoaded(const engine::Scene& s, engine::LoadSceneMode mode);
    void OnPref(const std::string& key, int value);
    void Listen();

    engine::World& world_;
    engine::PrefsStore& prefs_;
    std::string path_;
    FILE* file_ = nullptr;
    bool ok_ = true;
    bool writeFailed_ = false;  // reported once; nothing more is written
    bool inLog_ = false;
    bool listening_ = false;
    struct Listener {
        std::function<void(const nlohmann::json&)> f;
        std::vector<std::string> kinds;
        bool all = false;
        bool Reads(std::string_view ev) const;
    };
    std::vector<Listener> listeners_;
};

}  // namespace app
