/*
 * Locates an installed game's data by stepping from the running executable's folder to the
 * neighbouring share folder.
 */
#include "engine/core/InstallLayout.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path InstallLayout::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::optional<fs::path> InstallLayout::DataDirFor(const fs::path& exeDir) {
    if (exeDir.empty()) return std::nullopt;
    // Works on the text alone: /opt/g/bin gives /opt/g/share/dentist.
    fs::path data = (exeDir / ".." / "share" / "dentist").lexically_normal();
    std::error_code ec;
    // With ec, a failed lookup counts as no folder instead of throwing.
    if (!fs::is_directory(data / "assets", ec)) return std::nullopt;
    return data;
}

std::optional<fs::path> InstallLayout::DataDir() {
    return DataDirFor(ExecutableDir());
}

}  // namespace engine
