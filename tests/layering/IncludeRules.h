#pragma once
// Which headers each layer of the game may include: a layer never includes one above it
// (engine <- sdk <- game <- app), and the third-party libraries stay where they belong
// (the window and drawing libraries in engine/backend/sdl, physics and the store in the
// engine). Used by the layering test over the whole source tree.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct IncludeViolation {
    std::string file;  // relative to the source root
    int line = 0;
    std::string header;
    std::string why;
};

class IncludeRules {
  public:
    // One file's text; relPath is relative to the source root with '/' separators.
    static std::vector<IncludeViolation> Check(std::string_view relPath, std::string_view text);
    // Every C++ file of engine/, sdk/, game/ and app/ below root.
    static std::vector<IncludeViolation> CheckTree(const std::filesystem::path& root);
};

}  // namespace testing_support
