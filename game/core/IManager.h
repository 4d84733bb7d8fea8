#pragma once
// The interface of every manager in the registry. The registry calls Init and Update;
// Deactivate is implemented by every manager but not called through the registry.

namespace game::core {

class IManager {
  public:
    virtual ~IManager() = default;
    virtual bool IsInited() const = 0;
    virtual void SetIsInited(bool inited) = 0;
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace game::core
