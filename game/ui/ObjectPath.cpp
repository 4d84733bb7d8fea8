/*
 * Turns a path from the settings into a scene object, either below a component or from the scene
 * roots; Require adds an exception to what Resolve finds.
 */
#include "game/ui/ObjectPath.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"

namespace game::ui {

engine::GameObject* ObjectPath::Resolve(const engine::Component* from, std::string_view path) {
    if (path.empty() || !from || !from->gameObject()) return nullptr;
    if (path.front() != '/') {
        engine::Transform* t = from->gameObject()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "/Canvas/TimerPanel" splits into root "Canvas" and rest "TimerPanel"; "/Canvas" leaves rest
    // empty, and the root itself is the result.
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (engine::GameObject* root : from->world().AllRoots()) {
        if (root->destroyRequested() || root->name() != rootName) continue;
        if (rest.empty()) return root;
        // A miss does not end the search, since another root may have the same name and contain
        // the path.
        if (engine::Transform* t = root->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

engine::GameObject* ObjectPath::Require(const engine::Component* from, std::string_view path) {
    engine::GameObject* go = Resolve(from, path);
    // A relative path is reported joined to the component's own path, so the message shows where
    // the search began.
    if (!go)
        engine::ThrowMissing(path.empty() || path.front() == '/'
                                 ? std::string(path)
                                 : engine::ChildPath(from ? from->transform() : nullptr, path),
                             typeid(engine::GameObject));
    return go;
}

}  // namespace game::ui
