/*
 * Maps between scene units and screen pixels for an orthographic camera and finds the main camera
 * of a world. Both conversions take the half height from viewSize and the aspect from the world's
 * Screen service at each call, so a new screen size counts from the next call on. MainOf keeps its
 * answer in a small service of the world, since a camera cannot hold what must be found before any
 * camera is known.
 */
#include "engine/input/Camera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

const Screen& Camera::screen() const {
    if (!screen_) screen_ = &world().Service<Screen>();  // lives as long as the world
    return *screen_;
}

int Camera::pixelWidth() const {
    return screen().width();
}
int Camera::pixelHeight() const {
    return screen().height();
}
float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

// Half the area's height and half its width over the aspect are the two half heights that would
// do, and the larger holds both. For a 16 x 10 area authored at 5, aspect 4:3 needs max(5, 6) = 6,
// so the scale is 1.2; 16:9 needs max(5, 4.5) = 5, so it is 1. The negated comparisons turn NaN
// away along with zero and negative values.
float Camera::FitScaleFor(Vector2 playArea, float authoredSize, float aspect) {
    if (!(playArea.x > 0) || !(playArea.y > 0) || !(authoredSize > 0) || !(aspect > 0)) return 1;
    // The smallest view of the authored size's proportions that holds the play area.
    float needed = std::max(playArea.y * 0.5f, playArea.x * 0.5f / aspect);
    return needed / authoredSize;
}

void Camera::SetPlayArea(Vector2 size, float authoredSize) {
    playArea_ = size;
    authoredSize_ = authoredSize;
}

float Camera::fitScale() const {
    if (!(playArea_.x > 0)) return 1;
    return FitScaleFor(playArea_, authoredSize_, aspect());
}

// The offset from the camera over the half extent gives -1 to 1 across the view, which is then
// spread over the pixels. With the camera at the origin, a view size of 5 and 1920 x 1080, the
// point (0, 5) lands on (960, 1080).
Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    Vector3 c = transform()->position();
    float w = float(pixelWidth()), h = float(pixelHeight());
    float a = w / h;
    float size = viewSize();
    return {w * 0.5f + (p.x - c.x) / (size * a) * w * 0.5f,
            h * 0.5f + (p.y - c.y) / size * h * 0.5f, p.z - c.z};
}

// Exact inverse of WorldToScreenPoint, so the two must use the same size and aspect.
Vector3 Camera::ScreenToWorldPoint(Vector3 p) const {
    Vector3 c = transform()->position();
    float w = float(pixelWidth()), h = float(pixelHeight());
    float a = w / h;
    float size = viewSize();
    return {c.x + (2 * p.x / w - 1) * size * a, c.y + (2 * p.y / h - 1) * size, c.z + p.z};
}

// The last answer of MainOf for one world, with the tree's version it was found in.
struct Camera::MainCache {
    explicit MainCache(World&) {}
    bool known = false;
    uint64_t version = 0;
    Camera* camera = nullptr;
};

Camera* Camera::MainOf(const World& world) {
    // The cache is the world's own service; finding the camera changes nothing else.
    MainCache& cache = const_cast<World&>(world).Service<MainCache>();
    // A null answer is kept as well; known tells it apart from a look-up not made yet.
    if (cache.known && cache.version == world.structureVersion()) return cache.camera;
    Camera* found = nullptr;
    if (GameObject* go = world.Find(kMainName)) {
        Camera* cam = go->GetComponent<Camera>();
        if (cam && cam->enabled()) found = cam;
    }
    cache.known = true;
    cache.version = world.structureVersion();
    cache.camera = found;
    return found;
}

Camera* Camera::main() {
    World* w = World::Current();
    return w ? MainOf(*w) : nullptr;
}

void Camera::Read(const Settings& s) {
    s.Get("orthographicSize", size_);
    if (!(size_ > 0)) s.Fail("the orthographic size must be above 0", "orthographicSize");
    // Kept apart from size_ so that a later zoom leaves fitScale alone: at scale 1.2, zooming from
    // 5 to 2.5 takes the view from 6 to 3.
    authoredSize_ = size_;
    if (s.Has("playArea")) {
        Vector2 area{};
        s.Get("playArea", area);
        if (!(area.x > 0) || !(area.y > 0))
            s.Fail("the play area must be wider and higher than 0", "playArea");
        playArea_ = area;
    }
}

}  // namespace engine
