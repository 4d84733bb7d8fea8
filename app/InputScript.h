#pragma once
// --input FILE: timed actions, one per line:
//   T down X Y | T move X Y | T up X Y   (seconds of the frame clock, scene units)
//   T offline | T online | T background | T foreground
// '#' starts a comment; blank lines are skipped. A bad line stops the load with its number.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

struct InputAction {
    enum class Kind { Down, Move, Up, Offline, Online, Background, Foreground };
    double time = 0;
    Kind kind = Kind::Down;
    float x = 0, y = 0;
    int line = 0;
};

class InputScript {
  public:
    // Parses text; on error returns nullopt and sets *error to "FILE:LINE: why".
    static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                            std::string* error);
    static std::optional<InputScript> Load(const std::string& file, std::string* error);

    const std::vector<InputAction>& actions() const { return actions_; }

    // Hands every action whose time has come (time <= now) to apply, in file order.
    void Due(double now, const std::function<void(const InputAction&)>& apply);
    bool finished() const { return next_ >= actions_.size(); }

  private:
    std::vector<InputAction> actions_;
    size_t next_ = 0;
};

// Hands the actions due by the start of the next frame (now + dt) to the world: pointer
// actions to the scripted pointer (scene units, in that frame's input phase), network and
// foreground changes to the application services.
void ApplyDueInput(InputScript& script, engine::World& world, double dt);

}  // namespace app
