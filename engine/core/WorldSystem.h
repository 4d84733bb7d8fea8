#pragma once
// A subsystem the world's frame drives (physics, input, tweens, rendering). Not owned by the
// world.

namespace engine {

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void FixedStep() {}  // after FixedUpdate of every component
    virtual void Input() {}      // after the fixed steps
    virtual void Update() {}     // after Update of every component
    virtual void Render() {}     // after LateUpdate and the destroy flush
    virtual void EndFrame() {}   // after end-of-frame routines
    // Runs its Input, Update and EndFrame in paused frames too (services that answer on the
    // frame clock, the pointer for what covers the game). Render always runs.
    virtual bool RunsWhilePaused() const { return false; }
};

}  // namespace engine
