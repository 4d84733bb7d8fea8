#pragma once
// The screen fades and camera zooms the pages share. Each call is one step of the effect,
// made once per tick by the caller (a repeating 0.01 s timer), which stops ticking when the
// step answers true. All arithmetic is 32-bit float on the frame time.

namespace engine {
class Camera;
class Graphic;
class Transform;
}  // namespace engine

namespace game::ui {

class EffectController {
  public:
    static constexpr float FADE_SPEED = 1.34f;  // alpha per second: a whole fade is ~0.75 s
    static constexpr float ZOOM_STEP = 0.005f;  // orthographic size per call

    // Lowers the image's alpha by 1.34 x frame time (its colour stays). True once alpha <= 0:
    // the screen has cleared. A fully covered screen holds (alpha kept, false) while the
    // scene's pictures are not ready (engine::SpriteReadiness; always ready headless).
    static bool FadeOut(engine::Graphic* image);
    // Raises the alpha by 1.34 x frame time. True once alpha >= 1: the screen is covered.
    static bool FadeIn(engine::Graphic* image);

    // Camera size - 0.005; the background's scale moves towards 0.9 by the fraction
    // min(1, 0.8 x frame time). True once goal >= the camera size.
    static bool ZoomIn(engine::Camera* camera, engine::Transform* background, float goal);
    // Camera size + 0.005; the background's scale moves towards 1 by the same fraction and
    // its local position towards the origin by at most 30 x frame time. Answers
    // goal >= the camera size, as the game has always done.
    static bool ZoomOut(engine::Camera* camera, engine::Transform* background, float goal);

    EffectController() = delete;
};

}  // namespace game::ui
