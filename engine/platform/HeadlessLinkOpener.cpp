/*
 * Accepts a link command without starting a program: the last argument is taken as the URL, traced
 * and logged, and an empty list fails.
 */
#include "engine/platform/HeadlessLinkOpener.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {

bool HeadlessLinkOpener::Run(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    const std::string& url = argv.back();
    if (Trace::enabled()) Trace::Emit(TraceEvent("link").Str("url", url));
    Log::Info(Str("OpenURL: recorded, not opened (headless run): ", url));
    return true;
}

}  // namespace engine
