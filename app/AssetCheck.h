#pragma once
// --check-assets: loads everything the game loads, the way the game loads it, and keeps
// nothing. The build list, every scene and prefab, every settings file under
// assets/config/ and every resource under assets/resources/; one line per error, each
// naming the file and the JSON path.

#include <string>
#include <vector>

namespace app {

class AssetCheck {
  public:
    // Every error, sorted.
    static std::vector<std::string> Run();
    // Prints the errors and their count; the exit code (0 when there are none).
    static int Main();
};

}  // namespace app
