/*
 * Flattens a world into one ordered list of draw commands, where a later command lies over an
 * earlier one. Build works out the viewport and hands it to Append, which adds the scene, then the
 * UI, then the overlay. Both passes turn y-up coordinates into target pixels with y down, drop
 * what would not show, and ask the shared image catalog for picture sizes. Those sizes set the
 * raster scale and, for scene sprites without a size of their own and for particles, the drawn
 * shape.
 */
#include "engine/backend/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/ImageCatalog.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/media/ParticleEmitter.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Color Clamped(Color c) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

// Whether a box of this centre and size (turned any way) can touch the viewport.
bool Touches(const Viewport& vp, float x, float y, float w, float h) {
    // Half the diagonal is the farthest a corner can reach at any angle, so a 30 x 40 box counts
    // as a circle of radius 25. The test may keep a box just outside a corner, but never drops one
    // that shows.
    float r = 0.5f * std::sqrt(w * w + h * h);
    return x + r >= float(vp.x) && x - r <= float(vp.x + vp.w) && y + r >= float(vp.y) &&
           y - r <= float(vp.y + vp.h);
}

}  // namespace

// Rounds up to a power of two, so a picture is normally shrunk rather than stretched: 0.3 gives
// 0.5, 1.5 gives 2, and 10 gives 16, clamped to 4. The small subtraction keeps a ratio a hair
// above a power, such as 1.0005, on the lower step. Zero, negative and NaN ratios give 1.
float FrameBuilder::RasterStep(float ratio) {
    if (!(ratio > 0)) return 1;
    float step = std::exp2(std::ceil(std::log2(ratio) - 1e-3f));
    return std::clamp(step, 0.125f, 4.0f);
}

RenderFrame FrameBuilder::Build(World& world, int targetWidth, int targetHeight) {
    RenderFrame f;
    // A target of zero or negative size still gets a letterbox of at least one pixel to fit into.
    f.width = std::max(1, targetWidth);
    f.height = std::max(1, targetHeight);
    f.viewport = Viewport::Letterbox(f.width, f.height);
    Append(world, f.viewport, f.commands);
    return f;
}

void FrameBuilder::Append(World& world, const Viewport& vp, std::vector<DrawCommand>& out) {
    AppendScene(world, vp, out);
    AppendUi(world, vp, out);
    if (overlay_) overlay_(vp, out);
}

void FrameBuilder::AppendScene(World& world, const Viewport& vp, std::vector<DrawCommand>& out) {
    const Camera* cam = Camera::MainOf(world);
    if (!cam) return;
    const Vector3 c = cam->transform()->position();
    // viewSize is half the camera's height in scene units: 720 pixels over a viewSize of 3.6 give
    // 100 pixels per unit and a base of 1.
    const float ppu = float(vp.h) / (2.0f * cam->viewSize());  // pixels per unit
    const float base = ppu / 100.0f;  // raster pixels per picture pixel at scale 1
    auto toTarget = [&](Vector3 p) {
        return Vector2{float(vp.x) + float(vp.w) * 0.5f + (p.x - c.x) * ppu,
                       float(vp.y) + float(vp.h) * 0.5f - (p.y - c.y) * ppu};
    };

    struct Entry {
        int order;
        const SpriteRenderer* sprite;
        const ParticleEmitter* emitter;
    };
    // Sprites go in before emitters, and the stable sort keeps that sequence among equal orders;
    // an unstable sort could let ties swap from frame to frame.
    std::vector<Entry> entries;
    for (const SpriteRenderer* s : SpriteRenderer::DrawList(world))
        entries.push_back({s->sortingOrder(), s, nullptr});
    for (const ParticleEmitter* e : world.FindObjectsOfType<ParticleEmitter>())
        if (e->enabled() && !e->particles().empty())
            entries.push_back({e->sortingOrder(), nullptr, e});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });

    for (const Entry& e : entries) {
        if (e.sprite) {
            const SpriteRenderer& s = *e.sprite;
            Color col = Clamped(s.color());
            if (col.a <= 0) continue;
            std::optional<Vector2> natural = catalog_.SizeOf(s.image());
            Vector2 size = s.sizeSet() || !natural ? s.size() : *natural / 100.0f;
            const Transform* t = s.transform();
            Vector3 scale = t->lossyScale();
            DrawCommand d;
            d.image = s.image();
            Vector2 at = toTarget(t->position());
            d.x = at.x;
            d.y = at.y;
            // The sign of the scale is dropped here, since a drawn size must be positive, and
            // comes back below as the flips.
            d.w = std::fabs(size.x * scale.x) * ppu;
            d.h = std::fabs(size.y * scale.y) * ppu;
            if (d.w < 0.01f || d.h < 0.01f || !Touches(vp, d.x, d.y, d.w, d.h)) continue;
            // Scene angles turn counter-clockwise with y up, while a command's angle turns
            // clockwise on the screen, hence the minus.
            d.angle = -t->eulerAngles().z;
            d.flipX = scale.x < 0;
            d.flipY = scale.y < 0;
            d.color = col;
            // A picture 200 wide drawn 50 pixels wide at base 1 has ratio 0.25, so it is
            // rasterised at a quarter scale. The catalog yields only positive widths, so the
            // divisor is not zero while base is positive.
            float ratio = natural ? d.w / (natural->x * base) : 1.0f;
            d.rasterScale = base * RasterStep(ratio);
            out.push_back(std::move(d));
            continue;
        }
        const ParticleEmitter& em = *e.emitter;
        std::optional<Vector2> natural;
        if (!em.image().empty()) natural = catalog_.SizeOf(em.image());
        for (const ParticleEmitter::Particle& p : em.particles()) {
            Color col = Clamped(p.color);
            if (col.a <= 0 || !(p.size > 0)) continue;
            DrawCommand d;
            d.image = em.image();
            Vector2 at = toTarget(p.position);
            d.x = at.x;
            d.y = at.y;
            float px = p.size * ppu;
            d.w = d.h = px;
            // A particle's size is its width; the height follows the picture's proportions, so a
            // 200 x 100 picture at 40 pixels is 20 high. Without a known picture it stays square.
            if (natural && natural->x > 0) d.h = px * natural->y / natural->x;
            if (!Touches(vp, d.x, d.y, d.w, d.h)) continue;
            d.color = col;
            d.rasterScale = natural ? base * RasterStep(d.w / (natural->x * base)) : 1.0f;
            out.push_back(std::move(d));
        }
    }
}

