/*
 * Locates the preference store's folder and writes text for the sandbox services, either replacing
 * a whole file or adding one line. Both writers create the parent folder first and report failure
 * through the log and a false result, not an exception.
 */
#include "sdk/analytics/SandboxFiles.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace sdk::analytics {

namespace fs = std::filesystem;

fs::path SandboxFiles::DataDir() {
    const fs::path& store = engine::PlayerPrefs::Store().file();
    return store.empty() ? fs::path() : store.parent_path();
}

bool SandboxFiles::WriteAtomically(const fs::path& file, std::string_view text) {
    std::error_code ec;
    // The error code is not looked at here: if the folder can't be made, opening the stream fails
    // and is reported below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, because Windows may refuse to
        // rename an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            engine::Log::Error("Cannot write " + temp.string());
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        engine::Log::Error("Cannot replace " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool SandboxFiles::AppendLine(const fs::path& file, std::string_view line) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    out.flush();
    if (!out) {
        engine::Log::Error("Cannot append to " + file.string());
        return false;
    }
    return true;
}

}  // namespace sdk::analytics
