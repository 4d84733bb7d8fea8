/*
 * Keeps a bar's value in range and its fill element in step with it. The setters go through Apply,
 * which clamps, stores, updates the fill and then notifies. Read stores the value directly and
 * raises nothing, leaving the fill to Start.
 */
#include "engine/ui/Slider.h"
#include "engine/core/ErrorBoundary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

float Slider::Clamp(float v) const {
    // The bounds may be given in reverse, and std::clamp needs them in order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0;
    // Holds for a reversed range too: min 10, max 0, value 4 gives -6 / -10 = 0.6.
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::Apply(float v, bool notify) {
    v = Clamp(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, since a new min or max alters its share, and before
    // the event, so handlers find the fill up to date.
    UpdateFill();
    if (changed && notify && gameObject())
        ErrorBoundary::Guard(this, "onValueChanged", [&] { onValueChanged.Raise(v); });
}

void Slider::SetValue(float v) {
    Apply(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Apply(v, false);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Apply(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Apply(value_, true);
}

void Slider::UpdateFill() {
    if (fillPath_.empty() || !gameObject()) return;
    Transform* t = transform()->Find(fillPath_);
    if (!t) return;
    if (auto* image = t->gameObject()->GetComponent<Image>(); image && image->filled()) {
        image->SetFillAmount(normalizedValue());
        return;
    }
    RectTransform* rt = t->gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    rt->SetAnchorMin({0, rt->anchorMin().y});
    rt->SetAnchorMax({normalizedValue(), rt->anchorMax().y});
}

void Slider::Start() {
    UpdateFill();
}

void Slider::Read(const Settings& s) {
    s.Get("min", min_);
    s.Get("max", max_);
    s.Get("wholeNumbers", wholeNumbers_);
    s.Get("fill", fillPath_);
    float v = min_;
    s.Get("value", v);
    value_ = Clamp(v);
}

}  // namespace engine
