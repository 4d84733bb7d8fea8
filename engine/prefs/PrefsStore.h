#pragma once
// The player's integer preferences, stored in SQLite. Every SetInt is its own committed
// transaction, so a killed game loses nothing written before. A file that is not a valid
// database is moved aside (renamed, kept) with an error in the log, and the store starts
// empty. Keys are always bound as parameters.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
  public:
    // An in-memory store (nothing on disk).
    PrefsStore();
    // Opens or creates dataDir/prefs.sqlite (the folder is created when missing).
    explicit PrefsStore(const std::filesystem::path& dataDir);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Every write is already durable; kept for callers that save explicitly.
    void Save() {}
    std::map<std::string, int> All() const;

    // Where the store lives; empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }
    // Path the unreadable file was moved to at open, if that happened.
    const std::filesystem::path& movedAside() const { return movedAside_; }

    Event<const std::string&, int> written;  // key, value; after each SetInt

  private:
    bool Open(const std::filesystem::path& file);
    void Close();
    void Exec(const char* sql);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::filesystem::path file_, movedAside_;
    std::map<std::string, int, std::less<>> cache_;  // mirrors the table
};

// The store game code reaches: PlayerPrefs::GetInt("Play_Game"). Until one is installed
// (the app installs the player's), an in-memory store serves.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void Save() { Store().Save(); }

    static PrefsStore& Store();
    // Not owned; null restores the in-memory default.
    static void Install(PrefsStore* store);
};

// The default data folder: $XDG_DATA_HOME/dentist, else ~/.local/share/dentist.
std::filesystem::path DefaultDataDir();

}  // namespace engine
