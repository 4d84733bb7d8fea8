#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

PrefsStore::PrefsStore() {
    if (!Open(":memory:")) Log::Error("Preferences: cannot open an in-memory store");
}

PrefsStore::PrefsStore(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    fs::path file = dataDir / "prefs.sqlite";
    if (Open(file)) {
        file_ = file;
        return;
    }
    // Not a database we can use: keep it for the player, start afresh.
    Close();
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(stamp);
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error(Str("Preferences file ", file.string(),
                       " is unreadable and could not be moved"
                       " aside (",
                       ec.message(), "); using preferences in memory"));
        Open(":memory:");
        return;
    }
    movedAside_ = aside;
    Log::Error(Str("Preferences file ", file.string(), " was not a valid database; moved to ",
                   aside.string(), " and starting with empty preferences"));
    if (Open(file)) {
        file_ = file;
    } else {
        Close();
        Log::Error("Preferences: cannot create a new file; using preferences in memory");
        Open(":memory:");
    }
}

PrefsStore::~PrefsStore() {
    Close();
}

void PrefsStore::Close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(del_);
    get_ = set_ = del_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    cache_.clear();
}

void PrefsStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw std::runtime_error(msg);
    }
}

bool PrefsStore::Open(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
        if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &get_, nullptr) !=
            SQLITE_OK)
            return false;
        while (sqlite3_step(get_) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(get_, 0);
            cache_[reinterpret_cast<const char*>(k)] = sqlite3_column_int(get_, 1);
        }
        sqlite3_finalize(get_);
        get_ = nullptr;
        if (sqlite3_prepare_v2(db_,
                               "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                               -1, &set_, nullptr) != SQLITE_OK)
            return false;
        if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del_, nullptr) !=
            SQLITE_OK)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? def : it->second;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

void PrefsStore::SetInt(std::string_view key, int value) {
    std::string k(key);
    cache_[k] = value;
    if (set_) {
        // A single statement outside BEGIN is its own committed transaction.
        sqlite3_reset(set_);
        sqlite3_bind_text(set_, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(set_, 2, value);
        if (sqlite3_step(set_) != SQLITE_DONE)
            Log::Error(Str("Preferences: could not store \"", k, "\": ", sqlite3_errmsg(db_)));
        sqlite3_reset(set_);
    }
    written.Raise(k, value);
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it != cache_.end()) cache_.erase(it);
    if (del_) {
        sqlite3_reset(del_);
        sqlite3_bind_text(del_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_step(del_);
        sqlite3_reset(del_);
    }
}

std::map<std::string, int> PrefsStore::All() const {
    return {cache_.begin(), cache_.end()};
}

namespace {
PrefsStore* g_installed = nullptr;
}

PrefsStore& PlayerPrefs::Store() {
    if (g_installed) return *g_installed;
    static PrefsStore memory;
    return memory;
}

void PlayerPrefs::Install(PrefsStore* store) {
    g_installed = store;
}

fs::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return fs::path(xdg) / "dentist";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "dentist";
}

}  // namespace engine
