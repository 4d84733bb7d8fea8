#pragma once
// What draws the world's pictures and can make them ahead (a window's renderer rasterising
// on a worker): SpriteReadiness passes it the scene changes.

#include <string_view>

namespace engine {

class SpritePreparer {
  public:
    virtual ~SpritePreparer() = default;
    // The named scene is about to load: start making the pictures it draws.
    virtual void Prepare(std::string_view sceneName) = 0;
    // A new scene went live: it is not ready until it has been drawn with every picture.
    virtual void SceneChanged() = 0;
    // Every picture asked for is made, and the last frame drawn lacked none.
    virtual bool Ready() const = 0;
};

}  // namespace engine
