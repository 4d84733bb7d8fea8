#pragma once
// The desktop's link handler: starts a program from PATH (xdg-open) with fork and execv,
// detached (the game neither waits for it nor leaves a zombie behind), with its standard
// input and output on /dev/null so it cannot disturb the driver's protocol on stdout, and
// no other descriptor of the game.

#include "engine/platform/LinkOpener.h"

namespace engine {

class SystemLinkOpener : public LinkOpener {
  public:
    bool Run(const std::vector<std::string>& argv) override;
};

}  // namespace engine
