/*
 * Turns trace events into JSON, writes each as one line and hands it to the listeners that read
 * its kind. Log lines, scene loads and preference writes come in through their own callbacks, are
 * emitted as trace events and so reach OnTrace, where the writing is done. Listen makes all the
 * subscriptions at once, when the file opens or the first listener is added, and the destructor
 * undoes them before it closes the file.
 */
#include "app/TraceRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace app {

using nlohmann::json;

TraceRecorder::TraceRecorder(engine::World& world, engine::PrefsStore& prefs,
                             const std::string& file)
    : world_(world), prefs_(prefs), path_(file) {
    if (!file.empty()) {
        // "e": close-on-exec, so no program the game starts holds the trace open.
        file_ = std::fopen(file.c_str(), "we");
        if (!file_) {
            engine::Log::Error("Cannot write the trace file " + file);
            // Only a named file that cannot be opened clears this; an empty name leaves it true.
            // Listeners can still be added and served.
            ok_ = false;
        }
    }
    if (file_) Listen();
}

TraceRecorder::~TraceRecorder() {
    if (listening_) {
        prefs_.written.RemoveOwner(this);
        world_.sceneLoaded.RemoveOwner(this);
        engine::Log::RemoveSink(this);
        engine::Trace::RemoveSink(this);
    }
    if (file_) std::fclose(file_);
}

void TraceRecorder::AddListener(std::initializer_list<std::string_view> kinds,
                                std::function<void(const nlohmann::json&)> f) {
    Listener l{std::move(f), {}, false};
    // The kinds are copied into strings, so the caller's views need to live only through this
    // call.
    for (std::string_view k : kinds) l.kinds.emplace_back(k);
    listeners_.push_back(std::move(l));
    Listen();
}

bool TraceRecorder::Listener::Reads(std::string_view ev) const {
    if (all) return true;
    for (const std::string& k : kinds)
        if (k == ev) return true;
    return false;
}

bool TraceRecorder::Reads(std::string_view ev) const {
    // The file holds every kind.
    if (file_) return true;
    for (const Listener& l : listeners_)
        if (l.Reads(ev)) return true;
    return false;
}

void TraceRecorder::Listen() {
    // Without this guard each further listener would subscribe again and events would arrive more
    // than once.
    if (listening_) return;
    listening_ = true;
    engine::Trace::AddSink(this);
    engine::Log::AddSink(this);
    world_.sceneLoaded.Add<&TraceRecorder::OnSceneLoaded>(this);
    prefs_.written.Add<&TraceRecorder::OnPref>(this);
}

json TraceRecorder::ToJson(const engine::TraceEvent& e) {
    json j = json::object();
    j["ev"] = e.ev();
    for (const auto& [k, v] : e.fields()) {
        using K = engine::TraceValue::Kind;
        switch (v.kind) {
            case K::Null:
                j[k] = nullptr;
                break;
            case K::Bool:
                j[k] = v.b;
                break;
            case K::Int:
                j[k] = v.i;
                break;
            case K::Float:
                j[k] = v.f;
                break;
            case K::String:
                j[k] = v.s;
                break;
            case K::StringList:
                j[k] = v.list;
                break;
        }
    }
    // Raw fields hold ready JSON text. With exceptions turned off, malformed text gives a
    // discarded value instead of a throw; a raw field replaces an ordinary one of the same key.
    for (const auto& [k, text] : e.raw()) j[k] = json::parse(text, nullptr, false);
    return j;
}

void TraceRecorder::OnTrace(const engine::TraceEvent& e) {
    const engine::TimeState& t = world_.time();
    json body = ToJson(e);
    json j = json::object();
    j["frame"] = t.frameCount;
    j["t"] = static_cast<double>(t.timeUs) / 1e6;
    // Copied after the two stamps, so an event's own "frame" or "t" would replace them.
    for (auto it = body.begin(); it != body.end(); ++it) j[it.key()] = *it;
    if (file_ && !writeFailed_) {
        // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced, where the
        // default handler would throw.
        std::string line = j.dump(-1, ' ', false, json::error_handler_t::replace);
        errno = 0;
        // Flushing each line brings a full disk to light here, since fputs may succeed into the
        // buffer alone. errno was cleared first so an older error is not reported.
        bool written = std::fputs(line.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF &&
                       std::fflush(file_) == 0;
        if (!written) {
            // Told once, straight to stderr (the log would come back here); the game goes on.
            writeFailed_ = true;
            std::fprintf(stderr,
                         "Cannot write the trace file %s (%s); the game goes on without it\n",
                         path_.c_str(), errno ? std::strerror(errno) : "write error");
        }
    }
    // Served even after a failed write, which stops only the file.
    for (auto& l : listeners_)
        if (l.Reads(e.ev())) l.f(j);
}

void TraceRecorder::Write(engine::LogLevel level, std::string_view text) {
    // inLog_ breaks a loop: a listener that logs while handling this event would come back here
    // and emit again without end.
    if (inLog_ || !Reads("log")) return;
    inLog_ = true;
    engine::Trace::Emit(engine::TraceEvent("log")
                            .Str("level", engine::LogLevelName(level))
                            .Str("text", std::string(text)));
    inLog_ = false;
}

void TraceRecorder::OnSceneLoaded(const engine::Scene& s, engine::LoadSceneMode) {
    if (!Reads("scene")) return;
    engine::Trace::Emit(engine::TraceEvent("scene").Str("name", s.name));
}

void TraceRecorder::OnPref(const std::string& key, int value) {
    if (!Reads("pref")) return;
    engine::Trace::Emit(engine::TraceEvent("pref").Str("key", key).Int("value", value));
}

}  // namespace app
