#pragma once
// A stream of structured events about what the game did (scene loads, reports, phases,
// sounds, ads...). Game code emits; the app writes them as JSON lines (--trace) and the game
// driver reads them. Emitting is free when nobody listens: each listener says which kinds of
// event it reads, so check Trace::enabled(kind) before building one of that kind.
//
//   if (engine::Trace::enabled("report"))
//       engine::Trace::Emit(engine::TraceEvent("report").Str("type", "DIRT"));

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct TraceValue {
    enum class Kind { Null, Bool, Int, Float, String, StringList };
    Kind kind = Kind::Null;
    bool b = false;
    int64_t i = 0;
    double f = 0;
    std::string s;
    std::vector<std::string> list;
};

class TraceEvent {
  public:
    explicit TraceEvent(std::string ev) : ev_(std::move(ev)) {}
    TraceEvent& Int(std::string key, int64_t v);
    TraceEvent& Float(std::string key, double v);
    TraceEvent& Str(std::string key, std::string v);
    TraceEvent& Bool(std::string key, bool v);
    TraceEvent& Null(std::string key);
    TraceEvent& List(std::string key, std::vector<std::string> v);
    // A nested object, already serialised as JSON text (kept verbatim).
    TraceEvent& Raw(std::string key, std::string json);

    const std::string& ev() const { return ev_; }
    const std::vector<std::pair<std::string, TraceValue>>& fields() const { return fields_; }
    const std::vector<std::pair<std::string, std::string>>& raw() const { return raw_; }
    // The field's value, or null when absent.
    const TraceValue* Find(std::string_view key) const;

  private:
    std::string ev_;
    std::vector<std::pair<std::string, TraceValue>> fields_;
    std::vector<std::pair<std::string, std::string>> raw_;
};

class TraceSink {
  public:
    virtual ~TraceSink() = default;
    virtual void OnTrace(const TraceEvent& e) = 0;
    // Whether this sink reads events of kind ev; only those are handed to OnTrace.
    virtual bool Reads(std::string_view /*ev*/) const { return true; }
};

class Trace {
  public:
    // Someone listens at all.
    static bool enabled();
    // Someone reads events of kind ev: only then is one worth building.
    static bool enabled(std::string_view ev);
    static void Emit(const TraceEvent& e);
    // Not owned; remove before destroying.
    static void AddSink(TraceSink* s);
    static void RemoveSink(TraceSink* s);
};

}  // namespace engine
