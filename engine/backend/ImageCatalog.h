#pragma once
// The sprite pictures: assets/sprites/<id>.svg, and each picture's own size (its viewBox, or
// its width and height), read once per id. A missing or unreadable picture is warned about
// once per id and then has no size.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class ImageCatalog {
  public:
    // The file of a sprite id under the current assets root.
    static std::filesystem::path PathOf(std::string_view id);
    // The picture's size in its own pixels; nullopt (warned once) when it is missing.
    std::optional<Vector2> SizeOf(const std::string& id);
    // Parses the size of an SVG document's root element; nullopt when it gives none.
    static std::optional<Vector2> ParseSvgSize(std::string_view svg);

  private:
    std::map<std::string, std::optional<Vector2>, std::less<>> sizes_;
};

}  // namespace engine
