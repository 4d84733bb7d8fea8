#pragma once
// A UI slider used as a bar: a value between min and max (kept inside them; whole numbers
// only when asked). An optional fill element (a child path) shows the value's share of the bar
// from the left: a filled image (Image "filled": true) keeps its whole rectangle and shows that
// share of its picture, so a rounded bar keeps its rounded end at every value; any other
// element is stretched to that share, by setting its right anchor. onValueChanged is raised
// when a set changes the value.
//
// Scene files: { "type": "Slider", "min": 0, "max": 200, "value": 0, "wholeNumbers": false,
// "fill": "Fill Area/Fill" }.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Slider : public Component {
  public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    // Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float v);
    // The value's share of the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

    Event<float> onValueChanged{"onValueChanged"};

    void Read(const Settings& s) override;
    void Start() override;

  private:
    float Clamp(float v) const;
    void Apply(float v, bool notify);
    void UpdateFill();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    std::string fillPath_;
};

}  // namespace engine
