/*
 * Turns scene, prefab, config and resource names into paths under an authored and a generated
 * root, and reads files whole. The roots are chosen on first use and shared by Assets and
 * Resources. Resolve remembers the files it finds, so changing either root has to clear that
 * memory.
 */
#include "engine/core/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/InstallLayout.h"
#include "engine/core/Log.h"

#ifndef DENTIST_SOURCE_DIR
#define DENTIST_SOURCE_DIR "."
#endif
#ifndef DENTIST_BUILD_DIR
#define DENTIST_BUILD_DIR "."
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
struct Roots {
    fs::path authored;
    fs::path generated;
    // Resource paths already found under these roots ("path\n.ext\n.ext" -> file). A path
    // not found is looked for again next time (a file may still be written).
    std::unordered_map<std::string, fs::path> resolved;
    Roots() {
        // An installed game reads its own copy; a development build reads its checkout.
        const char* env = std::getenv("DENTIST_ASSETS");
        auto installed = InstallLayout::DataDir();
        fs::path dev = fs::path(DENTIST_SOURCE_DIR) / "assets";
        // A non-empty DENTIST_ASSETS wins, then the installed copy, then the checkout; an empty
        // variable counts as unset. The generated root below does not look at the variable.
        authored = env && *env ? fs::path(env) : installed ? *installed / "assets" : dev;
        generated = installed ? *installed / "generated" : fs::path(DENTIST_BUILD_DIR) / "assets";
    }
};
Roots& R() {
    static Roots r;
    return r;
}
}  // namespace

fs::path Assets::Root() {
    return R().authored;
}
fs::path Assets::GeneratedRoot() {
    return R().generated;
}
void Assets::SetRoot(fs::path p) {
    R().authored = std::move(p);
    // Remembered files may lie under the old root, and Resolve would go on returning them.
    R().resolved.clear();
}
void Assets::SetGeneratedRoot(fs::path p) {
    R().generated = std::move(p);
    R().resolved.clear();
}

fs::path Assets::ScenePath(std::string_view name) {
    return Root() / "scenes" / (std::string(name) + ".json");
}
fs::path Assets::PrefabPath(std::string_view name) {
    return Root() / "prefabs" / (std::string(name) + ".json");
}
// Unlike scene and prefab names, a config name brings its own extension.
fs::path Assets::ConfigPath(std::string_view name) {
    return Root() / "config" / std::string(name);
}

std::optional<std::string> Assets::ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // An empty file adds nothing here and comes back as an empty string, not as nullopt.
    s << in.rdbuf();
    return s.str();
}

static bool SafeResourcePath(std::string_view path) {
    // Resource paths are authored names, never file system escapes.
    if (path.empty() || path.front() == '/') return false;
    return path.find("..") == std::string_view::npos;
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           const std::vector<std::string>& exts) {
    if (!SafeResourcePath(path)) return std::nullopt;
    std::string key(path);
    // The extensions and their order are part of the key because they decide which file wins, so
    // the same path asked for with another list is searched separately.
    for (const std::string& ext : exts) key.append("\n").append(ext);
    Roots& roots = R();
    // A remembered file is returned without looking at the disk again.
    if (auto it = roots.resolved.find(key); it != roots.resolved.end()) return it->second;
    // The root counts before the extension: with {".json", ".txt"} an authored x.txt beats a
    // generated x.json.
    for (const fs::path& root : {roots.authored, roots.generated}) {
        for (const std::string& ext : exts) {
            fs::path p = root / "resources" / (std::string(path) + ext);
            std::error_code ec;
            // With ec the test does not throw; a path that cannot be examined counts as not found.
            if (fs::is_regular_file(p, ec)) {
                roots.resolved.emplace(std::move(key), p);
                return p;
            }
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, const std::vector<std::string>& exts) {
    return Resolve(path, exts).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto p = Resolve(path, {".json", ".txt"});
    if (!p) {
        Log::Warning(Str("Resource not found: ", path));
        return std::nullopt;
    }
    return Assets::ReadText(*p);
}

}  // namespace engine
