#pragma once
// The two rows of the gorilla's teeth while braces go on: which teeth carry a bracket, and
// the wires and teeth that move when two neighbours of a row both carry one. Made by the
// gorilla level's controller on the level root "Game".
//
// Scene objects under "Game/LargeCharacter/Head/Mouth": "Brackets/Top" and "Brackets/Bottom"
// (children 0 to 4: wire piece i joins teeth i and i + 1, each with a child "Line" that starts
// at x scale 0; switched off here), "Open/Teeth/Up" and "Open/Teeth/Down" (children 0 to 5:
// the six teeth of the row). A missing one is engine::MissingObject.
//
// A new bracket joins its right neighbour first, then its left one. Joining switches the wire
// piece on and, unless its line has already begun to grow, grows the line toward x scale 1.5
// at 3 units a second and turns both teeth toward upright at 30 degrees a second, each on a
// repeating 0.01 s timer. A tooth turns only while its tilt lies in (3, 100] (back down) or
// [260, 357) (back up) degrees. The timers are told apart only by their operation: the line
// that reaches 1.4 stops every line growing at that moment, and the tooth that comes upright
// stops every tooth turning at that moment (so a tooth may stay a little crooked).

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::core {
class ITimerManager;
}

namespace game::tools {

class BrecketsController {
  public:
    static constexpr int COUNT_OF_TEETH = 6;
    static constexpr int COUNT_OF_BRECKETS = 5;

    explicit BrecketsController(engine::Transform* game);
    ~BrecketsController();
    BrecketsController(const BrecketsController&) = delete;
    BrecketsController& operator=(const BrecketsController&) = delete;

    // Tooth numberOfTeeth (0 to 5; others are ignored) of the row now carries a bracket.
    void UpdateTeethStatus(int numberOfTeeth, bool isTop);

    // --- read by the level's checks ---
    bool HasBracket(int tooth, bool isTop) const;
    engine::GameObject* Wire(int piece, bool isTop) const;
    engine::GameObject* Tooth(int tooth, bool isTop) const;

  private:
    struct Row {
        std::array<bool, COUNT_OF_TEETH> teeth{};
        std::array<engine::Ref<engine::GameObject>, COUNT_OF_BRECKETS> breckets;
        std::array<engine::Ref<engine::GameObject>, COUNT_OF_TEETH> teethForRotation;
    };

    void CheckConnection(int numOfTeeth, Row& teethPack);
    void CreateConnection(int numberOfConnection, Row& teethPack);
    void GorwConnection(engine::GameObject* connection,
                        const std::vector<engine::GameObject*>& teethData);
    void GrowProcess(const core::TimerParameters& obj);
    void RotateTeeth(const core::TimerParameters& obj);
    const Row& RowOf(bool isTop) const { return isTop ? _top : _bottom; }

    float _speed = 3;
    Row _top;
    Row _bottom;
    engine::Vector3 _lineScaling{1.5f, 1, 1};
    core::ITimerManager* _timer = nullptr;
};

}  // namespace game::tools
