#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string RelName(const fs::path& p) {
    std::error_code ec;
    // Files are named as the authors know them: assets/scenes/X.json, wherever the root is.
    fs::path rel = fs::relative(p, Assets::Root(), ec);
    return ec || rel.empty() || *rel.begin() == ".." ? p.string() : "assets/" + rel.string();
}

json ParseFile(const fs::path& p, const std::string& shown) {
    auto text = Assets::ReadText(p);
    if (!text) throw SceneError(shown, "", "cannot read the file");
    try {
        return json::parse(*text);
    } catch (const json::parse_error& e) {
        throw SceneError(shown, "", std::string("not valid JSON: ") + e.what());
    }
}

// A cache of parsed prefab files for one build.
struct PrefabCache {
    std::map<std::string, json, std::less<>> files;
};
thread_local PrefabCache* t_cache = nullptr;

const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "active", "tag", "position", "rotation", "scale", "components", "children", "prefab"};

}  // namespace

bool SceneLoader::SceneExists(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    std::error_code ec;
    return fs::is_regular_file(Assets::ScenePath(name), ec);
}

std::vector<std::string> SceneLoader::ReadBuildList() {
    fs::path p = Assets::Root() / "scenes" / "build.json";
    auto text = Assets::ReadText(p);
    std::vector<std::string> out;
    if (!text) return out;
    try {
        json j = json::parse(*text);
        const json& list = j.is_object() && j.contains("scenes") ? j["scenes"] : j;
        for (auto& e : list)
            if (e.is_string()) out.push_back(e.get<std::string>());
    } catch (const std::exception& e) {
        Log::Error(Str(RelName(p), ": not valid JSON: ", e.what()));
    }
    return out;
}

const json& SceneLoader::PrefabJson(std::string_view name, const std::string& file,
                                    const std::string& path) {
    if (!t_cache) throw SceneError(file, path, "internal: prefab look-up outside a build");
    PrefabCache* cache = t_cache;
    auto it = cache->files.find(name);
    if (it != cache->files.end()) return it->second;
    fs::path p = Assets::PrefabPath(name);
    std::error_code ec;
    if (name.empty() || name.find("..") != std::string_view::npos || !fs::is_regular_file(p, ec))
        throw SceneError(file, path + "/prefab", "missing prefab \"" + std::string(name) + "\"");
    json j = ParseFile(p, RelName(p));
    if (!j.is_object()) throw SceneError(RelName(p), "", "a prefab is one object");
    return cache->files.emplace(std::string(name), std::move(j)).first->second;
}

// Expands {"prefab": ...} (recursively) into one plain object description.
json SceneLoader::Resolve(const json& j, const std::string& file, const std::string& path) {
    if (!j.is_object()) throw SceneError(file, path, "expected an object");
    json out;
    if (j.contains("prefab")) {
        if (!j["prefab"].is_string())
            throw SceneError(file, path + "/prefab", "expected the prefab's name");
        std::string name = j["prefab"].get<std::string>();
        if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end())
            throw SceneError(file, path + "/prefab", "prefab \"" + name + "\" includes itself");
        const json& pj = PrefabJson(name, file, path);
        std::string pfile = RelName(Assets::PrefabPath(name));
        prefabStack_.push_back(name);
        if (!validatedPrefabs_.count(name)) {
            // Check the prefab on its own first, so its errors name its own file.
            GameObject* probe = BuildObject(pj, pfile, "");
            (void)probe;
            validatedPrefabs_.insert(name);
        }
        out = Resolve(pj, pfile, "");
        prefabStack_.pop_back();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "prefab") continue;
            if (k == "components" && it->is_array()) {
                json& comps = out["components"];
                if (!comps.is_array()) comps = json::array();
                for (const json& c : *it) {
                    auto same = std::find_if(comps.begin(), comps.end(), [&](const json& pc) {
                        return pc.is_object() && c.is_object() && pc.contains("type") &&
                               c.contains("type") && pc["type"] == c["type"];
                    });
                    if (same != comps.end())
                        same->update(c);
                    else
                        comps.push_back(c);
                }
            } else if (k == "children" && it->is_array()) {
                json& kids = out["children"];
                if (!kids.is_array()) kids = json::array();
                for (const json& c : *it) kids.push_back(c);
            } else {
                out[k] = *it;
            }
        }
        return out;
    }
    return j;
}

