/*
 * Keeps the view size at 1 x 1 or more, so an aspect ratio cannot divide by zero.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Screen::Screen(World&) {}

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Screen& Screen::Current() {
    return World::Get().Service<Screen>();
}

}  // namespace engine