void FrameBuilder::AppendUi(World& world, const Viewport& vp, std::vector<DrawCommand>& out) {
    Vector2 screen{float(vp.w), float(vp.h)};
    for (const CanvasSystem::DrawItem& item : world.Service<CanvasSystem>().DrawList()) {
        float sf = Canvas::ScaleFactorFor(screen, item.canvas->match());
        Color col = Clamped(item.graphic->color());
        // The item's alpha replaces the graphic's own instead of multiplying it, because it
        // already includes it along with the groups.
        col.a = Mathf::Clamp01(item.alpha);
        if (col.a <= 0) continue;
        DrawCommand d;
        d.color = col;
        float left = float(vp.x) + item.rect.min.x * sf;
        // Rects are measured upwards from the viewport's bottom, so the top edge comes from max.y:
        // in a 720 high viewport at y 0 with scale 0.5, a max.y of 1000 lands at 220.
        float top = float(vp.y + vp.h) - item.rect.max.y * sf;
        float w = item.rect.size().x * sf, h = item.rect.size().y * sf;
        if (!(w > 0) || !(h > 0)) continue;
        if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            if (text->text().empty()) continue;
            d.kind = DrawCommand::Kind::Text;
            d.text = text->text();
            // Rounding could bring a tiny font to 0 pixels, so 1 is the floor.
            d.fontPixels = std::max(1, int(std::lround(float(text->fontSize()) * sf)));
            d.alignment = text->alignment();
            d.x = left;
            d.y = top;
            d.w = w;
            d.h = h;
            out.push_back(std::move(d));
            continue;
        }
        std::string image;
        float fill = 1;
        if (const auto* img = dynamic_cast<const Image*>(item.graphic)) {
            image = img->sprite();
            if (img->filled()) fill = img->fillAmount();
        } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
            image = raw->texture();
        } else {
            continue;  // a graphic kind the window does not know draws nothing
        }
        if (fill <= 0) continue;
        if (image.empty()) {
            d.kind = DrawCommand::Kind::Fill;
            d.x = left;
            d.y = top;
            d.w = w * fill;
            d.h = h;
            out.push_back(std::move(d));
            continue;
        }
        std::optional<Vector2> natural = catalog_.SizeOf(image);
        d.kind = DrawCommand::Kind::Image;
        d.image = std::move(image);
        d.fill = fill;
        // A cut image keeps its left part in place: the box shrinks from the right.
        d.w = w * fill;
        d.h = h;
        // The centre is that of the cut box: left 100, width 200 and fill 0.25 give a width of 50
        // centred on 125, covering 100 to 150.
        d.x = left + d.w * 0.5f;
        d.y = top + h * 0.5f;
        // Uses the full width, not the cut one, so a bar that fills or empties keeps one raster
        // scale.
        d.rasterScale = natural ? sf * RasterStep(w / (natural->x * sf)) : sf;
        out.push_back(std::move(d));
    }
}

}  // namespace engine
