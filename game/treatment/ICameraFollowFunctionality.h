#pragma once
// What the waiting room's camera drag asks of the page while a finger is down: pause or
// resume the camera's following of a walking animal.

namespace game::treatment {

class ICameraFollowFunctionality {
  public:
    virtual ~ICameraFollowFunctionality() = default;
    // Toggles whether the camera may follow.
    virtual void SwitchFollowPossibility() = 0;
    // Following is allowed now.
    virtual bool IsFollowing() = 0;
    // A follow has been started.
    virtual bool IsScrollingNow() = 0;
};

}  // namespace game::treatment
