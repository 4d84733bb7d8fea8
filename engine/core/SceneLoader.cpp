/*
 * Builds staged GameObjects from JSON scenes, prefabs and templates. The entry points set up a
 * PrefabCache for the length of one build and call BuildObject for each root. That first has
 * Resolve fold in a prefab, then creates the object, its components and its children, calling
 * itself for the children. Failures surface as a SceneError with the file and JSON path; objects
 * built up to then stay in the world's staging area until they are discarded. The check functions
 * run the same builds and throw the results away.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/core/SceneDocumentCache.h"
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
    // A path outside the asset root would begin with "..", so it is shown in full instead.
    return ec || rel.empty() || *rel.begin() == ".." ? p.string() : "assets/" + rel.string();
}

json ParseText(std::string_view text, const std::string& shown) {
    try {
        return JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw SceneError(shown, e.path(), e.what());
    }
}

using Document = SceneDocumentCache::Document;

// The file's document: from the world's cache when the loader has one, else read now.
Document ReadDocument(SceneDocumentCache* documents, const fs::path& p, const std::string& shown) {
    if (documents) return documents->Get(p, shown);
    auto text = Assets::ReadText(p);
    if (!text) throw SceneError(shown, "", "cannot read the file");
    return std::make_shared<const json>(ParseText(*text, shown));
}

// Every failure of a build (out of memory included) comes out as the file's error.
template <class F>
auto Guarded(const std::string& file, F&& build) {
    // The order of the handlers matters: a SceneError already carries its file and path and must
    // pass unchanged, and bad_alloc would otherwise be taken by the general handler.
    try {
        return build();
    } catch (const SceneError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw SceneError(file, "", "not enough memory to build it");
    } catch (const std::exception& e) {
        throw SceneError(file, "", e.what());
    }
}

// The prefab files one build has looked up (held, so they stay valid through the build).
struct PrefabCache {
    std::map<std::string, Document, std::less<>> files;
};
// Points at a cache on the stack of the running entry point; null outside a build.
thread_local PrefabCache* t_cache = nullptr;

// Keys BuildObject handles itself. Any other key on an object is taken as shorthand for a
// component, so a new object field must be listed here too.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "active", "tag", "position", "rotation", "scale", "components", "children", "prefab"};

}  // namespace

bool SceneLoader::SceneExists(std::string_view name) {
    // A scene name is a bare file stem, so "a/b" and ".." are refused before the disk is asked.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    std::error_code ec;
    return fs::is_regular_file(Assets::ScenePath(name), ec);
}

// Works in two modes. With an errors list it collects every problem, including a missing list or a
// name without a file. Without one, those two go unreported and the others are logged.
std::vector<std::string> SceneLoader::ReadBuildList(std::vector<std::string>* errors) {
    fs::path p = Assets::Root() / "scenes" / "build.json";
    std::string shown = RelName(p);
    std::vector<std::string> out;
    auto fail = [&](const std::string& path, const std::string& why) {
        std::string line = SceneError(shown, path, why).what();
        if (errors)
            errors->push_back(line);
        else
            Log::Error(line);
    };
    auto text = Assets::ReadText(p);
    if (!text) {
        if (errors) fail("", "missing: the game has no list of scenes");
        return out;
    }
    json j;
    try {
        j = JsonText::Parse(*text);
    } catch (const JsonTextError& e) {
        fail(e.path(), e.what());
        return out;
    }
    std::string base = j.is_object() ? "/scenes" : "";
    // Both a bare array and an object with a "scenes" array are accepted. base follows the form,
    // so the third entry is reported as "/2" or "/scenes/2".
    const json* list = j.is_object() && j.contains("scenes") ? &j["scenes"] : &j;
    if (!list->is_array()) {
        fail(base, "expected an array of scene names");
        return out;
    }
    if (list->empty()) fail(base, "no scenes listed");
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        std::string at = base + "/" + std::to_string(i);
        if (!e.is_string()) {
            fail(at, "expected a scene name");
            continue;
        }
        std::string name = e.get<std::string>();
        // The name is still returned; only entries that aren't strings are dropped.
        if (errors && !SceneExists(name)) fail(at, "scene \"" + name + "\" has no file");
        out.push_back(std::move(name));
    }
    return out;
}

const json& SceneLoader::PrefabJson(std::string_view name, const std::string& file,
                                    const std::string& path) {
    if (!t_cache) throw SceneError(file, path, "internal: prefab look-up outside a build");
    PrefabCache* cache = t_cache;
    auto it = cache->files.find(name);
    if (it != cache->files.end()) return *it->second;
    fs::path p = Assets::PrefabPath(name);
    std::error_code ec;
    // The error names the file that asked for the prefab, since that is where the wrong name
    // stands.
    if (name.empty() || name.find("..") != std::string_view::npos || !fs::is_regular_file(p, ec))
        throw SceneError(file, path + "/prefab", "missing prefab \"" + std::string(name) + "\"");
    Document j = ReadDocument(documents_, p, RelName(p));
    if (!j->is_object()) throw SceneError(RelName(p), "", "a prefab is one object");
    // The reference stays good for the whole build: a map doesn't move its elements on insert, and
    // the entry holds the document.
    return *cache->files.emplace(std::string(name), std::move(j)).first->second;
}

// One object to build: its description, and the file and JSON path errors name.
struct SceneLoader::Part {
    // Borrowed from a document or a caller's json, which must outlive the build.
    const json* j;
    std::string file, path;
};

// An object description with its prefab (if any) folded in. Nothing is copied for a plain
// object; for a prefab instance only the object's own fields are, never its children.
struct SceneLoader::Resolved {
    json merged;
    // Points either into the source document or at merged above, so a Resolved must stay where it
    // is once filled.
    const json* fields = nullptr;  // the object's own fields (children are in `children`)
    std::vector<Part> children;
};

// For a plain object, out just refers to j. For an instance, the prefab is resolved first, which
// may itself be based on another prefab, and then the instance's own fields and children are laid
// over it.
void SceneLoader::Resolve(const json& j, const std::string& file, const std::string& path,
                          Resolved& out) {
    if (!j.is_object()) throw SceneError(file, path, "expected an object");
    auto addChildren = [&](const json& obj, const std::string& f, const std::string& p) {
        auto kids = obj.find("children");
        if (kids == obj.end()) return;
        if (!kids->is_array()) throw SceneError(f, p + "/children", "expected an array");
        for (size_t i = 0; i < kids->size(); ++i)
            out.children.push_back({&(*kids)[i], f, p + "/children/" + std::to_string(i)});
    };
    auto prefab = j.find("prefab");
    if (prefab == j.end()) {
        out.fields = &j;
        addChildren(j, file, path);
        return;
    }
    if (!prefab->is_string())
        throw SceneError(file, path + "/prefab", "expected the prefab's name");
    std::string name = prefab->get<std::string>();
    // The stack holds the prefabs being resolved now, so A using B using A is caught, while using
    // B twice side by side is fine.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end())
        throw SceneError(file, path + "/prefab", "prefab \"" + name + "\" includes itself");
    const json& pj = PrefabJson(name, file, path);
    std::string pfile = RelName(Assets::PrefabPath(name));
    // Pushed before the probe build, because a prefab's children are only resolved there. A prefab
    // "Tray" with a child that is again a "Tray" finds its name on the stack; without this the
    // build would recurse without end.
    prefabStack_.push_back(name);
    if (!validatedPrefabs_.count(name)) {
        // Check the prefab on its own first, so its errors name its own file.
        GameObject* probe = BuildObject(pj, pfile, "");
        (void)probe;
        // Recorded only after the probe succeeded, so later instances in this loader skip it.
        validatedPrefabs_.insert(name);
    }
    Resolved base;
    Resolve(pj, pfile, "", base);
    prefabStack_.pop_back();
    // True when the prefab was itself an instance: its merged fields are private and can be moved.
    // Otherwise fields points into a shared const document and must be copied.
    if (base.fields == &base.merged) {
        out.merged = std::move(base.merged);
    } else {
        out.merged = json::object();
        for (auto it = base.fields->begin(); it != base.fields->end(); ++it)
            if (it.key() != "children") out.merged[it.key()] = *it;
    }
    // These parts point into the cached documents, not into base, so they outlive it.
    out.children = std::move(base.children);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "prefab" || k == "children") continue;
        // Components are matched by type and overlaid field by field. A prefab's {"type": "T",
        // "x": 1, "y": 2} with an instance's {"type": "T", "x": 5} gives x 5 and y 2. A type the
        // prefab lacks is appended. A field that is itself an object is replaced whole.
        if (k == "components" && it->is_array()) {
            json& comps = out.merged["components"];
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
        } else {
            out.merged[k] = *it;
        }
    }
    // The instance's children come after the prefab's and keep the instance's file in their
    // errors.
    addChildren(j, file, path);
    out.fields = &out.merged;
}

// The order is fixed: name, state and transform first, then components, then children. A
// component's Read can therefore use its own object's transform, but finds no children yet.
GameObject* SceneLoader::BuildObject(const json& raw, const std::string& file,
                                     const std::string& path) {
    Resolved r;
    Resolve(raw, file, path, r);
    const json& j = *r.fields;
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
        // A scale of two numbers means x and y, so [2, 3] becomes (2, 3, 1).
        if (j.at("scale").size() == 2) scale.z = 1;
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
        // The object takes ownership here; raw is kept for reading the settings afterwards.
        Component* raw = go->AddComponent(std::move(c));
        raw->Read(cs);
        // A key nobody asked for stops the build, so a mistyped field is an error instead of a
        // silently kept default.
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
    // Each part brings its own file and path, so an error in a prefab's child names the prefab and
    // not the scene.
    for (const Part& k : r.children) {
        GameObject* child = BuildObject(*k.j, k.file, k.path);
        // Parent and child each record the link, and both sides must agree.
        child->transform_.parent_ = go->transform();
        go->transform_.children_.push_back(child->transform());
    }
    return go;
}

std::vector<GameObject*> SceneLoader::BuildRoots(const json& doc, const std::string& file) {
    PrefabCache cache;
    PrefabCache* prev = t_cache;
    t_cache = &cache;
    // Declared after the cache and so destroyed before it: t_cache is put back, also on a throw,
    // before the cache it pointed at is gone.
    struct Restore {
        PrefabCache* p;
        ~Restore() { t_cache = p; }
    } restore{prev};

    const json* objects = nullptr;
    if (doc.is_object() && doc.contains("objects")) objects = &doc["objects"];
    if (!objects || !objects->is_array())
        throw SceneError(file, "/objects", "a scene file needs an \"objects\" array");
    // Only "objects" and "comment" are allowed at the top, so a misspelt key is reported rather
    // than ignored.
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
    // The temporary Document lives until BuildRoots returns, which the part pointers into it need,
    // with or without a shared cache.
    return Guarded(shown, [&] { return BuildRoots(*ReadDocument(documents_, p, shown), shown); });
}

std::vector<GameObject*> SceneLoader::BuildSceneFromText(std::string_view text,
                                                         std::string_view file) {
    std::string shown(file);
    return Guarded(shown, [&] { return BuildRoots(ParseText(text, shown), shown); });
}

GameObject* SceneLoader::BuildPrefab(std::string_view name) {
    std::string shown = "<instantiate " + std::string(name) + ">";
    return Guarded(shown, [&] {
        PrefabCache cache;
        PrefabCache* prev = t_cache;
        t_cache = &cache;
        struct Restore {
            PrefabCache* p;
            ~Restore() { t_cache = p; }
        } restore{prev};
        // Wrapping the name as an instance sends it through the same look-up, cycle check and
        // probe as a prefab placed in a scene.
        json j = {{"prefab", std::string(name)}};
        return BuildObject(j, shown, "");
    });
}

GameObject* SceneLoader::BuildObjectFromText(std::string_view text, std::string_view file) {
    std::string shown(file);
    return Guarded(shown, [&] {
        json j = ParseText(text, shown);
        // Checked here so the message speaks of a template; Resolve would only ask for an object.
        if (!j.is_object()) throw SceneError(shown, "", "a template is one object");
        PrefabCache cache;
        PrefabCache* prev = t_cache;
        t_cache = &cache;
        struct Restore {
            PrefabCache* p;
            ~Restore() { t_cache = p; }
        } restore{prev};
        return BuildObject(j, shown, "");
    });
}

// Returns no value when the text builds. Guarded has already turned other standard exceptions into
// SceneError, so one handler is enough and the staged objects are dropped on success and failure
// alike.
std::optional<std::string> SceneLoader::CheckObjectText(World& world, std::string_view text,
                                                        std::string_view file) {
    std::optional<std::string> error;
    try {
        SceneLoader loader(world);
        loader.BuildObjectFromText(text, file);
    } catch (const SceneError& e) {
        error = e.what();
    }
    world.DiscardStaged();
    return error;
}

std::vector<std::string> SceneLoader::CheckAll(World& world) {
    std::vector<std::string> errors;
    std::error_code ec;
    auto check = [&](auto&& build) {
        try {
            // A fresh loader for each file forgets which prefabs were validated, so one file's
            // failure doesn't affect the next. The first error ends a file's build, so a file adds
            // at most one line here, and a broken prefab shows up again for each scene that uses
            // it.
            SceneLoader loader(world);
            build(loader);
        } catch (const SceneError& e) {
            errors.push_back(e.what());
        }
        world.DiscardStaged();
    };
    // With ec, a folder that can't be opened gives an empty loop instead of an exception.
    // build.json is the scene list, not a scene, and is checked by ReadBuildList below.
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
    ReadBuildList(&errors);
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(errors.begin(), errors.end());
    return errors;
}

}  // namespace engine
