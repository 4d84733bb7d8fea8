#pragma once
// Holds the curve of the waiting room's intro glide, on the camera: the glide's speed factor
// for the camera's share of the way (camera x over its starting x). The curve passes through
// its keys and runs smoothly between them (cubic, with slopes from the neighbouring keys);
// before the first key and after the last it holds their values. No keys: 1 everywhere.
//
// Scene file: { "type": "CameraMotionHelper", "curve": [[0, 0.4], [0.5, 1.0], [1, 0.5]] }
// (pairs of share and factor, by share).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::treatment {

class CameraMotionHelper : public engine::Component {
  public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    float Evaluate(float t) const;
    void SetKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return curve; }
    void Read(const engine::Settings& s) override;

  private:
    float Slope(size_t i) const;
    std::vector<Key> curve;
};

}  // namespace game::treatment
