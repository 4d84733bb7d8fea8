#pragma once
// How the presentation components find the objects their scene settings name: a path below
// the component's own object ("Panel/Star1"), or, when it starts with "/", a path from the
// roots of the loaded scenes ("/Canvas/TimerPanel"). Inactive objects are found too, since
// panels are authored switched off.

#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game::ui {

class ObjectPath {
  public:
    // The named object, or null. An empty path names nothing.
    static engine::GameObject* Resolve(const engine::Component* from, std::string_view path);
    // The same, throwing engine::MissingObject (which names the path) when absent.
    static engine::GameObject* Require(const engine::Component* from, std::string_view path);

    ObjectPath() = delete;
};

}  // namespace game::ui
