#pragma once
// A tool part that can keep its tool where the player let it go (the filling spoon while it
// applies filling, the dental clip while it holds a tooth). While HoldsToolInPlace is true
// the drag handler does not glide the tool home at the end of a drag.

namespace game::tools {

class IEndOfDragHold {
  public:
    virtual ~IEndOfDragHold() = default;
    virtual bool HoldsToolInPlace() const = 0;
};

}  // namespace game::tools
