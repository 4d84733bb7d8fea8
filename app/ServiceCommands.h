#pragma once
// The driver's commands that play the outside services and the clocks (see GameDriver.h for
// the whole list and their answers): "closeAd", "adAutoClose", "purchase", "push", "clock".

namespace engine {
class World;
}

namespace app {

class GameDriver;

class ServiceCommands {
  public:
    // Adds the commands to the driver; they act on the world's sandbox services.
    static void AddTo(GameDriver& driver, engine::World& world);
};

}  // namespace app
