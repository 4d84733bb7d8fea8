#pragma once
// Where an installed game keeps its files: PREFIX/bin/dentist reads its authored assets from
// PREFIX/share/dentist/assets and the sounds and music made at build time from
// PREFIX/share/dentist/generated, whatever folder it is started from. A game run from its
// build folder has no such layout and uses the checkout it was built from.

#include <filesystem>
#include <optional>

namespace engine {

class InstallLayout {
  public:
    // The folder of the running executable; empty when the system does not say.
    static std::filesystem::path ExecutableDir();
    // PREFIX/share/dentist for an executable in PREFIX/bin, when that folder holds assets.
    static std::optional<std::filesystem::path> DataDirFor(const std::filesystem::path& exeDir);
    // DataDirFor(ExecutableDir()).
    static std::optional<std::filesystem::path> DataDir();
};

}  // namespace engine
