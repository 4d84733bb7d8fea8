#pragma once
// SDL2 itself, opened when the game first calls an SDL function (a window, a picture, a
// sound device), so a headless run that draws nothing never loads it and the fifty libraries
// behind it. The engine calls SDL as usual: SdlLibrary.cpp defines each SDL function the
// engine uses as a small forwarder to the library's own. When SDL2 cannot be loaded, every
// creation fails (null or -1) and SDL_GetError() tells why, so the window and the pictures
// report it as they report any SDL failure.
//
// An SDL function that is not forwarded yet fails the link with "undefined reference to
// SDL_..."; add it to the list in SdlLibrary.cpp.

#include <string>

namespace engine {

class SdlLibrary {
  public:
    // The library's function of that name; null when SDL2 or the function is missing.
    static void* Function(const char* name);
    // Why SDL2 could not be loaded (opening it if no SDL call did yet); empty when it is.
    static const std::string& error();
};

}  // namespace engine
