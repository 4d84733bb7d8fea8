#pragma once
// Implemented by components that draw (sprites): their drawing order, higher in front. The
// pointer picks the front-most collider by the highest order among the enabled drawing
// components of the collider's object (0 when it has none), then by tree order (later in
// front).

namespace engine {

class IDrawOrder {
  public:
    virtual ~IDrawOrder() = default;
    virtual int drawOrder() const = 0;
};

}  // namespace engine
