#pragma once
// An orthographic, unrotated camera: it shows orthographicSize scene units above and below
// its position, and as much sideways as the screen's aspect gives. Screen positions are
// pixels with the origin at the bottom-left; z is the depth from the camera (scene z minus
// the camera's z), so a screen point of depth 0 turns into a scene point at the camera's z.
//
// The main camera is the camera on the active object named "Main Camera". The look-up is kept
// per world until the world's tree changes (World::structureVersion): pointer events and
// drawing ask for it many times a frame.
// Scene files: { "type": "Camera", "orthographicSize": 5 }.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Screen;

class Camera : public Component {
  public:
    static constexpr const char* kMainName = "Main Camera";

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float s) { size_ = s; }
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
    mutable const Screen* screen_ = nullptr;
};

}  // namespace engine
