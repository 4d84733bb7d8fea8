#pragma once
// An application state: installs one scene's managers in the registry. States hold no data,
// so a registered state object and a freshly made one are interchangeable.

namespace game::core {

class IAppState {
  public:
    virtual ~IAppState() = default;
    virtual void SetState() = 0;
    // The state's class name, for the trace.
    virtual const char* Name() const = 0;
};

}  // namespace game::core
