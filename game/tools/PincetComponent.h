#pragma once
// The tweezers (on the "Pincet" tool object, beside its PincetDragComponent). Only while the
// player holds them (ready to use) and the level has made them usable:
// - touching a "Rabbish" piece in the PINCET phase with nothing held grabs it: celebration,
//   the piece sits at the closed tweezers' "HolderPoint" (drawing order -7), the closed
//   tweezers show, the bin is called in;
// - touching the "Bin" while holding a piece (in any phase) drops it: the piece takes the
//   bin's first free place (drawing order: the place's layer - 15), flies there on a 0.01 s
//   timer, and RABBISH is reported. When it has arrived and nothing is held, the bin leaves.
// A new grab or an arrival stops every flight these tweezers have running.
//
// On start the closed tweezers are hidden and the tweezers' local position is recorded as
// their rest place.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class PincetComponent : public engine::Component {
  public:
    static constexpr int SORTING_ORDER = -7;
    static constexpr const char* OPEN = "Open";
    static constexpr const char* CLOSED = "Closed";

    bool IsUsable = false;

    void SetUsagePossability(bool value) { _isReadyToUse = value; }
    bool isReadyToUse() const { return _isReadyToUse; }
    // The piece being held, or null.
    engine::GameObject* heldPiece() const { return _rabbishPart.get(); }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void Grab(engine::GameObject* piece);
    void Drop(engine::GameObject* bin);
    // Timer: parameters are the place (GameObject Ref) and the piece (GameObject Ref).
    void MoveToBin(const core::TimerParameters& parameters);
    void StopMoves();

    bool _isReadyToUse = false;
    engine::Ref<engine::GameObject> _openParts;
    engine::Ref<engine::GameObject> _closeParts;
    engine::Ref<engine::GameObject> _holderPoint;
    engine::Ref<engine::GameObject> _rabbishPart;
    engine::Vector3 _binScaleFactor{0.8f, 0.8f, 1};
};

}  // namespace game::tools
