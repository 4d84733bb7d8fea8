#pragma once
// PNG files of 32-bit pixels (0xAARRGGBB, straight alpha), written and read through cairo.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PngFile {
  public:
    struct Image {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;  // row by row, top row first
        uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    };
    // Writes pixels (pitch in bytes between rows); false (logged) when it cannot.
    static bool Save(const std::string& path, const uint32_t* pixels, int width, int height,
                     int pitchBytes);
    static bool Save(const std::string& path, const Image& image) {
        return Save(path, image.pixels.data(), image.width, image.height, image.width * 4);
    }
    // nullopt when the file is missing or not a PNG.
    static std::optional<Image> Load(const std::string& path);
};

}  // namespace engine
