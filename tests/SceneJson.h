#pragma once
// Small builders of scene-file objects for tests and benchmarks that make scenes in code.

#include <sstream>
#include <string>

namespace testing_support {

// A scene object with a sprite: position, z angle and uniform scale.
inline std::string SpriteObject(const std::string& name, float x, float y, const std::string& image,
                                int order, float scale = 1, float angle = 0) {
    std::ostringstream o;
    o << R"({ "name": ")" << name << R"(", "position": [)" << x << ", " << y
      << R"(, 0], "rotation": [0, 0, )" << angle << R"(], "scale": [)" << scale << ", " << scale
      << R"(, 1], "sprite": { "image": ")" << image << R"(", "order": )" << order << " } }";
    return o.str();
}

// A UI object anchored bottom-left at (x, y), w x h canvas units, with these components.
inline std::string UiObject(const std::string& name, float x, float y, float w, float h,
                            const std::string& components) {
    std::ostringstream o;
    o << R"({ "name": ")" << name << R"(", "rect": { "anchor": [0, 0], "position": [)" << x << ", "
      << y << R"(], "size": [)" << w << ", " << h << R"(] }, "components": [ )" << components
      << " ] }";
    return o.str();
}

}  // namespace testing_support
