/*
 * Places an object at a screen edge, corner or centre line and sizes it to suit the screen's
 * shape. Read takes the anchor, offset and match from the scene file, Awake remembers the authored
 * scale and calls Place, and LateUpdate calls Place again when the camera's pixel size differs
 * from the one last used. Place works from the authored scale each time, so repeated calls do not
 * add up.
 */
#include "game/ui/C_BorderAuto.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_BorderAuto);

namespace {

// The index is the TextAnchor value, so the order must match that enumeration: "LowerRight" gives
// 8.
constexpr const char* ANCHOR_NAMES[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

void C_BorderAuto::Read(const engine::Settings& s) {
    s.Get("offset", offset);
    s.Get("match", match);
    if (!s.Has("my_position")) return;
    engine::Settings value = s.Child("my_position");
    if (!value.IsString()) {
        s.Get("my_position", my_position);
        return;
    }
    std::string name = value.AsString();
    for (int i = 0; i < static_cast<int>(std::size(ANCHOR_NAMES)); ++i)
        if (name == ANCHOR_NAMES[i]) {
            my_position = i;
            return;
        }
    s.Fail("not a text anchor: " + name, "my_position");
}

void C_BorderAuto::Awake() {
    // Must be taken before the first Place, which overwrites the local scale.
    authoredScale_ = transform()->localScale();
    Place();
}

// Does nothing while there is no main camera, whereas Place throws; between size changes the
// object's position is left alone.
void C_BorderAuto::LateUpdate() {
    const engine::Camera* camera = engine::Camera::MainOf(world());
    if (!camera) return;
    if (camera->pixelWidth() != placedWidth_ || camera->pixelHeight() != placedHeight_) Place();
}

void C_BorderAuto::Place() {
    engine::Camera* camera = engine::Camera::MainOf(world());
    if (!camera) throw engine::MissingObject("Main Camera");
    placedWidth_ = camera->pixelWidth();
    placedHeight_ = camera->pixelHeight();
    const float width = static_cast<float>(placedWidth_);
    const float height = static_cast<float>(placedHeight_);
    const float r = camera->ScreenToWorldPoint({width, 0, 0}).x;
    // The game has always measured the bottom edge at the screen point (height, 0).
    const float b = camera->ScreenToWorldPoint({height, 0, 0}).y;
    const float l = camera->ScreenToWorldPoint({0, 0, 0}).x;

    // Supplies the z that anchored cases keep and the y that the middle row keeps.
    engine::Vector3 p = transform()->position();
    switch (static_cast<engine::TextAnchor>(my_position)) {
        case engine::TextAnchor::UpperLeft:
            // The top and left are mirrored from b and r, which relies on a view centred on the
            // world origin. With r = 8 and b = -4.5 this is (-8, 4.5); an offset of (1, -0.9) at
            // grow 1 then gives (-7, 3.6).
            p = {-r, -b, p.z};
            break;
        case engine::TextAnchor::UpperCenter:
            p = {0, -b, p.z};
            break;
        case engine::TextAnchor::UpperRight:
            p = {r, -b, p.z};
            break;
        case engine::TextAnchor::MiddleLeft:
            p = {l, p.y, p.z};
            break;
        case engine::TextAnchor::MiddleCenter:
            p = {0, p.y, p.z};
            break;
        case engine::TextAnchor::MiddleRight:
            p = {r, p.y, p.z};
            break;
        case engine::TextAnchor::LowerLeft:
            p = {-r, b, p.z};
            break;
        case engine::TextAnchor::LowerCenter:
            p = {0, b, p.z};
            break;
        case engine::TextAnchor::LowerRight:
            p = {r, b, p.z};
            break;
        default:
            p = {0, 0, 0};
            break;
    }
    // Scene units per authored unit: the view's growth, and the canvases' own change of size
    // against the screen's height (1 on every 16:9 screen).
    const float canvas = engine::Canvas::ScaleFactorFor({width, height}, match) /
                         (height / engine::Canvas::kReference.y);
    const float grow = camera->fitScale() * canvas;
    const bool middle = my_position >= 3 && my_position <= 5;
    if (my_position >= 0 && my_position <= 8) {
        p.x += offset.x * grow;
        // The middle row's y is carried over from the current position, so adding the offset here
        // would shift the object further at every Place.
        if (!middle) p.y += offset.y * grow;
    }
    transform()->SetPosition(p);
    transform()->SetLocalScale(
        {authoredScale_.x * grow, authoredScale_.y * grow, authoredScale_.z});
}

}  // namespace game::ui
