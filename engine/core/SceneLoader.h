#pragma once
// Builds scene objects from scene and prefab files into the World's staging area. Nothing
// runs and nothing is visible until the World commits them; on the first error a SceneError
// (file and JSON path) is thrown and the caller discards the staging area.
//
// Scene file: { "objects": [ OBJECT, ... ] }
// OBJECT: { "name", "active", "tag", "position", "rotation", "scale",
//           "components": [ { "type": "Name", "enabled": true, ...settings } ],
//           "children": [ OBJECT, ... ],
//           <shorthand key, e.g. "sprite" / "collider" / "body">: settings }
// or { "prefab": "Name", ...fields that replace the prefab's }, where "components" entries
// whose type the prefab has are merged into that component, other entries and "children"
// are added.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class World;
class GameObject;
class SceneDocumentCache;

class SceneLoader {
  public:
    // With documents, scene and prefab files are taken from (and parsed into) that cache.
    explicit SceneLoader(World& world, SceneDocumentCache* documents = nullptr)
        : world_(world), documents_(documents) {}

    std::vector<GameObject*> BuildScene(std::string_view name);
    std::vector<GameObject*> BuildSceneFromText(std::string_view text, std::string_view file);
    GameObject* BuildPrefab(std::string_view name);
    // One object description (as in a prefab file) given as text; file names it in errors.
    GameObject* BuildObjectFromText(std::string_view text, std::string_view file);

    static bool SceneExists(std::string_view name);
    // The scene names in assets/scenes/build.json. Problems are logged, or with errors
    // given, added there (a missing file and names without a scene file included).
    static std::vector<std::string> ReadBuildList(std::vector<std::string>* errors = nullptr);
    // Builds every scene and prefab without keeping anything; returns the errors.
    static std::vector<std::string> CheckAll(World& world);
    // Builds one object description given as text without keeping it; the error, if any.
    static std::optional<std::string> CheckObjectText(World& world, std::string_view text,
                                                      std::string_view file);

  private:
    std::vector<GameObject*> BuildRoots(const nlohmann::json& doc, const std::string& file);
    GameObject* BuildObject(const nlohmann::json& j, const std::string& file,
                            const std::string& path);
    struct Part;
    struct Resolved;
    void Resolve(const nlohmann::json& j, const std::string& file, const std::string& path,
                 Resolved& out);
    const nlohmann::json& PrefabJson(std::string_view name, const std::string& file,
                                     const std::string& path);

    World& world_;
    SceneDocumentCache* documents_;
    std::vector<std::string> prefabStack_;
    std::set<std::string> validatedPrefabs_;
};

}  // namespace engine
