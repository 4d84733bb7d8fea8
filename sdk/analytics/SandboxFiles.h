#pragma once
// Where the sandbox services keep what a real service would keep on its servers or on the
// device: the player's data folder (the folder of the preference store). An in-memory
// preference store (tests) has no folder: the services then keep everything in memory.
// Writes are durable: whole files are written to a temporary file and renamed over the old
// one; JSON-lines files are appended and flushed line by line.

#include <filesystem>
#include <string>
#include <string_view>

namespace sdk::analytics {

class SandboxFiles {
  public:
    // The preference store's folder; empty for an in-memory store.
    static std::filesystem::path DataDir();
    // Replaces file by text (temporary file, then rename). False, with an error logged, when
    // the file cannot be written.
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view text);
    // As WriteAtomically, and both the new file and its name in the folder have reached the
    // disk before it returns, so a power cut keeps either the old file or the new one. For
    // what records money (the store's purchases).
    static bool WriteDurably(const std::filesystem::path& file, std::string_view text);
    // Appends one line (a newline is added) and flushes it. False, with an error logged, when
    // the file cannot be written.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
};

}  // namespace sdk::analytics
