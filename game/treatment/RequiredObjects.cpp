/*
 * Keeps one list of required objects per scene and compares such a list with the loaded world,
 * turning each shortfall into a line of text. Registration fills a shared map, and the start check
 * looks the scene up there and hands its list to the fault search. That search walks each entry's
 * path from a root object downwards, and only when the whole path resolves does it test the
 * component and the children. Faults come out in list order without repeats, so the order of a
 * list decides which fault the start message names.
 */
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
#include "game/ui/EndPanel.h"

namespace game::treatment {

namespace {

// The map is made on the first call, so levels can register from static initialisers in any order
// of source files. The transparent comparator lets a string_view be looked up without building a
// string.
std::map<std::string, RequiredObjects::List, std::less<>>& Lists() {
    static std::map<std::string, RequiredObjects::List, std::less<>> lists;
    return lists;
}

// How many objects named name a parent holds (the loaded scenes' roots for none).
size_t Namesakes(const engine::World& world, const engine::GameObject* parent,
                 std::string_view name) {
    size_t n = 0;
    if (!parent) {
        for (const engine::GameObject* root : world.AllRoots())
            n += !root->destroyRequested() && root->name() == name;
    } else {
        for (const engine::Transform* child : parent->transform()->children())
            n += child->gameObject()->name() == name;
    }
    return n;
}

// The object at a path from the scene root, as the levels find it: the root object by name
// (active, as "Game" is found), then the rest below it, active or not. Without it, the fault:
// the first part of the path that is not there, or that is there more than once (the level
// would take one and leave the other, which then can never be used).
const engine::GameObject* At(const engine::World& world, std::string_view path,
                             std::string* fault) {
    const engine::GameObject* go = nullptr;
    size_t from = 0;
    for (;;) {
        // For "Game/Bin/HolderPoint" the slashes are found at 4 and 8, giving "Game" and "Bin".
        // The third search finds none, and substr then clamps the huge length and takes the rest,
        // "HolderPoint".
        size_t slash = path.find('/', from);
        std::string_view name = path.substr(from, slash - from);
        const engine::GameObject* next = nullptr;
        if (!go) {
            next = world.Find(name);
        } else if (const engine::Transform* t = go->transform()->Find(name)) {
            next = t->gameObject();
        }
        // The fault names the path only as far as the failing part, so all entries below one
        // missing parent produce the same text and the caller can fold them into one.
        std::string upTo(path.substr(0, slash));
        if (!next) {
            *fault = "missing " + upTo;
            return nullptr;
        }
        // Must run before go moves on: the namesakes are counted under the parent in which the
        // name was just looked up.
        if (size_t n = Namesakes(world, go, name); n > 1) {
            *fault = engine::Str(upTo, " is there ", n, " times");
            return nullptr;
        }
        go = next;
        if (slash == std::string_view::npos) return go;
        from = slash + 1;
    }
}

std::string Children(size_t n) {
    return engine::Str(n, n == 1 ? " child" : " children");
}

// What one object lacks of r: its component or its children (empty when nothing).
std::string Lacks(const engine::GameObject& go, const RequiredObject& r, const std::string& path) {
    // A missing component hides any shortage of children, so an object yields at most one fault
    // per entry.
    if (r.hasComponent && !r.hasComponent(go))
        return engine::Str("missing ", path, " (", r.component, ")");
    if (!r.childName.empty()) {
        size_t n = 0;
        for (const engine::Transform* child : go.transform()->children())
            n += child->gameObject()->name() == r.childName;
        // With a count of 0 and exact unset this holds for any number of children, so such an
        // entry asks nothing about them.
        if (r.exact ? n == r.children : n >= r.children) return {};
        return engine::Str(path, " needs ", r.exact ? "exactly " : "", Children(r.children),
                           " named ", r.childName, ", has ", n);
    }
    const size_t has = go.transform()->childCount();
    if (r.exact ? has != r.children : has < r.children)
        return engine::Str(path, " needs ", r.exact ? "exactly " : "", Children(r.children),
                           ", has ", has);
    return {};
}

}  // namespace

bool RequiredObjects::Register(std::string_view scene, Maker maker) {
    // emplace leaves a list that is already there untouched, so the first registration stays in
    // place when the second one throws. In a static initialiser that exception ends the program.
    auto [it, added] = Lists().emplace(std::string(scene), maker());
    if (!added) throw std::logic_error("two lists of required objects for " + std::string(scene));
    return true;
}

RequiredObjects::List RequiredObjects::Exchange(std::string_view scene, List list) {
    // A scene without a list gets an empty one here, and that is what the caller receives. Putting
    // it back leaves the scene with an empty list, not with none: Of then returns non-null and
    // Scenes still names it.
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

// Each path also demands every object along it, so parents such as "Canvas/EndPanel/Panel" need no
// entry of their own.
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
        // the countdown and the end panel, without which the level never ends
        R::At("Canvas/TimerPanel/Text"),
        R::With<ui::EndPanel>("Canvas/EndPanel"),
        R::At("Canvas/EndPanel/Panel/Star1"),
        R::At("Canvas/EndPanel/Panel/Star2"),
        R::At("Canvas/EndPanel/Panel/Star3"),
        R::At("Canvas/EndPanel/Panel/Time"),
        R::At("Canvas/EndPanel/Panel/Slider"),
        R::At("Canvas/EndPanel/Panel/Button"),
    };
    if (mouth) list.push_back(R::At("Game/LargeCharacter/Head/Mouth"));
    return list;
}

std::vector<std::string> RequiredObjects::Faults(const engine::World& world, const List& list) {
    std::vector<std::string> faults;
    // Takes the empty string as "nothing wrong", which lets the result of Lacks be passed in
    // unchecked.
    auto note = [&](std::string what) {
        if (!what.empty() && std::find(faults.begin(), faults.end(), what) == faults.end())
            faults.push_back(std::move(what));
    };
    for (const RequiredObject& r : list) {
        std::string fault;
        const engine::GameObject* go = At(world, r.path, &fault);
        if (!go) {
            note(fault);
        } else if (!r.eachChild) {
            note(Lacks(*go, r, r.path));
        } else {
            // A parent without children passes, since there is nothing to ask. Children that share
            // a name and a lack give identical lines, which are noted once.
            for (const engine::Transform* child : go->transform()->children()) {
                std::string path = r.path + "/" + child->gameObject()->name();
                const engine::Transform* at = child;
                if (!r.eachChild->empty()) {
                    path += "/" + *r.eachChild;
                    at = child->Find(*r.eachChild);
                }
                note(at ? Lacks(*at->gameObject(), r, path) : "missing " + path);
            }
        }
    }
    return faults;
}

std::optional<std::string> RequiredObjects::StartFailure(const engine::World& world,
                                                         std::string_view scene) {
    const List* list = Of(scene);
    // A scene without a list is not held back: it gives the same answer as a scene with no faults.
    if (!list) return std::nullopt;
    std::vector<std::string> faults = Faults(world, *list);
    if (faults.empty()) return std::nullopt;
    std::string line = engine::Str(scene, " cannot start: ", faults.front());
    // The first fault is already in the line, so three faults end it with "(and 2 more)".
    if (faults.size() > 1) line += engine::Str(" (and ", faults.size() - 1, " more)");
    return line;
}

}  // namespace game::treatment
