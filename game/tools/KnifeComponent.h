#pragma once
// The scalpel's blade (on child "KnifePointer" of "Knife"). Works while the level has made it
// usable and the phase is SCALPEL. A stroke counts when the blade enters the cut box
// ("CutBox") and leaves it more than reactionThreshold lower than it entered: sound 20, the
// box's "Cut" grows by 0.25 in height, CUTTING is reported and the box's collider goes off
// until the scalpel is lifted above local height 2.5. The fourth stroke opens the cut: a
// celebration, the hippo page shows the pus and the box's collider stays on.
//
// Scene files: { "type": "KnifeComponent", "cutBox": "Game/Tooth/CutBox" } (the path of the
// cut box; without it the object named "CutBox"). On start it records the scalpel's local
// position as its rest place.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class KnifeComponent : public engine::Component {
  public:
    static constexpr const char* CUT = "Cut";

    engine::Ref<engine::GameObject> cutBox;
    float reactionThreshold = 1;
    bool IsUsable = false;

    bool isHealed() const { return _ishealed; }

    void Read(const engine::Settings& s) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    bool Working() const;
    void React(engine::GameObject* cut);
    void SetBoxCollider(bool on);

    float _healRate = 0.25f;
    bool _ishealed = false;
    engine::Vector3 _startMotionVector{};
    engine::Vector3 _finishMotionVector{};
    engine::Ref<engine::GameObject> _tool;
    std::string _cutBoxPath;
};

}  // namespace game::tools
