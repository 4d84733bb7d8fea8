/*
 * Predicts pictures and their raster scales by walking a scene's JSON, without building its
 * objects. ForScene reads the file; ForText parses the text and runs one Walker over it. The
 * walker first settles the pixels per unit from the scene's camera, then goes down through
 * children and prefabs, carrying the scale and canvas width along each branch. The strings in an
 * object's fields go to Note, which keeps those that name a picture and works out the scale for
 * each.
 */
#include "engine/backend/SpriteForecast.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/backend/FrameBuilder.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonText.h"
#include "engine/input/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr int kMaxPrefabDepth = 8;  // prefabs placing prefabs; a loop stops here
// Longer strings are ruled out as ids before the file system is asked.
constexpr size_t kLongestId = 256;

// The first two numbers of an array field, or def.
Vector2 Pair(const json& o, const char* key, Vector2 def) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// The first component of that type wins. *found points into o, so it is valid only while o lives,
// and it is left untouched when nothing matches.
bool HasComponent(const json& o, const char* type, const json** found = nullptr) {
    auto comps = o.find("components");
    if (comps == o.end() || !comps->is_array()) return false;
    for (const json& c : *comps) {
        auto t = c.is_object() ? c.find("type") : c.end();
        if (c.is_object() && t != c.end() && t->is_string() && *t == type) {
            if (found) *found = &c;
            return true;
        }
    }
    return false;
}

// Serves one scene: Scene fills out_ and Take moves it away. The catalog and the viewport are held
// by reference and must outlive the walker.
class Walker {
  public:
    Walker(ImageCatalog& catalog, const Viewport& vp) : catalog_(catalog), vp_(vp) {}

    // Two passes, because the camera may come after the sprites in the list and spriteBase_ has to
    // be known before the first Note.
    void Scene(const json& scene) {
        auto objects = scene.is_object() ? scene.find("objects") : scene.end();
        if (objects == scene.end() || !objects->is_array()) return;
        // The frame builder's camera scale: the scene's camera decides the pixels per unit.
        float ortho = 5.0f;
        for (const json& o : *objects) {
            const json* cam = nullptr;
            if (o.is_object() && HasComponent(o, "Camera", &cam)) {
                auto size = cam->find("orthographicSize");
                if (size != cam->end() && size->is_number() && size->get<float>() > 0)
                    ortho = size->get<float>();
                auto area = cam->find("playArea");
                if (area != cam->end() && area->is_array() && area->size() == 2 &&
                    (*area)[0].is_number() && (*area)[1].is_number())
                    ortho *= Camera::FitScaleFor({(*area)[0].get<float>(), (*area)[1].get<float>()},
                                                 ortho, float(vp_.w) / float(vp_.h));
                // The first top-level object with a Camera decides, even when it gives no size and
                // the default of 5 stays. Cameras in children or prefabs are not looked for.
                break;
            }
        }
        const float ppu = float(vp_.h) / (2.0f * ortho);
        // A sprite has 100 picture pixels to a unit. With a viewport 1080 high and size 5, ppu is
        // 108 and a picture pixel covers 1.08 target pixels.
        spriteBase_ = ppu / 100.0f;
        for (const json& o : *objects) Object(o, {1.0f, false, 0.0f, 1.0f}, 0);
    }

    std::vector<SpriteForecast::Need> Take() { return std::move(out_); }

  private:
    struct Branch {
        float scale;     // |x scale| down the branch (scene sprites)
        bool ui;         // under a canvas
        float width;     // the parent rectangle's width in canvas units (UI)
        float uiFactor;  // the canvas's scale factor
    };

