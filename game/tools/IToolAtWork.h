#pragma once
// A part of a tool that can be busy on its own for a while, out of the player's hands: the
// filling spoon pressing its filling in, the dental clip pulling a tooth and the tooth flying
// from its jaws into the bin, the x-ray screen scanning. While AtWork is true the player can do
// nothing with the tool, and the level countdown holds (StepToolReach).

namespace game::tools {

class IToolAtWork {
  public:
    virtual ~IToolAtWork() = default;
    virtual bool AtWork() const = 0;
};

}  // namespace game::tools
