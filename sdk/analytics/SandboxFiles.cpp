/*
 * Finds the folder that holds the player preferences and writes text files, either replacing a
 * file whole or adding a line at its end. Both replacing writers fill a sibling ".tmp" file and
 * rename it over the target, so a reader sees the old text or the new, not a half-written mix. The
 * durable one also syncs the data before the rename and the folder after it. Failures are logged
 * and returned as false, not thrown as stream or filesystem errors.
 */
#include "sdk/analytics/SandboxFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace sdk::analytics {

namespace fs = std::filesystem;

// An empty path means the preferences store has no file, so callers must check for it before
// appending a file name.
fs::path SandboxFiles::DataDir() {
    const fs::path& store = engine::PlayerPrefs::Store().file();
    return store.empty() ? fs::path() : store.parent_path();
}

bool SandboxFiles::WriteAtomically(const fs::path& file, std::string_view text) {
    std::error_code ec;
    // The error code is not examined here: if the folder could not be made, opening the temp file
    // fails and that is what gets logged.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename moves the file.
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

namespace {

// Writes text to path and waits for the disk; false with why set.
bool WriteAndSync(const fs::path& path, std::string_view text, std::string& why) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        // A write may take fewer bytes than asked: with 10 left and 4 written, the next round
        // starts 4 further on with 6 left.
        at += n;
        left -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    // close stands first so that the descriptor is released even when the sync failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok && why.empty()) why = std::strerror(errno);
    return ok;
}

// The folder's entries reach the disk (a rename is kept).
bool SyncFolder(const fs::path& folder, std::string& why) {
    // A bare file name has an empty parent path, which stands for the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    ::close(fd);
    return ok;
}

}  // namespace

bool SandboxFiles::WriteDurably(const fs::path& file, std::string_view text) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    temp += ".tmp";
    std::string why;
    if (!WriteAndSync(temp, text, why)) {
        engine::Log::Error("Cannot write " + temp.string() + ": " + why);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        engine::Log::Error("Cannot replace " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    // At this point the new text is already in place; false means its survival of a power loss is
    // not assured.
    if (!SyncFolder(file.parent_path(), why)) {
        engine::Log::Error("Cannot flush the folder of " + file.string() + ": " + why);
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
