#pragma once
// A 2D body that the colliders on its object and below it belong to. Bodies here are always
// moved by their transforms (the game moves tools by hand): a body's kind is recorded for
// game code, and trigger contacts are reported whatever the kinds (see Physics2D). Colliders
// of one body never report contacts with each other. Moving a collider under another body
// rebuilds it (exit, then enter).
//
// Scene files: "body": "kinematic" | "static", or { "type": "kinematic" }. Force-driven
// ("dynamic") bodies are not simulated by this engine and are refused when a scene is read.

#include "engine/core/Component.h"

namespace engine {

enum class RigidbodyType2D { Kinematic, Static };

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D t) { type_ = t; }

    void OnEnable() override;
    void OnDestroy() override;
    void Read(const Settings& s) override;

  private:
    RigidbodyType2D type_ = RigidbodyType2D::Kinematic;
};

}  // namespace engine
