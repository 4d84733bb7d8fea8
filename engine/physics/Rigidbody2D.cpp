/*
 * Reads a body's kind from scene settings and has the physics recheck the colliders under its
 * object when the body is enabled or destroyed. The kind has no part in that recheck.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody2D);
ENGINE_REGISTER_COMPONENT_KEY("body", Rigidbody2D);

namespace {
RigidbodyType2D ParseType(const Settings& s, const std::string& name, std::string_view key) {
    if (name == "kinematic") return RigidbodyType2D::Kinematic;
    if (name == "static") return RigidbodyType2D::Static;
    // Control must not come back from either Fail call, since no value is returned after them.
    if (name == "dynamic")
        s.Fail("dynamic bodies are not simulated; move the object by hand as \"kinematic\"", key);
    s.Fail("unknown body type \"" + name + "\" (kinematic or static)", key);
}
}  // namespace

void Rigidbody2D::Read(const Settings& s) {
    if (s.IsString()) {
        type_ = ParseType(s, s.AsString(), {});
        return;
    }
    std::string name;
    // Without a "type" entry type_ keeps its value, Kinematic on a new body.
    if (s.Get("type", name)) type_ = ParseType(s, name, "type");
}

void Rigidbody2D::OnEnable() {
    world().Service<Physics2D>().RefreshAttachments(gameObject());
}

void Rigidbody2D::OnDestroy() {
    // Destroy has been requested, so the colliders below now look past this body.
    world().Service<Physics2D>().RefreshAttachments(gameObject());
}

}  // namespace engine
