#pragma once
// The air nozzle as its drag handle sees it: when the player lets go of the handle while the
// nozzle touches an air point, the nozzle is seated there (ToolActivation).

namespace game::tools {

class IAirToolActivation {
  public:
    virtual ~IAirToolActivation() = default;
    // The nozzle touches an air point now.
    virtual bool HasTouchedPoint() const = 0;
    virtual void ToolActivation() = 0;
};

}  // namespace game::tools
