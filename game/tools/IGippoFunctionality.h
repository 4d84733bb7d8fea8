#pragma once
// What the hippo's treatment page offers its surgery tools: once the scalpel has opened the
// cut, the page shows the pus (ActivatePus).

namespace game::tools {

class IGippoFunctionality {
  public:
    virtual ~IGippoFunctionality() = default;
    virtual void ActivatePus() = 0;
};

}  // namespace game::tools
