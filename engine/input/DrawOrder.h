#pragma once
// Implemented by components that draw (sprites): their drawing order, higher in front, and the
// alpha they show with now. The pointer picks the front-most collider by the highest order
// among the enabled drawing components of the collider's object (0 when it has none), then
// by tree order (later in front); what shows decides what can be pressed (PointerVisibility).

namespace engine {

class IDrawOrder {
  public:
    virtual ~IDrawOrder() = default;
    virtual int drawOrder() const = 0;
    // The alpha it is drawn with now; 0 while it is switched off or on an inactive object.
    virtual float shownAlpha() const = 0;
};

}  // namespace engine
