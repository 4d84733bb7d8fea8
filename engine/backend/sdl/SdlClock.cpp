/*
 * Seconds are the counter's ticks over a frequency read once; the zero point is SDL's, so compare
 * differences.
 */
#include "engine/backend/sdl/SdlClock.h"

#include <SDL.h>

namespace engine {

double SdlClock::Seconds() const {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void SdlClock::WaitForEvents(int milliseconds) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
