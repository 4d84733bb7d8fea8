#pragma once
// The size of the view in pixels, per world. Whoever renders sets it (the window: its
// drawable size); headless it stays 1920 x 1080. Cameras take their aspect from it.

namespace engine {

class World;

class Screen {
  public:
    explicit Screen(World& world);
    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below one pixel are taken as one.
    void SetSize(int width, int height);

    // The current world's screen.
    static Screen& Current();

  private:
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace engine
