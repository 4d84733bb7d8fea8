#pragma once
// The patient's mouth. The levels keep only whether it is open (closed when made).

namespace engine {
class Transform;
}

namespace game::treatment {

class MouthController {
  public:
    explicit MouthController(engine::Transform* mouth) : _mouth(mouth) {}
    bool IsMouthOpen() const { return _isMouthOpen; }
    void SetMouthOpen(bool open) { _isMouthOpen = open; }
    engine::Transform* mouth() const { return _mouth; }
    // Nothing to let go of.
    void Deactivate() {}

  private:
    engine::Transform* _mouth;  // under the character, which lives as long as the level
    bool _isMouthOpen = false;
};

}  // namespace game::treatment
