/*
 * Loads a text element's settings and turns the alignment's name into its enum value, reporting a
 * name it does not know.
 */
#include "engine/ui/Text.h"

#include <iterator>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

namespace {
// The order must match TextAnchor, because the index found is cast to it: "MiddleCenter" is at
// index 4, the enum's value 4.
constexpr const char* kAnchors[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
}

void Text::Read(const Settings& s) {
    ReadGraphic(s);
    s.Get("text", text_);
    s.Get("fontSize", fontSize_);
    std::string a;
    if (s.Get("alignment", a)) {
        for (size_t i = 0; i < std::size(kAnchors); ++i)
            if (a == kAnchors[i]) {
                alignment_ = static_cast<TextAnchor>(i);
                return;
            }
        s.Fail("unknown alignment \"" + a + "\"", "alignment");
    }
}

}  // namespace engine
