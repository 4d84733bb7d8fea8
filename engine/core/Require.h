#pragma once
// Look-ups the code cannot go on without. Each throws MissingObject naming the full path of
// what was wanted and its type, e.g. "missing: Game/Eyes/Left (PupilsController)"; the
// engine's error boundary logs it with the calling component.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace engine {

class Transform;
class World;

// "PupilsController" for game::treatment::PupilsController.
std::string ShortTypeName(const std::type_info& type);
// Throws MissingObject for what was wanted at path (full path, type).
[[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type);
// The full path of a child: parent's path, "/", relative path.
std::string ChildPath(const Transform* parent, std::string_view path);

// The object at path below parent ("Room/Chair").
GameObject* Require(const Transform* parent, std::string_view path);
GameObject* Require(const GameObject* parent, std::string_view path);
// The active object at a scene path ("Game/Effect") or with a name.
GameObject* Require(const World& world, std::string_view path);

// The component T on an object.
template <class T>
T* Require(const GameObject* go) {
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) ThrowMissing(go ? go->path() : std::string("?"), typeid(T));
    return c;
}
// The component T on the object at path below parent.
template <class T>
T* Require(const Transform* parent, std::string_view path) {
    return Require<T>(Require(parent, path));
}
template <class T>
T* Require(const GameObject* parent, std::string_view path) {
    return Require<T>(Require(parent, path));
}

}  // namespace engine
