/*
 * Keeps integer values in memory and mirrors them in a small SQLite table. Opening tries the file
 * in several modes, from full writing down to a plain read, and a successful read fills cache_,
 * which then answers reads without touching the disk. A write changes cache_ first, is noted in
 * pending_, and Flush moves what has gathered there into the file in one transaction. Failures are
 * sorted into busy, damaged or not writable, and that class decides whether to wait, to salvage
 * and rebuild, or to carry on read-only. Salvage needs the connection still open, while Rebuild
 * replaces the file and needs it closed.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// ReadRows compares the declared column types with this text, and the upsert in Flush needs the
// primary key on key, so a change of schema must be made in those places too.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
// Row look-ups when a damaged file is read one row at a time.
constexpr sqlite3_int64 kMostRowsProbed = sqlite3_int64(1) << 20;

// Only NotSqlite gets the file moved aside. With Unknown the file stays where it is and the
// attempt to open it decides.
enum class FileKind { Absent, Sqlite, NotSqlite, Unknown };

// What the first bytes say. An empty file is an empty database to SQLite.
FileKind Inspect(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return ec ? FileKind::Unknown : FileKind::Absent;
    std::ifstream in(p, std::ios::binary);
    if (!in) return FileKind::Unknown;
    static const char kMagic[16] = "SQLite format 3";
    char head[16] = {};
    in.read(head, sizeof head);
    auto n = static_cast<size_t>(in.gcount());
    if (n == 0) return FileKind::Sqlite;
    // Only the bytes actually read are compared, so a file cut short inside the header, say after
    // the 6 bytes "SQLite", still counts as a database. A full header is 15 characters and the
    // closing zero byte.
    return std::memcmp(head, kMagic, n) == 0 ? FileKind::Sqlite : FileKind::NotSqlite;
}

// Extended result codes are switched on, and their low byte is the primary code:
// SQLITE_BUSY_SNAPSHOT is 517, or 0x205, and masks to 5, SQLITE_BUSY.
bool IsLock(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}
// The disk (or the file system's room for files) is full.
bool IsNoSpace(int rc) {
    rc &= 0xff;
    return rc == SQLITE_FULL || rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN;
}
// These two codes lead to salvage and rebuild, so a code added here would also cause the file to
// be replaced.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// Characters such as ?, # and % have a meaning in a URI, so whatever is not plainly harmless is
// escaped: "my game" becomes "my%20game". With immutable=1 SQLite takes no locks and looks for no
// log, which lets it read where nothing can be created.
std::string UriFor(const fs::path& p) {
    std::string out = "file:";
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero. The loop variable is
            // unsigned, so a byte above 127 still gives two digits.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out + "?immutable=1";
}

// A stored value the game can use: an integer in range (older files kept some as text).
std::optional<int> ReadValue(sqlite3_stmt* st, int col) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(st, col);
            // The column holds 64 bits but the game uses int: 3000000000 is refused, not cut down
            // to some other number.
            if (v < lo || v > hi) return std::nullopt;
            return static_cast<int>(v);
        }
        case SQLITE_FLOAT: {
            double v = sqlite3_column_double(st, col);
            // A whole number stored as a float passes (3.0 gives 3), while 2.5, infinities and NaN
            // do not. The range is checked before the cast because casting a double outside int's
            // range is undefined.
            if (!std::isfinite(v) || v != std::floor(v) || v < lo || v > hi) return std::nullopt;
            return static_cast<int>(v);
        }
        case SQLITE_TEXT: {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            // Empty text must be refused here, since strtoll would turn it into 0 without setting
            // errno.
            if (!t || !*t) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            long long v = std::strtoll(t, &end, 10);
            // The whole text has to be the number: "42" stops at the closing zero and passes,
            // "42x" stops at x and fails. errno catches numbers too long even for long long.
            if (errno || *end || v < lo || v > hi) return std::nullopt;
            return static_cast<int>(v);
        }
        default:
            return std::nullopt;
    }
}

// The length comes from SQLite and not from a search for a zero byte, so a key containing one is
// kept whole. It is asked for after the text, because fetching the text may convert the value and
// change its size.
std::optional<std::string> ReadKey(sqlite3_stmt* st, int col) {
    if (sqlite3_column_type(st, col) != SQLITE_TEXT) return std::nullopt;
    const unsigned char* k = sqlite3_column_text(st, col);
    return std::string(reinterpret_cast<const char*>(k),
                       static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

// Owns one prepared statement. sqlite3_close refuses to close a connection with unfinalized
// statements, so each Statement must go out of scope before its connection is closed. Finalizing a
// null statement does nothing, so a failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* st = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// Appends to the name itself, where operator/ would start a new path component: prefs.sqlite with
// "-wal" gives prefs.sqlite-wal, the name under which SQLite looks for the log.
fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

}  // namespace

// Collects usable rows and counts the others. One bad row is enough for ReadRows to report damage,
// even if the database structure is sound. If a key turns up twice, the later row wins.
struct PrefsStore::Rows {
    std::map<std::string, int, std::less<>> values;
    int bad = 0;
    void Take(sqlite3_stmt* st, int keyCol, int valueCol) {
        auto k = ReadKey(st, keyCol);
        auto v = ReadValue(st, valueCol);
        if (k && v)
            values[*k] = *v;
        else
            ++bad;
    }
};

// file_ stays empty, and that keeps RetryWriting from trying to open anything. If even this
// opening fails, db_ is null and the values live in cache_ alone.
PrefsStore::PrefsStore() {
    if (TryOpen(":memory:", Mode::ReadWrite) != Outcome::Ok) {
        Close();
        Log::Error("Preferences: cannot open an in-memory store");
    }
}

PrefsStore::PrefsStore(const fs::path& dataDir, int busyTimeoutMs) : busyMs_(busyTimeoutMs) {
    std::error_code ec;
    // A failure is not reported here; it shows when the file is opened. file_ is set before
    // OpenFile because the log messages name it.
    fs::create_directories(dataDir, ec);
    fs::path file = dataDir / "prefs.sqlite";
    file_ = file;
    if (Inspect(file) == FileKind::NotSqlite) {
        // Not a database at all: keep it for the player, start afresh.
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        // The time in the name keeps a file moved aside earlier from being overwritten by the
        // rename.
        fs::path aside = WithSuffix(file, ".corrupt-" + std::to_string(stamp));
        fs::rename(file, aside, ec);
        if (ec) {
            Log::Error(Str("Preferences file ", file.string(),
                           " is not a database and could not be moved aside (", ec.message(),
                           "); using preferences in memory"));
            TryOpen(":memory:", Mode::ReadWrite);
            return;
        }
        movedAside_ = aside;
        Log::Error(Str("Preferences file ", file.string(), " was not a valid database; moved to ",
                       aside.string(), " and starting with empty preferences"));
    }
    OpenFile(file);
}

// RetryWriting clears readOnly_ when it succeeds, so the second test has to come after it. Each
// Flush may wait the full busy time: with the default 5000 ms, a lock that is never released holds
// up quitting for about 15 seconds.
PrefsStore::~PrefsStore() {
    if (readOnly_ && !pending_.empty()) RetryWriting();
    if (!readOnly_ && !pending_.empty()) {
        for (int attempt = 0; attempt < 3 && !Flush(true); ++attempt) {
        }
        if (!pending_.empty())
            Log::Error(Str("Preferences: ", pending_.size(), " change(s) could not be stored in ",
                           file_.string(), " before quitting and are lost"));
    }
    Close();
}

// Goes from the most capable mode to the least and moves on only after CannotWrite. Success, a
// lock or damage ends the search, since a weaker mode would not help with the last two.
void PrefsStore::OpenFile(const fs::path& file) {
    bool rebuilt = false;
    for (Mode mode : {Mode::ReadWrite, Mode::ReadOnly, Mode::Copy, Mode::Immutable}) {
        // Starting as Busy makes the loop below run at least once; the second pass happens only if
        // the first one met a lock.
        Outcome o = Outcome::Busy;
        // A lock is waited for (the busy timeout) and the opening tried once more.
        for (int attempt = 0; attempt < 2 && o == Outcome::Busy; ++attempt) o = TryOpen(file, mode);
        // A disk that is full now may have room later: then writes try the file again (a
        // file or folder that is read-only stays so for the run).
        if (mode == Mode::ReadWrite && o == Outcome::CannotWrite && db_)
            retryWrite_ = IsNoSpace(sqlite3_extended_errcode(db_));
        // TryOpen leaves the connection open after a failure, so Salvage can still read through
        // it. It is closed before Rebuild puts another file in its place.
        if (o == Outcome::Damaged) {
            Rows rows = Salvage();
            Close();
            if (!rebuilt && Rebuild(file, {rows.values.begin(), rows.values.end()})) {
                rebuilt = true;
                o = TryOpen(file, Mode::ReadWrite);
                if (o == Outcome::Ok) return;
                Close();
            }
            // Without a rebuilt file the salvaged values still serve this run.
            cache_ = std::move(rows.values);
            MarkReadOnly("it is damaged and could not be rebuilt");
            return;
        }
        if (o == Outcome::Ok) {
            // SQLite may open a write-protected file read-only although writing was asked for, so
            // the connection itself is asked. The mode is tested first because db_ is already null
            // after a successful Copy.
            if (mode != Mode::ReadWrite || sqlite3_db_readonly(db_, "main") == 1)
                MarkReadOnly(retryWrite_ ? "the disk is full"
                                         : "the file or its folder cannot be written");
            return;
        }
        Close();
        // cache_ was not filled, so reads return the caller's defaults until something is set.
        if (o == Outcome::Busy) {
            // Another program (most likely another copy of the game) keeps it locked.
            readOnly_ = toldReadOnly_ = true;
            Log::Error(Str("Preferences file ", file.string(),
                           " is locked by another program (is the game already running?); it is "
                           "left alone and this run's changes are not kept"));
            return;
        }
    }
    readOnly_ = toldReadOnly_ = true;
    Log::Error(Str("Preferences file ", file.string(),
                   " cannot be opened; using preferences in memory ",
                   retryWrite_ ? "until it can be written" : "for this run"));
}

// Leaves the changes in pending_, so a caller that gets true must still call Flush to store them.
bool PrefsStore::RetryWriting() {
    if (!retryWrite_ || file_.empty()) return false;
    // TryOpen replaces cache_ with what the file holds, so a copy is needed for the case where the
    // file opens but still cannot be written.
    auto values = cache_;
    Outcome o = TryOpen(file_, Mode::ReadWrite);
    if (o != Outcome::Ok || sqlite3_db_readonly(db_, "main") == 1) {
        Close();  // the values stay in memory; the next write tries again
        cache_ = std::move(values);
        return false;
    }
    // What the file holds, with this run's changes over it.
    for (const auto& [k, v] : pending_) {
        // If the file holds a=1 and b=2, and this run set a to 5 and deleted b, the cache ends up
        // with a=5 alone. Keys this run did not touch take the file's value.
        if (v)
            cache_[k] = *v;
        else
            cache_.erase(k);
    }
    readOnly_ = toldReadOnly_ = retryWrite_ = false;
    Log::Info(Str("Preferences file ", file_.string(), " can be written again; storing ",
                  pending_.size(), " change(s) of this run"));
    return true;
}

// On failure the connection stays open, so that the caller can ask for the error code or salvage
// rows, and cache_ is left as it was. The caller then has to call Close.
PrefsStore::Outcome PrefsStore::TryOpen(const fs::path& file, Mode mode) {
    Close();
    std::string name = file.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (mode == Mode::ReadOnly) flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::Immutable) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = UriFor(file);
    }
    if (mode == Mode::Copy) {
        // Values still in the write-ahead log of a game that was stopped are read from a
        // copy elsewhere, where SQLite may write its index of the log.
        std::error_code ec;
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // Recorded before the folder exists, so Close removes it even when copying fails halfway.
        copyDir_ = fs::temp_directory_path(ec) / ("dentist-prefs-copy-" + std::to_string(stamp));
        fs::path copy = copyDir_ / "prefs.sqlite";
        fs::create_directories(copyDir_, ec);
        if (!ec) fs::copy_file(file, copy, ec);
        // Committed values may still be only in the log. It has to carry the copy's name plus
        // "-wal", or SQLite would not connect the two.
        if (!ec && fs::exists(WithSuffix(file, "-wal")))
            fs::copy_file(WithSuffix(file, "-wal"), WithSuffix(copy, "-wal"), ec);
        if (ec) return Outcome::CannotWrite;
        name = copy.string();
        flags = SQLITE_OPEN_READWRITE;
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it has to be closed like
    // any other.
    if (db_) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyMs_);
    }
    if (rc != SQLITE_OK)
        return IsLock(rc) ? Outcome::Busy : IsDamage(rc) ? Outcome::Damaged : Outcome::CannotWrite;
    // sqlite3_open_v2 hardly touches the file's contents, so locks and damage mostly come to light
    // in Configure and ReadRows.
    Outcome o = Configure(mode);
    if (o != Outcome::Ok) return o;
    // Read into a separate object so that a scan that breaks off does not leave half its values in
    // cache_.
    Rows rows;
    o = ReadRows(rows);
    if (o == Outcome::Ok) cache_ = std::move(rows.values);
    if (o == Outcome::Ok && mode == Mode::Copy) Close();  // nothing is written to a copy
    return o;
}

// Does nothing for a connection that cannot write, including one SQLite quietly opened read-only;
// OpenFile notices that case and marks the store.
PrefsStore::Outcome PrefsStore::Configure(Mode mode) {
    if (mode != Mode::ReadWrite || sqlite3_db_readonly(db_, "main") == 1) return Outcome::Ok;
    auto classify = [](int rc) {
        return IsLock(rc) ? Outcome::Busy : IsDamage(rc) ? Outcome::Damaged : Outcome::CannotWrite;
    };
    // The write-ahead log lets readers and one writer work at once; while another program
    // holds the file in the older journal mode, the game keeps that mode.
    // Switching is worth a short wait only; the full wait is for the values themselves.
    sqlite3_busy_timeout(db_, std::min(busyMs_, 1000));
    int rc = Exec("PRAGMA journal_mode=WAL");
    // Back to the full wait, which the table creation below and later reads and writes rely on.
    sqlite3_busy_timeout(db_, busyMs_);
    if (rc != SQLITE_OK && !IsLock(rc)) return classify(rc);
    // Each commit reaches the log file before SetInt returns, so a crash or a kill of the game
    // loses nothing; the disk itself is flushed at the log's checkpoints, not at every write,
    // so no frame waits for the disk (a write at a scene change cost up to 90 ms on a busy
    // disk). A power cut may take back the last writes, never the file.
    Exec("PRAGMA synchronous=NORMAL");
    rc = Exec(kCreateTable);
    return rc == SQLITE_OK ? Outcome::Ok : classify(rc);
}

// Checks the table's shape, then the database structure, then the rows. Damaged also covers a
// sound database with a different layout or an unusable row: a value column declared TEXT holding
// "12" reads well but is not current, so the rebuild brings it to the present schema.
PrefsStore::Outcome PrefsStore::ReadRows(Rows& rows) {
    auto classify = [](int rc) {
        return IsLock(rc) ? Outcome::Busy : IsDamage(rc) ? Outcome::Damaged : Outcome::CannotWrite;
    };
    bool hasKey = false, hasValue = false, current = true;
    int columns = 0;
    {
        Statement info(db_, "PRAGMA table_info(prefs)");
        if (info.rc != SQLITE_OK) return classify(info.rc);
        int rc;
        while ((rc = sqlite3_step(info.st)) == SQLITE_ROW) {
            auto text = [&](int c) {
                const unsigned char* t = sqlite3_column_text(info.st, c);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            std::string name = text(1), type = text(2);
            bool notNull = sqlite3_column_int(info.st, 3) != 0;
            // Column 5 is the position within the primary key, counted from 1, and 0 for a column
            // outside it.
            bool pk = sqlite3_column_int(info.st, 5) != 0;
            ++columns;
            if (name == "key") {
                hasKey = true;
                current = current && type == "TEXT" && pk;
            } else if (name == "value") {
                hasValue = true;
                current = current && type == "INTEGER" && notNull && !pk;
            }
        }
        if (rc != SQLITE_DONE) return classify(rc);
    }
    // No table yet (a read-only file from before the first write): nothing stored.
    if (columns == 0) return Outcome::Ok;
    // An extra column also calls for a rebuild, which carries over only key and value.
    if (!hasKey || !hasValue || columns != 2) current = false;
    {
        // A sound database gives the single row "ok"; otherwise the rows describe problems. This
        // finds broken pages that reading the rows might not touch.
        Statement check(db_, "PRAGMA quick_check");
        if (check.rc != SQLITE_OK) return classify(check.rc);
        int rc;
        bool ok = true;
        while ((rc = sqlite3_step(check.st)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(check.st, 0);
            ok = ok && t && std::strcmp(reinterpret_cast<const char*>(t), "ok") == 0;
        }
        if (rc != SQLITE_DONE) return classify(rc);
        if (!ok) return Outcome::Damaged;
    }
    if (!hasKey || !hasValue) return Outcome::Damaged;
    Statement all(db_, "SELECT key, value FROM prefs");
    if (all.rc != SQLITE_OK) return classify(all.rc);
    int rc;
    while ((rc = sqlite3_step(all.st)) == SQLITE_ROW) rows.Take(all.st, 0, 1);
    if (rc != SQLITE_DONE) return classify(rc);
    return current && rows.bad == 0 ? Outcome::Ok : Outcome::Damaged;
}

// Every row that can still be read, in the order it was written: a scan until the first
// damaged page, then the rest one row at a time.
PrefsStore::Rows PrefsStore::Salvage() {
    Rows out;
    if (!db_) return out;
    // Ordered by row number, so that a later row wins over an earlier one with the same key, and
    // so that the slow pass can skip rows the scan already gave.
    std::map<sqlite3_int64, std::pair<std::optional<std::string>, std::optional<int>>> byRow;
    // Both queries that use this select rowid first, so key and value are columns 1 and 2.
    auto keep = [&](sqlite3_stmt* st, sqlite3_int64 row) {
        byRow[row] = {ReadKey(st, 1), ReadValue(st, 2)};
    };
    sqlite3_int64 highest = 0;
    bool complete = false;
    {
        Statement scan(db_, "SELECT rowid, key, value FROM prefs");
        if (scan.rc != SQLITE_OK) {
            // A table without row numbers: one scan is all there is.
            Statement plain(db_, "SELECT key, value FROM prefs");
            if (plain.rc == SQLITE_OK)
                while (sqlite3_step(plain.st) == SQLITE_ROW) out.Take(plain.st, 0, 1);
            return out;
        }
        int rc;
        while ((rc = sqlite3_step(scan.st)) == SQLITE_ROW) {
            sqlite3_int64 row = sqlite3_column_int64(scan.st, 0);
            keep(scan.st, row);
            highest = std::max(highest, row);
        }
        complete = rc == SQLITE_DONE;
    }
    if (!complete) {
        {
            // The scan only shows how far it got, so the end of the table is sought in two more
            // ways. The highest row number can be found without reading the pages between, and the
            // order by key can come from the key's index, which lies in other pages than the
            // table.
            Statement top(db_, "SELECT max(rowid) FROM prefs");
            if (top.rc == SQLITE_OK && sqlite3_step(top.st) == SQLITE_ROW)
                highest = std::max(highest, sqlite3_column_int64(top.st, 0));
        }
        {
            Statement byKey(db_, "SELECT rowid FROM prefs ORDER BY key");
            if (byKey.rc == SQLITE_OK)
                while (sqlite3_step(byKey.st) == SQLITE_ROW)
                    highest = std::max(highest, sqlite3_column_int64(byKey.st, 0));
        }
        Statement one(db_, "SELECT rowid, key, value FROM prefs WHERE rowid = ?1");
        if (one.rc == SQLITE_OK) {
            // If the scan broke off after row 40 and the highest is 100, rows 41 to 100 are looked
            // up singly, so one damaged page costs only its own rows. The limit of 1048576 keeps a
            // nonsensical row number from making this loop endless.
            for (sqlite3_int64 row = 1; row <= std::min(highest, kMostRowsProbed); ++row) {
                if (byRow.count(row)) continue;
                // A statement that has been stepped must be reset before it takes a new value,
                // also after a failed step.
                sqlite3_reset(one.st);
                sqlite3_bind_int64(one.st, 1, row);
                if (sqlite3_step(one.st) == SQLITE_ROW) keep(one.st, row);
            }
        }
    }
    // With the same key in rows 3 and 9, row 9 is applied last and its value stands.
    for (auto& [row, kv] : byRow) {
        if (kv.first && kv.second)
            out.values[*kv.first] = *kv.second;
        else
            ++out.bad;
    }
    return out;
}

// Keeps a copy first, builds the new database beside the old one and swaps it in last, so a
// failure while building leaves the damaged file in place. No connection of this store may be open
// on the file.
bool PrefsStore::Rebuild(const fs::path& file, const std::map<std::string, int>& rows) {
    std::error_code ec;
    // The damaged file (with its log) stays with the player, next to the rebuilt one.
    fs::path copy;
    // Takes the first free number. Should none be free, the copy below fails because copy_file
    // does not overwrite by default, and the rebuild is given up.
    for (int n = 1; n < 100000; ++n) {
        copy = WithSuffix(file, ".damaged-" + std::to_string(n));
        if (!fs::exists(copy, ec) && !fs::exists(WithSuffix(copy, "-wal"), ec)) break;
    }
    fs::copy_file(file, copy, ec);
    if (ec) {
        Log::Error(Str("Preferences file ", file.string(),
                       " is damaged and no copy of it could be kept (", ec.message(),
                       "); it is left as it is"));
        return false;
    }
    for (const char* side : {"-wal", "-journal"})
        if (fs::exists(WithSuffix(file, side), ec))
            fs::copy_file(WithSuffix(file, side), WithSuffix(copy, side), ec);
    damagedCopy_ = copy;

    // Being in the same folder, it can take the old file's place by a simple rename. Leftovers of
    // an interrupted rebuild are removed first, or their rows would clash with the inserts.
    fs::path fresh = WithSuffix(file, ".rebuild");
    for (const char* side : {"", "-wal", "-shm", "-journal"})
        fs::remove(WithSuffix(fresh, side), ec);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        Statement put(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)");
        ok = put.rc == SQLITE_OK;
        for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
            sqlite3_reset(put.st);
            sqlite3_bind_text(put.st, 1, it->first.data(), static_cast<int>(it->first.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(put.st, 2, it->second);
            ok = sqlite3_step(put.st) == SQLITE_DONE;
        }
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing the last connection moves the log into the main file, so renaming that one file
    // carries everything over. It is also right after a failure, as closing null does nothing.
    sqlite3_close(db);
    if (ok) {
        // An old log must be gone before the new file takes the name, because SQLite would take it
        // for the new file's log.
        for (const char* side : {"-wal", "-shm", "-journal"})
            fs::remove(WithSuffix(file, side), ec);
        fs::rename(fresh, file, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(fresh, ec);
        Log::Error(Str("Preferences file ", file.string(), " is damaged (a copy is kept at ",
                       copy.string(), ") and could not be rebuilt"));
        return false;
    }
    Log::Error(Str("Preferences file ", file.string(), " was damaged; a copy is kept at ",
                   copy.string(), " and it was rebuilt from ", rows.size(), " readable value(s)"));
    return true;
}

// May be called repeatedly. cache_ and pending_ are untouched, so the values outlive the
// connection. The private copy's folder goes only after the connection to it is closed.
void PrefsStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (!copyDir_.empty()) {
        std::error_code ec;
        fs::remove_all(copyDir_, ec);
        copyDir_.clear();
    }
}

int PrefsStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

// retryWrite_ must be settled before the call, since it picks the wording. toldReadOnly_ is left
// alone, so the first change that cannot be stored is still logged with its key.
void PrefsStore::MarkReadOnly(const std::string& why) {
    readOnly_ = true;
    Log::Warning(Str("Preferences file ", file_.string(), " is read-only (", why,
                     "): every stored value is loaded, changes this run ",
                     retryWrite_ ? "wait until it can be written" : "cannot be kept"));
}

// Stores what is pending as one transaction: either the whole set is committed or none of it.
// After a lock or a full disk the changes stay in pending_. The argument only alters the log text.
bool PrefsStore::Flush(bool quitting) {
    if (pending_.empty()) return true;
    if (!db_) return false;
    std::string why;
    // A change that records money waits for the disk: this one commit syncs the log.
    const bool sync = flushPending_;
    // SQLite does not let this setting change inside a transaction, so it is raised before BEGIN
    // and lowered after COMMIT or ROLLBACK.
    if (sync) Exec("PRAGMA synchronous=FULL");
    // IMMEDIATE takes the write lock at the start, so any waiting for another program happens here
    // and not halfway through the changes.
    int rc = Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        Statement set(db_,
                      "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
        rc = set.rc != SQLITE_OK ? set.rc : del.rc;
        for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
            sqlite3_stmt* st = it->second ? set.st : del.st;
            sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()),
                              SQLITE_TRANSIENT);
            // The DELETE has no second parameter; a pending nullopt binds the key alone.
            if (it->second) sqlite3_bind_int(st, 2, *it->second);
            rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            sqlite3_reset(st);
        }
        if (rc == SQLITE_OK) rc = Exec("COMMIT");
        if (rc != SQLITE_OK) {
            // Fetched before ROLLBACK, which would replace the message.
            why = sqlite3_errmsg(db_);
            Exec("ROLLBACK");
        }
    } else {
        why = sqlite3_errmsg(db_);
    }
    if (sync) Exec("PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_OK) {
        flushPending_ = false;
        if (pending_.size() > 1)
            Log::Info(Str("Preferences: stored ", pending_.size(), " change(s) that had waited"));
        pending_.clear();
        return true;
    }
    if (IsDamage(rc)) {
        // Damaged under the game: rebuild from what can be read plus what the game knows.
        Rows rows = Salvage();
        Close();
        std::map<std::string, int> values(rows.values.begin(), rows.values.end());
        // try_emplace only fills in keys the salvage missed, and pending changes go on top. With
        // a=1 salvaged, b unreadable, b=2 in the cache and a=7 pending, the rebuilt file gets a=7
        // and b=2.
        for (auto& [k, v] : cache_) values.try_emplace(k, v);
        for (auto& [k, v] : pending_) {
            if (v)
                values[k] = *v;
            else
                values.erase(k);
        }
        if (Rebuild(file_, values) && TryOpen(file_, Mode::ReadWrite) == Outcome::Ok) {
            pending_.clear();
            return true;
        }
        Close();
        MarkReadOnly("it is damaged and could not be rebuilt");
        // No later attempt will be made for this file, so the changes are dropped; they stay
        // visible in cache_ for the rest of the run.
        pending_.clear();
        return false;
    }
    if ((rc & 0xff) == SQLITE_READONLY) {
        // The file or its folder stopped being writable: say so once, keep playing.
        pending_.clear();
        MarkReadOnly("it can no longer be written");
        toldReadOnly_ = true;
        return false;
    }
    Log::Warning(Str(
        "Preferences: ", pending_.size(), " change(s) could not be stored in ", file_.string(),
        " yet (", why, "); ",
        quitting ? "trying again before quitting" : "will retry at the next write and at quit"));
    return false;
}

// Sees the cache only. What another copy of the game stores meanwhile appears only after the file
// has been opened again.
int PrefsStore::GetInt(std::string_view key, int def) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? def : it->second;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

void PrefsStore::SetInt(std::string_view key, int value) {
    std::string k(key);
    // Done before anything can fail, so the game reads back its own value even if it is never
    // stored.
    cache_[k] = value;
    if (readOnly_ && retryWrite_) {
        // The file could not be written when the game started (a full disk): this run's
        // changes are kept, and stored as soon as it can be written.
        pending_[k] = value;
        if (RetryWriting()) {
            Flush(false);
        } else if (!toldReadOnly_) {
            Log::Warning(
                Str("Preferences: \"", k, "\" waits until ", file_.string(), " can be written"));
            toldReadOnly_ = true;
        }
    } else if (readOnly_) {
        if (!toldReadOnly_)
            Log::Warning(
                Str("Preferences: \"", k, "\" cannot be kept: ", file_.string(), " is read-only"));
        toldReadOnly_ = true;
    } else {
        pending_[k] = value;
        Flush(false);
    }
    // Raised last and whatever became of the write, so a listener already sees the new value in
    // the store but cannot conclude that it is on disk.
    written.Raise(k, value);
}

void PrefsStore::SetIntFlushed(std::string_view key, int value) {
    // Set only where a commit can still follow. The mark lasts until a commit succeeds, so after a
    // lock the retry is synced too, along with the other changes waiting.
    if ((!readOnly_ && db_) || retryWrite_) flushPending_ = true;
    SetInt(key, value);
}

// The deletion is queued even for a key not in the cache, because another copy of the game may
// have stored it since. Unlike SetInt, this raises no event.
void PrefsStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it != cache_.end()) cache_.erase(it);
    if (readOnly_ && retryWrite_) {
        pending_[std::string(key)] = std::nullopt;
        if (RetryWriting()) Flush(false);
        return;
    }
    if (readOnly_) return;
    pending_[std::string(key)] = std::nullopt;
    Flush(false);
}

// A store that remains read-only gives false even when nothing is pending.
bool PrefsStore::Save() {
    if (readOnly_ && !pending_.empty()) RetryWriting();
    return !readOnly_ && Flush(false);
}

std::map<std::string, int> PrefsStore::All() const {
    return {cache_.begin(), cache_.end()};
}

namespace {
// Not owned: whoever installs a store must replace it or pass null before destroying it.
PrefsStore* g_installed = nullptr;
}

// The fallback is made on first use and lives until the program ends. Values set in it before
// Install are not carried over to the installed store.
PrefsStore& PlayerPrefs::Store() {
    if (g_installed) return *g_installed;
    static PrefsStore memory;
    return memory;
}

void PlayerPrefs::Install(PrefsStore* store) {
    g_installed = store;
}

// A variable that is set but empty counts as unset. With neither usable, the result is
// .local/share/dentist under the current folder. Nothing is created here; the PrefsStore
// constructor makes the folder.
fs::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return fs::path(xdg) / "dentist";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "dentist";
}

}  // namespace engine
