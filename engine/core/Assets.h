#pragma once
// Where authored and generated content lives. The authored root holds scenes/, prefabs/,
// sprites/, resources/ and config/; the generated root (in the build folder) holds what the
// build makes (for example the synthesised sounds under resources/). Both default to the
// folders this build was configured with; DENTIST_ASSETS overrides the authored root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
  public:
    static std::filesystem::path Root();
    static std::filesystem::path GeneratedRoot();
    static void SetRoot(std::filesystem::path p);
    static void SetGeneratedRoot(std::filesystem::path p);

    static std::filesystem::path ScenePath(std::string_view name);
    static std::filesystem::path PrefabPath(std::string_view name);
    static std::filesystem::path ConfigPath(std::string_view name);
    // Reads a whole file; nullopt when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& p);
};

// Resources by path ("ToolsIcons/Toothbrush", "AdConfigList", "Audio/Sounds/0_Common/..."),
// looked up under resources/ of the authored root, then of the generated root, with the
// extensions the caller accepts.
class Resources {
  public:
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        const std::vector<std::string>& exts);
    // A JSON or text resource (".json", ".txt"); nullopt, with a warning naming the path,
    // when not found.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path, const std::vector<std::string>& exts);
};

}  // namespace engine
