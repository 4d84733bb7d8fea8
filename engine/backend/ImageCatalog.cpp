/*
 * Finds out how large a sprite's picture is by reading the opening tag of its SVG file, without
 * rasterising anything. SizeOf looks in its cache first, then builds the path, reads the text and
 * passes it to ParseSvgSize, which relies on small attribute and length readers. Failures are
 * remembered like sizes.
 */
#include "engine/backend/ImageCatalog.h"

#include <cstdlib>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

// The value of attribute name="..." inside the tag text, or nullopt.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must begin a word, so looking for width does not stop at stroke-width="2".
        bool startsWord = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                          tag[at - 1] == '\t' || tag[at - 1] == '\r';
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                size_t end = tag.find(q, p + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return std::string(tag.substr(p + 1, end - p - 1));
            }
        }
        at = p;
    }
    return std::nullopt;
}

// A length such as "120", "120px" or "120.5"; nullopt for relative or bad lengths.
std::optional<float> Length(const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // Zero, negative and NaN values fail here; "50%" gets past this line but is refused for its
    // unit.
    if (end == text.c_str() || !(v > 0)) return std::nullopt;
    std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

std::filesystem::path ImageCatalog::PathOf(std::string_view id) {
    // A name from anywhere (a scene, a service) never leaves the sprites folder.
    if (!Settings::IsAssetName(id)) return {};
    return Assets::Root() / "sprites" / (std::string(id) + ".svg");
}

// The viewBox wins over width and height: viewBox="0 0 200 100" with width="50" gives 200 x 100.
// The plain lengths count only when the viewBox is absent or unusable, and then both are needed. A
// size returned from here is positive on both axes.
std::optional<Vector2> ImageCatalog::ParseSvgSize(std::string_view svg) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(open + 4, close - open - 4);
    if (auto box = Attribute(tag, "viewBox")) {
        float v[4];
        const char* p = box->c_str();
        int n = 0;
        for (; n < 4; ++n) {
            while (*p == ' ' || *p == ',') ++p;
            char* end = nullptr;
            v[n] = std::strtof(p, &end);
            // Nothing numeric left: "0 0 200" stops with n at 3, and the box is ignored.
            if (end == p) break;
            p = end;
        }
        if (n == 4 && v[2] > 0 && v[3] > 0) return Vector2{v[2], v[3]};
    }
    auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (w && h) {
        auto lw = Length(*w), lh = Length(*h);
        if (lw && lh) return Vector2{*lw, *lh};
    }
    return std::nullopt;
}

std::optional<Vector2> ImageCatalog::SizeOf(const std::string& id) {
    auto it = sizes_.find(id);
    if (it != sizes_.end()) return it->second;
    std::optional<Vector2> size;
    auto path = PathOf(id);
    if (auto text = Assets::ReadText(path)) {
        size = ParseSvgSize(*text);
        if (!size) Log::Warning("Sprite \"" + id + "\" (" + path.string() + ") gives no size");
    } else {
        Log::Warning("Sprite \"" + id + "\" is missing (" + path.string() + ")");
    }
    // An empty result is stored too, so a missing or sizeless sprite is read and warned about
    // once, not on each frame that draws it.
    sizes_.emplace(id, size);
    return size;
}

}  // namespace engine
