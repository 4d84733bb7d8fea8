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
    // At least this many children (of that name, when childName is set; exactly this many
    // when exact is set).
    size_t children = 0;
    // Set: the component and the children are asked of the object at this path below each
    // child ("" for the child itself), not of the object.
    std::optional<std::string> eachChild;
    std::string childName;
    bool exact = false;

    // The object at path.
    static RequiredObject At(std::string path, size_t children = 0) {
        return {std::move(path), {}, nullptr, children, std::nullopt, {}, false};
    }
    // The object at path with a T on it.
    template <class T>
    static RequiredObject With(std::string path, size_t children = 0) {
        return {std::move(path), engine::ShortTypeName(typeid(T)),
                &HasA<T>,        children,
                std::nullopt,    {}};
    }
    // Each child of the object at path has, at below (its own path when empty), a T and at
    // least children children.
    template <class T>
    static RequiredObject EachChildWith(std::string path, std::string below = {},
                                        size_t children = 0) {
        return {std::move(path),
                engine::ShortTypeName(typeid(T)),
                &HasA<T>,
                children,
                std::move(below),
                {},
                false};
    }
    // The object at path with exactly count children (a row the code takes by position).
    static RequiredObject Exactly(std::string path, size_t count) {
        return {std::move(path), {}, nullptr, count, std::nullopt, {}, true};
    }
    // Each child of the object at path has an object at below.
    static RequiredObject EachChildHas(std::string path, std::string below) {
        return {std::move(path), {}, nullptr, 0, std::move(below), {}, false};
    }
    // The object at path has exactly count children named name (the spots a goal counts:
    // one fewer and the goal is out of reach, one more on top of another and it is never
    // worked on).
    static RequiredObject Named(std::string path, std::string name, size_t count) {
        return {std::move(path), {}, nullptr, count, std::nullopt, std::move(name), true};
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
    // (chair, characters, bin, tables' work table, fade panel, camera), the progress bar, the
    // patient's eyes (and mouth), the countdown and the end panel. backButton is below
    // "Game".
    static List Treatment(std::string_view backButton, bool mouth);

    // What is wrong with the loaded scenes for list, in list order, each once: the first
    // object along a path that is not there ("missing Game/Table_First" when the table is
    // gone, whatever below it was wanted) or is there more than once ("Game/Table_First is
    // there 2 times"), "missing Game/Bin (Collider2D)", "Game/LargeCharacter/Head/Mouth/
    // Brackets/Top needs 5 children, has 4", "Game/LargeCharacter needs exactly 3 children named
    // Dirt, has 2".
    static std::vector<std::string> Faults(const engine::World& world, const List& list);
    // The one line that tells a level cannot start: "HIPPO_SCENE cannot start: missing
    // Game/Table_First" (and how many more faults there are); none when there is none.
    static std::optional<std::string> StartFailure(const engine::World& world,
                                                   std::string_view scene);
};

}  // namespace game::treatment