GameObject* SceneLoader::BuildObject(const json& raw, const std::string& file,
                                     const std::string& path) {
    json j = Resolve(raw, file, path);
    Settings s(j, file, path);
    std::string name = "GameObject";
    s.Get("name", name);
    GameObject* go = world_.NewStagedObject(name);
    bool active = true;
    s.Get("active", active);
    go->activeSelf_ = active;
    std::string tag;
    s.Get("tag", tag);
    go->SetTag(tag);
    Vector3 v;
    if (s.Get("position", v)) go->transform()->SetLocalPosition(v);
    if (s.Get("rotation", v)) go->transform()->SetLocalEulerAngles(v);
    Vector3 scale{1, 1, 1};
    if (s.Get("scale", scale)) {
        if (j["scale"].size() == 2) scale.z = 1;
        go->transform()->SetLocalScale(scale);
    }

    auto addComponent = [&](const char* type, const Settings& cs, bool checkType) {
        auto c = ComponentRegistry::Create(type);
        if (!c)
            cs.Fail(std::string("unknown component type \"") + type + "\"",
                    checkType ? "type" : "");
        if (checkType) cs.MarkRead("type");
        bool enabled = true;
        if (cs.IsObject()) cs.Get("enabled", enabled);
        c->enabled_ = enabled;
        Component* raw = go->AddComponent(std::move(c));
        raw->Read(cs);
        for (const std::string& k : cs.UnreadKeys())
            cs.Fail("unknown field \"" + k + "\" for " + type, k);
    };

    // Shorthand keys first, in the file's order, then the components list.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (kObjectKeys.count(it.key())) continue;
        const char* type = ComponentRegistry::TypeForKey(it.key());
        if (!type) s.Fail("unknown field \"" + it.key() + "\"", it.key());
        s.MarkRead(it.key());
        addComponent(type, s.Child(it.key()), false);
    }
    for (const Settings& cs : s.Array("components")) {
        if (!cs.IsObject()) cs.Fail("expected a component object");
        std::string type;
        if (!cs.Get("type", type)) cs.Fail("a component needs a \"type\"");
        addComponent(type.c_str(), cs, true);
    }
    auto kids = s.Array("children");
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject* child = BuildObject(kids[i].raw(), file, kids[i].path());
        child->transform_.parent_ = go->transform();
        go->transform_.children_.push_back(child->transform());
    }
    return go;
}

std::vector<GameObject*> SceneLoader::BuildRoots(const json& doc, const std::string& file) {
    PrefabCache cache;
    PrefabCache* prev = t_cache;
    t_cache = &cache;
    struct Restore {
        PrefabCache* p;
        ~Restore() { t_cache = p; }
    } restore{prev};

    const json* objects = nullptr;
    if (doc.is_object() && doc.contains("objects")) objects = &doc["objects"];
    if (!objects || !objects->is_array())
        throw SceneError(file, "/objects", "a scene file needs an \"objects\" array");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "comment")
            throw SceneError(file, "/" + it.key(), "unknown field \"" + it.key() + "\"");
    std::vector<GameObject*> roots;
    // Prefab checks build throw-away objects into the same staging area; only the roots
    // built from this file are kept; CommitStaged drops the rest.
    for (size_t i = 0; i < objects->size(); ++i)
        roots.push_back(BuildObject((*objects)[i], file, "/objects/" + std::to_string(i)));
    return roots;
}

std::vector<GameObject*> SceneLoader::BuildScene(std::string_view name) {
    fs::path p = Assets::ScenePath(name);
    std::string shown = RelName(p);
    if (!SceneExists(name)) throw SceneError(shown, "", "no such scene");
    return BuildRoots(ParseFile(p, shown), shown);
}

std::vector<GameObject*> SceneLoader::BuildSceneFromText(std::string_view text,
                                                         std::string_view file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw SceneError(std::string(file), "", std::string("not valid JSON: ") + e.what());
    }
    return BuildRoots(doc, std::string(file));
}

GameObject* SceneLoader::BuildPrefab(std::string_view name) {
    PrefabCache cache;
    PrefabCache* prev = t_cache;
    t_cache = &cache;
    struct Restore {
        PrefabCache* p;
        ~Restore() { t_cache = p; }
    } restore{prev};
    json j = {{"prefab", std::string(name)}};
    return BuildObject(j, "<instantiate " + std::string(name) + ">", "");
}

GameObject* SceneLoader::BuildObjectFromText(std::string_view text, std::string_view file) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        throw SceneError(std::string(file), "", std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) throw SceneError(std::string(file), "", "a template is one object");
    PrefabCache cache;
    PrefabCache* prev = t_cache;
    t_cache = &cache;
    struct Restore {
        PrefabCache* p;
        ~Restore() { t_cache = p; }
    } restore{prev};
    return BuildObject(j, std::string(file), "");
}

std::vector<std::string> SceneLoader::CheckAll(World& world) {
    std::vector<std::string> errors;
    std::error_code ec;
    auto check = [&](auto&& build) {
        try {
            SceneLoader loader(world);
            build(loader);
        } catch (const SceneError& e) {
            errors.push_back(e.what());
        }
        world.DiscardStaged();
    };
    for (auto& e : fs::directory_iterator(Assets::Root() / "scenes", ec)) {
        if (e.path().extension() != ".json" || e.path().stem() == "build") continue;
        std::string name = e.path().stem().string();
        check([&](SceneLoader& l) { l.BuildScene(name); });
    }
    for (auto& e : fs::directory_iterator(Assets::Root() / "prefabs", ec)) {
        if (e.path().extension() != ".json") continue;
        std::string name = e.path().stem().string();
        check([&](SceneLoader& l) { l.BuildPrefab(name); });
    }
    for (const std::string& n : ReadBuildList())
        if (!SceneExists(n))
            errors.push_back("assets/scenes/build.json: scene \"" + n + "\" has no file");
    std::sort(errors.begin(), errors.end());
    return errors;
}

}  // namespace engine
