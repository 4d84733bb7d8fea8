/*
 * Turns a failed look-up into a MissingObject exception, building the text only on failure. The
 * Transform overload does the search below a parent, the GameObject one forwards to it, and the
 * World one asks the world itself.
 */
#include "engine/core/Require.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : type.name();
    // __cxa_demangle allocates with malloc, so its result goes back through free, which also
    // accepts a null.
    std::free(d);
    size_t colon = out.rfind("::");
    return colon == std::string::npos ? out : out.substr(colon + 2);
}

void ThrowMissing(std::string_view path, const std::type_info& type) {
    throw MissingObject(Str(path, " (", ShortTypeName(type), ")"));
}

std::string ChildPath(const Transform* parent, std::string_view path) {
    if (!parent || !parent->gameObject()) return std::string(path);
    return Str(parent->gameObject()->path(), "/", path);
}

GameObject* Require(const Transform* parent, std::string_view path) {
    // A null parent counts as not found, and the message then holds the relative path alone.
    Transform* t = parent ? parent->Find(path) : nullptr;
    if (!t) ThrowMissing(ChildPath(parent, path), typeid(GameObject));
    return t->gameObject();
}

GameObject* Require(const GameObject* parent, std::string_view path) {
    return Require(parent ? parent->transform() : nullptr, path);
}

GameObject* Require(const World& world, std::string_view path) {
    GameObject* go = world.Find(path);
    if (!go) ThrowMissing(path, typeid(GameObject));
    return go;
}

}  // namespace engine
