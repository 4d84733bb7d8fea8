/*
 * Works out what the window needs to paint sprites: which ones to draw, in what order, and the
 * scene box each one covers. The draw list is built afresh on each call by walking the world and
 * keeping the sprites that pass the visibility test. Scene settings fill the fields these answers
 * read.
 */
#include "engine/media/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);
ENGINE_REGISTER_COMPONENT_KEY("sprite", SpriteRenderer);

// The result spans the four transformed corners, so a 2 x 1 sprite turned by 90 degrees at scale 1
// gives a 1 x 2 box.
Bounds2D SpriteRenderer::bounds() const {
    const Transform* t = transform();
    Vector2 h = size_ * 0.5f;
    const Vector3 corners[4] = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
    Bounds2D b;
    for (int i = 0; i < 4; ++i) {
        Vector2 p = t->TransformPoint(corners[i]).xy();
        // The first corner seeds both ends; starting from zero would stretch the box to the scene
        // origin.
        if (i == 0) {
            b.min = b.max = p;
            continue;
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

bool SpriteRenderer::visible() const {
    return isActiveAndEnabled() && !image_.empty();
}

std::vector<SpriteRenderer*> SpriteRenderer::DrawList(const World& world) {
    std::vector<SpriteRenderer*> out;
    world.Walk(
        [&](GameObject* go) {
            if (!go->activeInHierarchy()) return true;
            for (SpriteRenderer* s : go->GetComponents<SpriteRenderer>())
                if (s->visible()) out.push_back(s);
            return true;
        },
        false);
    // Stable: equal orders keep tree order.
    std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->order_ < b->order_;
    });
    return out;
}

void SpriteRenderer::Read(const Settings& s) {
    if (s.IsString()) {
        image_ = s.AsString();
        if (!image_.empty() && !Settings::IsAssetName(image_))
            s.Fail("\"" + image_ + "\" is not a file inside the assets folder");
        return;
    }
    s.GetAssetName("image", image_);
    s.Get("order", order_);
    s.Get("color", color_);
    if (s.Get("size", size_)) sizeSet_ = true;
    // Seeded from the colour just read, so a separate "alpha" wins over the one in "color".
    float a = color_.a;
    if (s.Get("alpha", a)) color_.a = a;
}

}  // namespace engine
