#pragma once
// The window's clock: SDL's performance counter for the seconds, and SDL's event wait (the
// event stays queued for the window's next PumpEvents).

#include "engine/backend/FrameClock.h"

namespace engine {

class SdlClock : public FrameClock {
  public:
    double Seconds() const override;
    void WaitForEvents(int milliseconds) override;
};

}  // namespace engine
