#pragma once
// The player's integer preferences, stored in SQLite (write-ahead log, so two copies of the
// game on one data folder share the file). Every SetInt is committed before it returns (a
// crash of the game loses none; the disk is flushed at checkpoints, see Configure); one
// that meets a lock held longer than the busy wait stays pending and is retried at the next
// write and at quit, with a log line. Only a file whose header is not SQLite's is moved
// aside; a damaged database is copied to prefs.sqlite.damaged-N and rebuilt in place from
// every row that can still be read. A read-only folder or file still loads every value. A
// disk that is full at the start is no read-only file: the run's changes wait, and the next
// write once there is room stores them all.
// Keys are always bound as parameters.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
  public:
    // How long a write or the opening waits for another program's lock.
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    // An in-memory store (nothing on disk).
    PrefsStore();
    // Opens or creates dataDir/prefs.sqlite (the folder is created when missing).
    explicit PrefsStore(const std::filesystem::path& dataDir,
                        int busyTimeoutMs = kDefaultBusyTimeoutMs);
    // Stores whatever is still pending.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    // As SetInt, and the commit has also reached the disk before it returns (the file
    // survives a power cut with it). For what records money; everything else keeps the
    // cheaper commit of SetInt.
    void SetIntFlushed(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Retries the writes still pending; true when everything is on disk.
    bool Save();
    std::map<std::string, int> All() const;

    // Where the store lives; empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }
    // Path a file that was not a database was moved to at open, if that happened.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // Copy of a damaged database kept before it was rebuilt, if that happened.
    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }
    // True when changes of this run cannot be kept (read-only file or folder, or a file
    // another program keeps locked).
    bool readOnly() const { return readOnly_; }
    size_t pendingWrites() const { return pending_.size(); }

    Event<const std::string&, int> written;  // key, value; after each SetInt

  private:
    // Copy: a private copy of the file and its log, for a folder nothing can be written to.
    enum class Mode { ReadWrite, ReadOnly, Copy, Immutable };
    enum class Outcome { Ok, Busy, CannotWrite, Damaged };
    struct Rows;

    void OpenFile(const std::filesystem::path& file);
    Outcome TryOpen(const std::filesystem::path& file, Mode mode);
    Outcome Configure(Mode mode);
    Outcome ReadRows(Rows& rows);
    Rows Salvage();
    bool Rebuild(const std::filesystem::path& file, const std::map<std::string, int>& rows);
    void Close();
    int Exec(const char* sql);
    bool Flush(bool quitting);
    void MarkReadOnly(const std::string& why);
    // Opens the file for writing again (it could not be written at the start); true when
    // it now can, with this run's pending changes over what it holds.
    bool RetryWriting();

    sqlite3* db_ = nullptr;
    int busyMs_ = kDefaultBusyTimeoutMs;
    bool readOnly_ = false;
    bool toldReadOnly_ = false;
    std::filesystem::path file_, movedAside_, damagedCopy_;
    std::filesystem::path copyDir_;                  // the private copy's folder while it is open
    std::map<std::string, int, std::less<>> cache_;  // every value the game sees
    // A pending change must reach the disk itself when it is stored (see SetIntFlushed).
    bool flushPending_ = false;
    // The file could not be written at the start (no space, ...): writes try again.
    bool retryWrite_ = false;
    // Changes not yet on disk: a value, or nullopt for a deleted key.
    std::map<std::string, std::optional<int>, std::less<>> pending_;
};

// The store game code reaches: PlayerPrefs::GetInt("Play_Game"). Until one is installed
// (the app installs the player's), an in-memory store serves.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetIntFlushed(std::string_view key, int value) {
        Store().SetIntFlushed(key, value);
    }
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
