#pragma once
// An orthographic, unrotated camera: it shows orthographicSize scene units above and below
// its position, and as much sideways as the screen's aspect gives. A camera with a play area
// (a rectangle of scene units around its centre, measured at the size it was authored with)
// shows that rectangle whole at every shape: where the screen is too narrow for it, the view
// grows by the same factor in both directions (fitScale), so the game's own size (the
// authored one, zoomed by the game) stays as it was and the picture simply shows more around
// the play area. Without a play area the view is orthographicSize high. Screen positions are
// pixels with the origin at the bottom-left; z is the depth from the camera (scene z minus
// the camera's z), so a screen point of depth 0 turns into a scene point at the camera's z.
//
// The main camera is the camera on the active object named "Main Camera". The look-up is kept
// per world until the world's tree changes (World::structureVersion): pointer events and
// drawing ask for it many times a frame.
// Scene files: { "type": "Camera", "orthographicSize": 5, "playArea": [16, 10] }.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Screen;

class Camera : public Component {
  public:
    static constexpr const char* kMainName = "Main Camera";

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float s) { size_ = s; }
    // The play area's width and height (0 x 0: none).
    Vector2 playArea() const { return playArea_; }
    void SetPlayArea(Vector2 size, float authoredSize);
    // How much larger than orthographicSize the view is at the current screen's shape (1 when
    // the play area fits, or without one).
    float fitScale() const;
    // Half the visible height in scene units: orthographicSize times fitScale.
    float viewSize() const { return size_ * fitScale(); }
    // fitScale for a play area shown by a camera authored at this size, at this aspect.
    static float FitScaleFor(Vector2 playArea, float authoredSize, float aspect);
    // Screen width over height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 p) const;
    Vector3 ScreenToWorldPoint(Vector3 p) const;

    // The enabled camera on the active "Main Camera" of the current world, or null.
    static Camera* main();
    static Camera* MainOf(const World& world);

    void Read(const Settings& s) override;

  private:
    struct MainCache;
    const Screen& screen() const;
    float size_ = 5.0f;
    Vector2 playArea_{};
    float authoredSize_ = 5.0f;
    mutable const Screen* screen_ = nullptr;
};

}  // namespace engine
