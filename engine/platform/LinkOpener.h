#pragma once
// Hands a checked link to the system's handler. The argument vector goes to the program as
// it is (no shell ever sees it). Tests inject their own opener so nothing runs.

#include <string>
#include <vector>

namespace engine {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // argv[0] is the program; returns whether it could be started.
    virtual bool Run(const std::vector<std::string>& argv) = 0;
};

}  // namespace engine