    // The branch is taken by value, so what an object changes reaches its children and prefab but
    // not its siblings.
    void Object(const json& o, Branch b, int prefabDepth) {
        if (!o.is_object()) return;
        Vector2 scale = Pair(o, "scale", {1, 1});
        b.scale *= std::fabs(scale.x);
        const json* canvas = nullptr;
        if (HasComponent(o, "Canvas", &canvas)) {
            float match = 0.5f;
            auto m = canvas->find("match");
            if (m != canvas->end() && m->is_number()) match = m->get<float>();
            b.ui = true;
            b.uiFactor = Canvas::ScaleFactorFor({float(vp_.w), float(vp_.h)}, match);
            // From here down widths are in canvas units: a viewport 1920 wide with a factor of 1.5
            // gives 1280.
            b.width = float(vp_.w) / b.uiFactor;
        }
        if (b.ui) {
            auto rect = o.find("rect");
            if (rect != o.end() && rect->is_object()) {
                // "anchor" sets both corners; anchorMin and anchorMax then each override their
                // own.
                Vector2 amin = Pair(*rect, "anchor", {0.5f, 0.5f}), amax = amin;
                amin = Pair(*rect, "anchorMin", amin);
                amax = Pair(*rect, "anchorMax", amax);
                Vector2 size = Pair(*rect, "size", {100, 100});
                // Stretched anchors add a share of the parent's width. Anchors 0 to 1 with size
                // -80 in a parent of 1280 give 1200; equal anchors give just the size.
                b.width = (amax.x - amin.x) * b.width + size.x;
            }
        }
        std::optional<float> spriteWidth;  // the sprite's own drawn width in units, when set
        auto sprite = o.find("sprite");
        if (sprite != o.end() && sprite->is_object() && sprite->contains("size"))
            spriteWidth = Pair(*sprite, "size", {0, 0}).x;

        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& k = it.key();
            // Children and prefabs are walked below with their own branch, and a name or tag that
            // happens to match a picture's id draws nothing.
            if (k == "children" || k == "name" || k == "tag" || k == "prefab") continue;
            Strings(*it, b, spriteWidth);
        }
        auto kids = o.find("children");
        if (kids != o.end() && kids->is_array())
            for (const json& child : *kids) Object(child, b, prefabDepth);
        auto prefab = o.find("prefab");
        // The depth grows only here, not through children: objects at depths 0 to 7 may open a
        // prefab, those at depth 8 are read but open none.
        if (prefab != o.end() && prefab->is_string() && prefabDepth < kMaxPrefabDepth) {
            auto text = Assets::ReadText(Assets::PrefabPath(prefab->get<std::string>()));
            if (!text) return;
            try {
                // The prefab's root starts from the placing object's branch, so the two scales
                // multiply.
                Object(JsonText::Parse(*text), b, prefabDepth + 1);
            } catch (const JsonTextError&) {
                // The instance's load reports the broken prefab.
            }
        }
    }

    void Strings(const json& v, const Branch& b, std::optional<float> spriteWidth) {
        if (v.is_string()) {
            Note(v.get_ref<const std::string&>(), b, spriteWidth);
        } else if (v.is_array() || v.is_object()) {
            for (const json& e : v) Strings(e, b, spriteWidth);
        }
    }

    // Asked before the catalog, because SizeOf warns about a missing picture and most fields hold
    // ordinary text. Both answers are remembered, so a repeated string costs no second file
    // lookup.
    bool IsPicture(const std::string& s) {
        if (s.empty() || s.size() > kLongestId || s.find("..") != std::string::npos ||
            s.front() == '/')
            return false;
        auto it = pictures_.find(s);
        if (it != pictures_.end()) return it->second;
        std::error_code ec;
        // With the error code a failed lookup counts as no picture instead of throwing.
        bool yes = std::filesystem::is_regular_file(ImageCatalog::PathOf(s), ec);
        pictures_.emplace(s, yes);
        return yes;
    }

    void Note(const std::string& id, const Branch& b, std::optional<float> spriteWidth) {
        if (!IsPicture(id)) return;
        std::optional<Vector2> natural = catalog_.SizeOf(id);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // widths; the width is a divisor below.
        if (!natural || !(natural->x > 0)) return;
        float scale;
        if (b.ui) {
            scale = b.uiFactor * FrameBuilder::RasterStep(b.width / natural->x);
        } else {
            // The drawn width over the picture's own: 2 units at scale 1 are 200 pixels, so a
            // picture 400 wide gives 0.5. Without a set size the picture's own width cancels out
            // and the branch scale remains.
            float ratio =
                spriteWidth ? std::fabs(*spriteWidth * b.scale) * 100.0f / natural->x : b.scale;
            scale = spriteBase_ * FrameBuilder::RasterStep(ratio);
        }
        // Scales are compared in thousandths, so 1.0801 and 1.0804 both count as 1080 and the id
        // is listed once.
        if (seen_.emplace(id, std::lround(scale * 1000.0f)).second) out_.push_back({id, scale});
    }

    ImageCatalog& catalog_;
    const Viewport& vp_;
    float spriteBase_ = 1;
    std::map<std::string, bool> pictures_;
    std::set<std::pair<std::string, long>> seen_;
    std::vector<SpriteForecast::Need> out_;
};

}  // namespace

std::vector<SpriteForecast::Need> SpriteForecast::ForText(std::string_view text,
                                                          ImageCatalog& catalog,
                                                          const Viewport& viewport) {
    Walker w(catalog, viewport);
    try {
        w.Scene(JsonText::Parse(text));
    } catch (const JsonTextError&) {
        return {};  // the load itself reports the file
    }
    return w.Take();
}

std::vector<SpriteForecast::Need> SpriteForecast::ForScene(std::string_view sceneName,
                                                           ImageCatalog& catalog,
                                                           const Viewport& viewport) {
    auto text = Assets::ReadText(Assets::ScenePath(sceneName));
    if (!text) return {};
    return ForText(*text, catalog, viewport);
}

}  // namespace engine
