/*
 * Finds includes that break the layer order or bring a third-party library into the wrong layer.
 * Check takes one file as text, reads it line by line, ranks the file and each included header by
 * first folder, then matches the header against the libraries; CheckTree feeds it the files on
 * disk. Results come back in a vector and no state is kept between calls.
 */
#include "layering/IncludeRules.h"

#include <array>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

// The position is the rank: a file may include headers of its own index or lower, so a new layer
// has to be inserted at its height. game is 2 and app is 3, so game including app/Options.h is a
// violation.
constexpr std::array<std::string_view, 4> kLayers{"engine", "sdk", "game", "app"};

// Compares the text before the first slash, or the whole path when it has none. SDL.h,
// nlohmann/json.hpp and a bare World.h all give -1, which is never above a layer.
int LayerOf(std::string_view path) {
    std::string_view first = path.substr(0, path.find('/'));
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == first) return static_cast<int>(i);
    return -1;
}

enum class Library { None, Sdl, Box2d, Sqlite, Svg, Cairo };

Library LibraryOf(std::string_view header) {
    if (header.starts_with("SDL")) return Library::Sdl;
    if (header.starts_with("box2d/")) return Library::Box2d;
    if (header.starts_with("sqlite3")) return Library::Sqlite;
    if (header.starts_with("librsvg/")) return Library::Svg;
    if (header.starts_with("cairo")) return Library::Cairo;
    return Library::None;
}

const char* LibraryName(Library l) {
    switch (l) {
        case Library::Sdl:
            return "SDL";
        case Library::Box2d:
            return "Box2D";
        case Library::Sqlite:
            return "SQLite";
        case Library::Svg:
            return "librsvg";
        case Library::Cairo:
            return "cairo";
        case Library::None:
            break;
    }
    return "?";
}

// Expects a file inside a known layer unless lib is None, as the rank becomes an index unchecked;
// Check returns early for other files. The sdl backend comes first because its files are engine
// files too and would otherwise be held to Box2D and SQLite.
bool Allowed(std::string_view file, Library lib) {
    if (lib == Library::None) return true;
    if (file.starts_with("engine/backend/sdl/")) return true;
    std::string_view layer = kLayers[static_cast<size_t>(LayerOf(file))];
    if (layer == "engine") return lib == Library::Box2d || lib == Library::Sqlite;
    return false;
}

// The header named by an include line ("engine/core/World.h", "SDL.h"); empty otherwise.
std::string_view IncludedHeader(std::string_view line) {
    auto skipBlanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#')) return {};
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) return {};
    line.remove_prefix(7);
    skipBlanks();
    // A macro after include has no opening delimiter and yields an empty name, which Check skips.
    if (line.empty() || (line.front() != '<' && line.front() != '"')) return {};
    char close = line.front() == '<' ? '>' : '"';
    line.remove_prefix(1);
    size_t end = line.find(close);
    return end == std::string_view::npos ? std::string_view{} : line.substr(0, end);
}

}  // namespace

std::vector<IncludeViolation> IncludeRules::Check(std::string_view relPath, std::string_view text) {
    std::vector<IncludeViolation> out;
    int layer = LayerOf(relPath);
    if (layer < 0) return out;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::string header(IncludedHeader(line));
        if (header.empty()) continue;
        int target = LayerOf(header);
        if (target > layer)
            out.push_back({std::string(relPath), n, header,
                           std::string(kLayers[static_cast<size_t>(layer)]) +
                               " includes a header of " +
                               std::string(kLayers[static_cast<size_t>(target)])});
        Library lib = LibraryOf(header);
        if (!Allowed(relPath, lib))
            out.push_back({std::string(relPath), n, header,
                           std::string(LibraryName(lib)) + " is not for " +
                               std::string(kLayers[static_cast<size_t>(layer)])});
    }
    return out;
}

std::vector<IncludeViolation> IncludeRules::CheckTree(const std::filesystem::path& root) {
    std::vector<IncludeViolation> out;
    for (std::string_view layer : kLayers) {
        std::filesystem::path dir = root / layer;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp"))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // Check needs a path such as game/ui/Pad.cpp, starting at the layer and split by
            // forward slashes on every platform.
            std::string rel = entry.path().lexically_relative(root).generic_string();
            for (auto& v : Check(rel, text.str())) out.push_back(std::move(v));
        }
    }
    return out;
}

}  // namespace testing_support
