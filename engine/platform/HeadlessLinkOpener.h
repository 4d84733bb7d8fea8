#pragma once
// The link handler of headless and driver runs: nothing outside the game is started. The link
// (already checked by the link policy) is recorded as a "link" trace event and a log line.

#include "engine/platform/LinkOpener.h"

namespace engine {

class HeadlessLinkOpener : public LinkOpener {
  public:
    bool Run(const std::vector<std::string>& argv) override;
};

}  // namespace engine
