#pragma once
// Component types by name, for scene files. Each type registers once from its .cpp:
//
//   ENGINE_REGISTER_COMPONENT(DragHandler);
//
// and reads its own settings in Read(). Object-level shorthand keys ("sprite", "collider",
// "body") map to a registered type whose settings are that key's value.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Component;

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(const char* name, Factory f);
    template <class T>
    static bool Add(const char* name) {
        return Register(name, [] {
            auto c = std::unique_ptr<Component>(new T());
            SetHooks(*c, Component::HooksOf<T>());
            return c;
        });
    }
    // An object field `key` builds the component registered as `typeName`.
    static bool RegisterKey(const char* key, const char* typeName);

    // Null for an unknown name. The component knows its registered name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static const char* TypeForKey(std::string_view key);  // null when not a shorthand key
    static std::vector<std::string> Names();

  private:
    static void SetHooks(Component& c, uint8_t hooks);
};

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool engine_registered_##Type = \
        ::engine::ComponentRegistry::Add<Type>(#Type)

#define ENGINE_REGISTER_COMPONENT_KEY(Key, Type)                      \
    [[maybe_unused]] static const bool engine_registered_key_##Type = \
        ::engine::ComponentRegistry::RegisterKey(Key, #Type)
