#include "game/treatment/RequiredObjects.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/treatment/PupilsController.h"
#include "game/ui/C_Particle.h"

namespace game::treatment {

namespace {

std::map<std::string, RequiredObjects::List, std::less<>>& Lists() {
    static std::map<std::string, RequiredObjects::List, std::less<>> lists;
    return lists;
}

// The object at a path from the scene root, as the levels find it: the root object by name
// (active, as "Game" is found), then the rest below it, active or not. Without it, the
// first part of the path that is not there.
const engine::GameObject* At(const engine::World& world, std::string_view path,
                             std::string* absent) {
    size_t slash = path.find('/');
    const engine::GameObject* go = world.Find(path.substr(0, slash));
    if (!go) {
        if (absent) *absent = std::string(path.substr(0, slash));
        return nullptr;
    }
    while (go && slash != std::string_view::npos) {
        size_t next = path.find('/', slash + 1);
        std::string_view name = path.substr(slash + 1, next - slash - 1);
        const engine::Transform* t = go->transform()->Find(name);
        go = t ? t->gameObject() : nullptr;
        if (go) slash = next;
    }
    if (!go && absent) *absent = std::string(path.substr(0, path.find('/', slash + 1)));
    return go;
}

// What one object lacks of r: its component or its children (empty when nothing).
std::string Lacks(const engine::GameObject& go, const RequiredObject& r, const std::string& path) {
    if (r.hasComponent && !r.hasComponent(go)) return engine::Str(path, " (", r.component, ")");
    if (go.transform()->childCount() < r.children)
        return engine::Str(path, " (needs ", r.children, r.children == 1 ? " child" : " children",
                           ", has ", go.transform()->childCount(), ")");
    return {};
}

}  // namespace

bool RequiredObjects::Register(std::string_view scene, Maker maker) {
    auto [it, added] = Lists().emplace(std::string(scene), maker());
    if (!added) throw std::logic_error("two lists of required objects for " + std::string(scene));
    return true;
}

RequiredObjects::List RequiredObjects::Exchange(std::string_view scene, List list) {
    List& held = Lists()[std::string(scene)];
    std::swap(held, list);
    return list;
}

const RequiredObjects::List* RequiredObjects::Of(std::string_view scene) {
    auto it = Lists().find(scene);
    return it == Lists().end() ? nullptr : &it->second;
}

std::vector<std::string> RequiredObjects::Scenes() {
    std::vector<std::string> out;
    for (const auto& entry : Lists()) out.push_back(entry.first);
    return out;
}

RequiredObjects::List RequiredObjects::Treatment(std::string_view backButton, bool mouth) {
    using R = RequiredObject;
    List list = {
        // the page
        R::At("Game"),
        R::At("Game/" + std::string(backButton)),
        R::At("Game/Effect"),
        R::With<ui::C_Particle>("Game/Particle"),
        R::With<ui::C_Particle>("Game/Particle1"),
        R::With<ui::C_Particle>("Game/Particle2"),
        // the stage
        R::With<engine::Image>("Canvas/FadePanel"),
        R::With<engine::Camera>(engine::Camera::kMainName),
        R::At("Game/Background"),
        R::With<engine::Collider2D>("Game/Bin"),
        R::At("Game/Bin/HolderPoint"),
        R::At("Game/Chair/SmallCharacter/HeadSad"),
        R::At("Game/Chair/SmallCharacter/HeadFun"),
        R::At("Game/LargeCharacter"),
        R::At("Game/Victory"),
        R::At("Game/WorkTable"),
        // the progress bar
        R::At("Game/ProgressBarHolder/ProgressBar/progressBar_value"),
        R::With<engine::SpriteRenderer>("Game/ProgressBarHolder/ProgressBar/progressIconBg/Icon"),
        // the patient
        R::At("Game/LargeCharacter/Body"),
        R::At("Game/LargeCharacter/Head/Eyes/Closed"),
        R::With<PupilsController>("Game/LargeCharacter/Head/Eyes/Opened/LeftEye/Pupil"),
        R::With<PupilsController>("Game/LargeCharacter/Head/Eyes/Opened/RightEye/Pupil"),
    };
    if (mouth) list.push_back(R::At("Game/LargeCharacter/Head/Mouth"));
    return list;
}

std::vector<std::string> RequiredObjects::Missing(const engine::World& world, const List& list) {
    std::vector<std::string> missing;
    auto note = [&](std::string what) {
        if (!what.empty() && std::find(missing.begin(), missing.end(), what) == missing.end())
            missing.push_back(std::move(what));
    };
    for (const RequiredObject& r : list) {
        std::string absent;
        const engine::GameObject* go = At(world, r.path, &absent);
        if (!go) {
            note(absent);
        } else if (!r.eachChild) {
            note(Lacks(*go, r, r.path));
        } else {
            for (const engine::Transform* child : go->transform()->children()) {
                std::string path = r.path + "/" + child->gameObject()->name();
                const engine::Transform* at = child;
                if (!r.eachChild->empty()) {
                    path += "/" + *r.eachChild;
                    at = child->Find(*r.eachChild);
                }
                note(at ? Lacks(*at->gameObject(), r, path) : path);
            }
        }
    }
    return missing;
}

std::optional<std::string> RequiredObjects::StartFailure(const engine::World& world,
                                                         std::string_view scene) {
    const List* list = Of(scene);
    if (!list) return std::nullopt;
    std::vector<std::string> missing = Missing(world, *list);
    if (missing.empty()) return std::nullopt;
    std::string line = engine::Str(scene, " cannot start: missing ", missing.front());
    if (missing.size() > 1) line += engine::Str(" (and ", missing.size() - 1, " more)");
    return line;
}

}  // namespace game::treatment
