/*
 * Builds structured events field by field and hands them to the registered sinks that read their
 * kind. The builder methods append to the event and return it, so calls chain. Emit runs the sinks
 * synchronously, in the order they were added, on one process-wide list. Sinks get the event by
 * reference, so one that needs it later must copy it.
 */
#include "engine/core/Trace.h"

#include <algorithm>

namespace engine {

namespace {
// Built on first call, so a sink may register during static initialisation.
std::vector<TraceSink*>& Sinks() {
    static std::vector<TraceSink*> sinks;
    return sinks;
}
int g_emitting = 0;
}  // namespace

static TraceValue Make(TraceValue::Kind k) {
    TraceValue v;
    v.kind = k;
    return v;
}

TraceEvent& TraceEvent::Int(std::string key, int64_t v) {
    TraceValue t = Make(TraceValue::Kind::Int);
    t.i = v;
    fields_.emplace_back(std::move(key), std::move(t));
    return *this;
}
TraceEvent& TraceEvent::Float(std::string key, double v) {
    TraceValue t = Make(TraceValue::Kind::Float);
    t.f = v;
    fields_.emplace_back(std::move(key), std::move(t));
    return *this;
}
TraceEvent& TraceEvent::Str(std::string key, std::string v) {
    TraceValue t = Make(TraceValue::Kind::String);
    t.s = std::move(v);
    fields_.emplace_back(std::move(key), std::move(t));
    return *this;
}
TraceEvent& TraceEvent::Bool(std::string key, bool v) {
    TraceValue t = Make(TraceValue::Kind::Bool);
    t.b = v;
    fields_.emplace_back(std::move(key), std::move(t));
    return *this;
}
TraceEvent& TraceEvent::Null(std::string key) {
    fields_.emplace_back(std::move(key), Make(TraceValue::Kind::Null));
    return *this;
}
TraceEvent& TraceEvent::List(std::string key, std::vector<std::string> v) {
    TraceValue t = Make(TraceValue::Kind::StringList);
    t.list = std::move(v);
    fields_.emplace_back(std::move(key), std::move(t));
    return *this;
}
// Kept apart from the typed fields, so Find does not see it.
TraceEvent& TraceEvent::Raw(std::string key, std::string json) {
    raw_.emplace_back(std::move(key), std::move(json));
    return *this;
}

// With duplicate keys the first added wins. Adding another field may invalidate the pointer.
const TraceValue* TraceEvent::Find(std::string_view key) const {
    for (auto& [k, v] : fields_)
        if (k == key) return &v;
    return nullptr;
}

bool Trace::enabled() {
    return !Sinks().empty();
}

bool Trace::enabled(std::string_view ev) {
    for (const TraceSink* s : Sinks())
        if (s->Reads(ev)) return true;
    return false;
}

void Trace::Emit(const TraceEvent& e) {
    // A sink that emits while handling an event (a log line about a trace) must not loop.
    if (g_emitting > 4) return;
    ++g_emitting;
    auto& sinks = Sinks();
    size_t n = sinks.size();
    // n keeps sinks added meanwhile out of this event; the size check covers removals.
    for (size_t i = 0; i < n && i < sinks.size(); ++i)
        if (sinks[i]->Reads(e.ev())) sinks[i]->OnTrace(e);
    --g_emitting;
}

// A sink added twice gets each event twice; RemoveSink drops both entries.
void Trace::AddSink(TraceSink* s) {
    Sinks().push_back(s);
}

void Trace::RemoveSink(TraceSink* s) {
    auto& v = Sinks();
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
}

}  // namespace engine
