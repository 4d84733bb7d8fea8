#pragma once
// Rasterises an SVG file with librsvg into 32-bit pixels (0xAARRGGBB, straight alpha) of the
// asked size, the document's viewport stretched over the whole picture.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SvgRasterizer {
  public:
    // Empty (why set) when the file cannot be read or drawn.
    static std::vector<uint32_t> Rasterise(const std::string& path, int width, int height,
                                           std::string* why);
};

}  // namespace engine
