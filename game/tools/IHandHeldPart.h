#pragma once
// A part of a tool that must know whether the player holds the tool (the toothbrush's head,
// the brackets). The drag handler sets it at pick-up and clears it at let-go.

namespace game::tools {

class IHandHeldPart {
  public:
    virtual ~IHandHeldPart() = default;
    virtual void SetInHand(bool inHand) = 0;
};

}  // namespace game::tools
