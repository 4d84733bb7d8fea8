#pragma once
// What a level's code looks up in its scene and cannot play without, one list per level:
// every object by its path from the scene root ("Game/Table_First", "Canvas/FadePanel"), with
// the component the code takes from it and how many children it walks. Each level registers
// its list by its scene's name from its controller; the scene manager checks the list before
// the level's state installs anything, and --check-assets checks the same list against the
// scene files.
//
//   const bool registered = RequiredObjects::Register("HIPPO_SCENE", &HippoList);

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"

namespace engine {
class World;
}

namespace game::treatment {

struct RequiredObject {
    using Has = bool (*)(const engine::GameObject&);

    std::string path;
    // The component's class name, empty for the object alone.
    std::string component;
    Has hasComponent = nullptr;
    // At least this many children.
    size_t children = 0;
    // Set: the component and the children are asked of the object at this path below each
    // child ("" for the child itself), not of the object.
    std::optional<std::string> eachChild;

    // The object at path.
    static RequiredObject At(std::string path, size_t children = 0) {
        return {std::move(path), {}, nullptr, children, std::nullopt};
    }
    // The object at path with a T on it.
    template <class T>
    static RequiredObject With(std::string path, size_t children = 0) {
        return {std::move(path), engine::ShortTypeName(typeid(T)), &HasA<T>, children,
                std::nullopt};
    }
    // Each child of the object at path has, at below (its own path when empty), a T and at
    // least children children.
    template <class T>
    static RequiredObject EachChildWith(std::string path, std::string below = {},
                                        size_t children = 0) {
        return {std::move(path), engine::ShortTypeName(typeid(T)), &HasA<T>, children,
                std::move(below)};
    }

  private:
    template <class T>
    static bool HasA(const engine::GameObject& go) {
        return go.GetComponent<T>() != nullptr;
    }
};

class RequiredObjects {
  public:
    using List = std::vector<RequiredObject>;
    using Maker = List (*)();

    // The level that plays in scene needs what maker lists. Throws std::logic_error when the
    // scene has a list already.
    static bool Register(std::string_view scene, Maker maker);
    // Puts list under scene and returns what was there (tests that substitute a level's
    // classes substitute its list, and put the previous one back afterwards).
    static List Exchange(std::string_view scene, List list);
    // The list of the level that plays in scene; null for a scene without one.
    static const List* Of(std::string_view scene);
    // The scenes that have a list, sorted.
    static std::vector<std::string> Scenes();

    // What every treatment level needs: the page's root, buttons and emitters, the stage
    // (chair, characters, bin, tables' work table, fade panel, camera), the progress bar and
    // the patient's eyes (and mouth). backButton is below "Game".
    static List Treatment(std::string_view backButton, bool mouth);

    // What of list the loaded scenes lack, in list order, each once: the first object along
    // a path that is not there ("Game/Table_First" when the table is gone, whatever below
    // it was wanted), "Game/Bin (Collider2D)", "Game/Table_Third/TamponBasket/Swab
    // (TamponComponent)", "Game/LargeCharacter/Head/Mouth/Brackets/Top (needs 5 children, has 4)".
    static std::vector<std::string> Missing(const engine::World& world, const List& list);
    // The one line that tells a level cannot start: "HIPPO_SCENE cannot start: missing
    // Game/Table_First" (and how many more are missing); none when nothing is.
    static std::optional<std::string> StartFailure(const engine::World& world,
                                                   std::string_view scene);
};

}  // namespace game::treatment
