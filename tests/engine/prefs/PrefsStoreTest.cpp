// Stored preferences: durability, locks held by other programs, damaged files, read-only
// folders, several copies of the game at once, keys that look like SQL.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

// A second program's connection to the same file.
struct OtherProgram {
    sqlite3* db = nullptr;
    explicit OtherProgram(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // Lets this connection wait up to two seconds for a lock, so a short write by the store
        // does not make its statements fail at once.
        sqlite3_busy_timeout(db, 2000);
    }
    ~OtherProgram() { sqlite3_close(db); }
    // Hands back SQLite's result code and leaves the judging to the caller; tests that build on a
    // lock assert SQLITE_OK, since without the lock they would prove nothing.
    int Exec(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Reads through its own connection, so it shows what is in the file and not what the store
    // remembers. No row gives an empty optional, which keeps a missing key apart from a stored 0.
    std::optional<int> Value(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<int> v;
        if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
        // Ends the read. Outside a transaction this also gives up the read lock; after a BEGIN the
        // lock stays until the COMMIT.
        sqlite3_finalize(st);
        return v;
    }
};

// Runs body in a child process and returns its exit code (a killed child counts as -1).
int InChild(const std::function<int()>& body) {
    pid_t pid = fork();
    // _exit skips destructors and exit handlers, so the child neither closes a store left open nor
    // runs the test program's own clean-up. Checks in the child report through this number, as a
    // failed EXPECT there would not reach the parent's results.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Goes by the names in the folder rather than by one store's movedAside(), so it also notices a
// file set aside by another copy or by a store already closed.
bool NothingMovedAside(const fs::path& dir) {
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return false;
    return true;
}

}  // namespace

TEST(PrefsStore, ValuesSurviveClosingAndReopening) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    {
        engine::PrefsStore s(dir);
        // The fallback is only returned, not stored: HasKey still says no afterwards.
        EXPECT_EQ(s.GetInt("Play_Game", 7), 7);
        EXPECT_FALSE(s.HasKey("Play_Game"));
        s.SetInt("Play_Game", 3);
        s.SetInt("remove_ads", 1);
        s.SetInt("Play_Game", 4);
        EXPECT_EQ(s.GetInt("Play_Game"), 4);
    }
    {
        engine::PrefsStore s(dir);
        EXPECT_EQ(s.GetInt("Play_Game"), 4);
        EXPECT_EQ(s.GetInt("remove_ads"), 1);
        EXPECT_TRUE(s.HasKey("remove_ads"));
        EXPECT_TRUE(s.movedAside().empty());
        EXPECT_TRUE(s.damagedCopy().empty());
        EXPECT_FALSE(s.readOnly());
    }
    fs::remove_all(dir);
}

TEST(PrefsStore, EveryWriteIsOnDiskWhenItReturns) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    // Stays open to the end of the test, so the value read below cannot come from a save at
    // closing.
    engine::PrefsStore writer(dir);
    writer.SetInt("GIPPO", 1);
    // A second connection sees it while the first is still open (as after a crash).
    engine::PrefsStore reader(dir);
    EXPECT_EQ(reader.GetInt("GIPPO"), 1);
    fs::remove_all(dir);
}

TEST(PrefsStore, AKilledGameKeepsEveryCommittedValue) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    int code = InChild([&] {
        auto* s = new engine::PrefsStore(dir);  // never closed: the process just ends
        for (int i = 0; i < 20; ++i) s->SetInt("level_" + std::to_string(i), i);
        s->SetInt("remove_ads", 1);
        return 0;
    });
    ASSERT_EQ(code, 0);
    engine::PrefsStore s(dir);
    EXPECT_EQ(s.GetInt("remove_ads"), 1);
    // The last key of the loop, written just before the process ends.
    EXPECT_EQ(s.GetInt("level_19"), 19);
    EXPECT_TRUE(s.damagedCopy().empty());
    fs::remove_all(dir);
}

// A write that records money is flushed to the disk; held up by another program's lock it
// waits like any other and is stored (and flushed) at the next write; a killed game keeps it.
TEST(PrefsStore, AFlushedWriteIsStoredLikeAnyOtherAndWaitsOutALock) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    engine::ScopedLogCapture log;
    {
        engine::PrefsStore s(dir, 50);
        OtherProgram other(dir / "prefs.sqlite");
        // Takes the write lock at once without changing anything; a plain BEGIN would lock nothing
        // until its first statement.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        s.SetIntFlushed("remove_ads", 1);
        // The new value is served from memory although the file does not have it yet, which is why
        // one write counts as pending.
        EXPECT_EQ(s.GetInt("remove_ads"), 1);
        EXPECT_EQ(s.pendingWrites(), 1u);
        ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
        // The write of another key takes the waiting one along, so both are stored and nothing is
        // left pending.
        s.SetInt("Play_Game", 4);
        EXPECT_EQ(s.pendingWrites(), 0u);
        EXPECT_EQ(other.Value("remove_ads"), 1);
    }
    int code = InChild([&] {
        auto* s = new engine::PrefsStore(dir);  // never closed: the process just ends
        // The file holds 1 from the block above, so the 0 read at the end means that the child
        // replaced it.
        s->SetIntFlushed("remove_ads", 0);
        s->SetInt("Play_Game", 5);
        return 0;
    });
    ASSERT_EQ(code, 0);
    engine::PrefsStore s(dir);
    EXPECT_EQ(s.GetInt("remove_ads"), 0);
    EXPECT_EQ(s.GetInt("Play_Game"), 5);
    fs::remove_all(dir);
}

// A disk that was full when the game started (here: no file may grow in the child, as on a
// full disk): the game plays on with the stored values, and once there is room again the
// next write stores every change of the run (a grown-up's switch toggled meanwhile).
TEST(PrefsStore, ADiskFullAtStartKeepsTheRunsChangesOnceThereIsRoom) {
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "a stored file" : "no file yet");
        fs::path dir = testing_support::MakeTempDir("prefs");
        // The temporary store lives only to the end of this statement, so the file is written and
        // closed before the child starts.
        if (existing) engine::PrefsStore(dir).SetInt("Play_Game", 3);
        int code = InChild([&] {
            // Growing a file past the limit raises SIGXFSZ, which would kill the child. With the
            // signal ignored the write fails with an error instead, as it does on a full disk.
            signal(SIGXFSZ, SIG_IGN);
            rlimit room{};
            getrlimit(RLIMIT_FSIZE, &room);
            rlimit full = room;
            // Only the soft limit goes to zero. The hard limit stays as it was, so the child may
            // raise the soft one again later without special rights.
            full.rlim_cur = 0;
            // Codes 10 and 11 mean that the limit could not be set; 2 to 6 tell which check of the
            // store failed.
            if (setrlimit(RLIMIT_FSIZE, &full) != 0) return 10;
            engine::ScopedLogCapture log;
            auto* s = new engine::PrefsStore(dir);  // killed later: never closed
            if (!s->readOnly()) return 2;
            if (s->GetInt("Play_Game") != (existing ? 3 : 0)) return 3;
            s->SetInt("sound", 0);  // no room yet
            if (!s->readOnly() || s->GetInt("sound") != 0) return 4;
            if (setrlimit(RLIMIT_FSIZE, &room) != 0) return 11;
            // This one write has to bring back writing and store the earlier change of sound as
            // well, so that nothing is pending.
            s->SetInt("music", 0);  // room again
            if (s->readOnly() || s->pendingWrites() != 0) return 5;
            if (!log.Contains("can be written again")) return 6;
            return 0;
        });
        ASSERT_EQ(code, 0);
        engine::PrefsStore after(dir);
        // The fallback of 1 differs from the stored 0, so a lost key would show; with the default
        // fallback it would read 0 too.
        EXPECT_EQ(after.GetInt("sound", 1), 0);
        EXPECT_EQ(after.GetInt("music", 1), 0);
        EXPECT_EQ(after.GetInt("Play_Game"), existing ? 3 : 0);
        EXPECT_FALSE(after.readOnly());
        fs::remove_all(dir);
    }
}

TEST(PrefsStore, KeysAreDataNotSql) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    // Pasted into a statement's text, the quote and bracket would close the value list and the
    // rest would drop the table. As bound data it is just an odd key.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    {
        engine::PrefsStore s(dir);
        s.SetInt("Rate_Us", 1);
        s.SetInt(nasty, 5);
    }
    engine::PrefsStore s(dir);
    EXPECT_EQ(s.GetInt(nasty), 5);
    // An ordinary key written before the odd one; it can be read only if the table is still there.
    EXPECT_EQ(s.GetInt("Rate_Us"), 1);
    fs::remove_all(dir);
}

TEST(PrefsStore, GarbageFileIsMovedAsideAndTheGameStartsEmpty) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    { std::ofstream(dir / "prefs.sqlite") << "this is not a database, just some words"; }
    // Has to exist before the store, because the message is logged while the store opens.
    engine::ScopedLogCapture log;
    engine::PrefsStore s(dir);
    EXPECT_FALSE(s.HasKey("Play_Game"));
    ASSERT_FALSE(s.movedAside().empty());
    EXPECT_TRUE(fs::exists(s.movedAside())) << "the damaged file is kept";
    EXPECT_TRUE(log.Contains("was not a valid database"));
    s.SetInt("Play_Game", 1);
    // Opened while the first store is still in use, so the value comes from the new file on disk.
    engine::PrefsStore again(dir);
    EXPECT_EQ(again.GetInt("Play_Game"), 1) << "the fresh file works";
    fs::remove_all(dir);
}

TEST(PrefsStore, WritesAreAnnounced) {
    // Built without a folder: the notice has to come for a store with no file named, too.
    engine::PrefsStore s;
    std::vector<std::pair<std::string, int>> seen;
    int owner = 0;
    s.written.Add(engine::Handler<const std::string&, int>::Fn(
        &owner, nullptr, [&](const std::string& k, int v) { seen.emplace_back(k, v); }));
    s.SetInt("Play_Game", 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<std::string, int>{"Play_Game", 3}));
}

TEST(PrefsStore, AWriteBlockedByAnotherProgramIsRetriedAtTheNextWriteAndAtQuit) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    fs::path file = dir / "prefs.sqlite";
    engine::ScopedLogCapture log;
    {
        engine::PrefsStore s(dir, 50);
        OtherProgram other(file);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        s.SetInt("remove_ads", 1);
        EXPECT_EQ(s.GetInt("remove_ads"), 1) << "the game goes on with the value";
        EXPECT_EQ(s.pendingWrites(), 1u);
        EXPECT_TRUE(log.Contains("will retry at the next write and at quit"));
        ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);

        s.SetInt("Play_Game", 2);
        EXPECT_EQ(s.pendingWrites(), 0u);
        // Asked through the other connection, so both values are known to be in the file and not
        // only in the store's memory.
        EXPECT_EQ(other.Value("remove_ads"), 1);
        EXPECT_EQ(other.Value("Play_Game"), 2);

        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        s.SetInt("Rate_Us", 3);
        // A deletion waits like a changed value does: one set and one delete make two pending
        // writes.
        s.DeleteKey("Play_Game");
        EXPECT_EQ(s.pendingWrites(), 2u);
        // The lock must be gone before the block ends. No write follows, so the store's destructor
        // alone can bring these two changes to the file.
        ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    }  // quitting stores what still waited
    OtherProgram after(file);
    EXPECT_EQ(after.Value("Rate_Us"), 3);
    // The key was stored as 2 before, so an empty result shows that the waiting deletion was
    // carried out.
    EXPECT_EQ(after.Value("Play_Game"), std::nullopt);
    EXPECT_EQ(after.Value("remove_ads"), 1);
    EXPECT_TRUE(NothingMovedAside(dir));
    fs::remove_all(dir);
}

TEST(PrefsStore, AReaderHoldingAnOlderJournalFileDelaysWritesButLosesNothing) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    fs::path file = dir / "prefs.sqlite";
    {
        OtherProgram made(file);
        // With a rollback journal a reader's lock keeps a writer from committing; in write-ahead
        // mode the two would not get in each other's way.
        made.Exec("PRAGMA journal_mode=DELETE");
        made.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
        made.Exec("INSERT INTO prefs VALUES('remove_ads', 1), ('Play_Game', 9)");
    }
    OtherProgram reader(file);
    // A plain BEGIN takes no lock yet; it only makes the lock of the next read last until the
    // COMMIT.
    ASSERT_EQ(reader.Exec("BEGIN"), SQLITE_OK);
    ASSERT_EQ(reader.Value("remove_ads"), 1);  // holds its read lock from here on
    {
        engine::PrefsStore s(dir, 50);
        // Read locks go together, so loading works beside the other reader; only the write below
        // has to wait.
        EXPECT_EQ(s.GetInt("remove_ads"), 1);
        EXPECT_EQ(s.GetInt("Play_Game"), 9);
        EXPECT_TRUE(s.movedAside().empty());
        EXPECT_FALSE(s.readOnly());
        s.SetInt("Play_Game", 10);
        EXPECT_EQ(s.pendingWrites(), 1u);
        reader.Exec("COMMIT");
        // Stores the waiting value without another write. The reader's COMMIT just before is
        // needed, as its lock would still hold up the commit.
        EXPECT_TRUE(s.Save());
    }
    EXPECT_EQ(reader.Value("Play_Game"), 10);
    EXPECT_TRUE(NothingMovedAside(dir));
    fs::remove_all(dir);
}

TEST(PrefsStore, AFileLockedForTheWholeWaitIsLeftAlone) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    fs::path file = dir / "prefs.sqlite";
    OtherProgram other(file);
    other.Exec("PRAGMA journal_mode=DELETE");
    other.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    other.Exec("INSERT INTO prefs VALUES('remove_ads', 1)");
    // A writer in the middle of committing keeps even readers out.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    // Set up before the store opens, since the message about a running game comes from the
    // opening.
    engine::ScopedLogCapture log;
    {
        engine::PrefsStore s(dir, 20);
        EXPECT_TRUE(log.Contains("is the game already running?"));
        EXPECT_TRUE(s.readOnly());
        // The store could not read the file, so this change must not reach it, neither now nor at
        // closing: the row is still 1 at the end.
        s.SetInt("remove_ads", 0);
    }
    // Comes after the store is gone, so its closing also meets the lock.
    other.Exec("COMMIT");
    EXPECT_EQ(other.Value("remove_ads"), 1);
    EXPECT_TRUE(NothingMovedAside(dir));
    fs::remove_all(dir);
}

TEST(PrefsStore, FourCopiesOfTheGameShareOneFolder) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    std::vector<pid_t> kids;
    for (int copy = 0; copy < 4; ++copy) {
        // The parent opens its own store only after all the children have ended, because an SQLite
        // connection must not be carried across a fork.
        pid_t pid = fork();
        if (pid == 0) {
            engine::PrefsStore s(dir);
            // The copy's number leads each key, so no two copies write the same one: copy 2 stores
            // 7 under "2_7". Only "shared" is written by all four.
            for (int i = 0; i < 25; ++i) s.SetInt(engine::Str(copy, "_", i), i);
            s.SetInt("shared", copy);
            // _exit skips the store's destructor, so Save() is the last chance to store writes
            // that another copy's lock held up. The exit code is 0 only if that worked and no file
            // was found damaged.
            _exit(s.movedAside().empty() && s.damagedCopy().empty() && s.Save() ? 0 : 1);
        }
        kids.push_back(pid);
    }
    for (pid_t pid : kids) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    engine::PrefsStore s(dir);
    for (int copy = 0; copy < 4; ++copy)
        for (int i = 0; i < 25; ++i) EXPECT_EQ(s.GetInt(engine::Str(copy, "_", i), -1), i);
    // Only its presence is checked, since which copy writes last is a matter of timing.
    EXPECT_TRUE(s.HasKey("shared"));
    EXPECT_TRUE(NothingMovedAside(dir));
    fs::remove_all(dir);
}

// As root file modes do not stop writing, so the check runs as an unprivileged user then.
TEST(PrefsStore, AReadOnlyFolderStillLoadsEveryValue) {
    struct Case {
        const char* what;
        bool wholeFolder;
        bool writerKilled;  // the values are still in the write-ahead log
    } cases[] = {
        {"read-only folder", true, false},
        {"read-only file", false, false},
        {"read-only folder after a killed game", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = testing_support::MakeTempDir("prefs");
        int written = InChild([&] {
            auto* s = new engine::PrefsStore(dir);
            s->SetInt("remove_ads", 1);
            s->SetInt("Play_Game", 5);
            // A clean close moves the log's contents into the database file; without it they stay
            // in the write-ahead log for the next opening.
            if (!c.writerKilled) delete s;
            return 0;
        });
        ASSERT_EQ(written, 0);
        if (c.writerKilled) {
            // Makes sure the case tests what it says: without a log file left over, it would be
            // the same as the first one.
            ASSERT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
        }
        for (auto& e : fs::directory_iterator(dir))
            fs::permissions(e.path(),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The files have lost their write permission in each case; this decides about the folder.
        // 0555 still allows listing and opening what is inside, and 0777 lets the unprivileged
        // child create files beside the read-only ones.
        fs::permissions(dir, c.wholeFolder ? fs::perms(0555) : fs::perms(0777));
        int code = InChild([&] {
            // The group has to change first, as the process may no longer do so once it has given
            // up root. Only the child steps down, so the parent can still restore the modes.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
            engine::ScopedLogCapture log;
            engine::PrefsStore s(dir);
            if (s.GetInt("remove_ads") != 1 || s.GetInt("Play_Game") != 5) return 2;
            if (!s.readOnly() || !s.movedAside().empty()) return 3;
            s.SetInt("Play_Game", 6);
            s.SetInt("Rate_Us", 1);
            if (s.GetInt("Play_Game") != 6) return 4;
            // Two values are set but only the first logs the message; the other count is from the
            // opening.
            if (log.Count("cannot be kept") != 2) return 5;  // once at open, once at a write
            return 0;
        });
        EXPECT_EQ(code, 0);
        // The parent needs write permission again, both to open the store normally and to remove
        // the folder.
        fs::permissions(dir, fs::perms(0755));
        for (auto& e : fs::directory_iterator(dir)) fs::permissions(e.path(), fs::perms(0644));
        engine::PrefsStore s(dir);
        // Still 5: the 6 set in the child lived only in its memory.
        EXPECT_EQ(s.GetInt("Play_Game"), 5);
        EXPECT_EQ(s.GetInt("remove_ads"), 1);
        EXPECT_TRUE(NothingMovedAside(dir));
        fs::remove_all(dir);
    }
}

TEST(PrefsStore, ADamagedPageKeepsEveryReadableRow) {
    const int kKeys = 1500;
    // The padding makes each row long, so 1500 rows fill enough pages for the highest one damaged
    // below.
    auto key = [](int i) { return engine::Str("tooth_", i, "_", std::string(40, 'x')); };
    // Pages of the table itself and of its key index (page numbers count from 0 here).
    for (int page : {2, 10, 30}) {
        SCOPED_TRACE(engine::Str("page ", page));
        fs::path dir = testing_support::MakeTempDir("prefs");
        fs::path file = dir / "prefs.sqlite";
        {
            OtherProgram made(file);
            made.Exec("PRAGMA journal_mode=DELETE");
            made.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
            // One transaction for all the rows; otherwise each insert would commit, and wait for
            // the disk, on its own.
            made.Exec("BEGIN");
            for (int i = 0; i < kKeys; ++i)
                made.Exec(engine::Str("INSERT INTO prefs VALUES('", key(i), "', ", i, ")"));
            made.Exec("COMMIT");
        }
        // Page 30, counted from 0, ends at byte 4096 * 31 = 126976, so a larger file is sure to
        // contain the whole page that gets overwritten.
        ASSERT_GT(fs::file_size(file), 4096u * 31);
        {
            // Opened for reading as well as writing because that keeps the contents; writing alone
            // would empty the file first.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            // Page 10, for example, starts at byte 40960. The first page, which holds the file
            // header, is not among those damaged, so the file is still recognised as SQLite.
            f.seekp(4096 * page);
            std::string junk(4096, '\xA5');
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        engine::ScopedLogCapture log;
        {
            engine::PrefsStore s(dir);
            EXPECT_TRUE(s.movedAside().empty()) << "an SQLite file is never renamed aside";
            EXPECT_EQ(s.damagedCopy().filename(), "prefs.sqlite.damaged-1");
            EXPECT_TRUE(fs::exists(s.damagedCopy()));
            EXPECT_TRUE(log.Contains("was damaged"));
            int kept = 0;
            for (int i = 0; i < kKeys; ++i) {
                // The stored values run from 0 to 1499, so -1 can only mean that the row was lost.
                int v = s.GetInt(key(i), -1);
                if (v == -1) continue;
                // A rescued row must still have its own number: rows may be missing, but keys and
                // values may not be mixed up.
                EXPECT_EQ(v, i);
                ++kept;
            }
            // One page holds a few dozen of these rows; everything else is still there.
            EXPECT_GE(kept, kKeys - 100);
            s.SetInt("remove_ads", 1);
            EXPECT_EQ(s.pendingWrites(), 0u);
        }
        // The second opening must find nothing to repair, which shows that the rebuilt file
        // replaced the damaged one.
        engine::PrefsStore again(dir);
        EXPECT_TRUE(again.damagedCopy().empty()) << "the rebuilt file is healthy";
        EXPECT_EQ(again.GetInt("remove_ads"), 1);
        fs::remove_all(dir);
    }
}

TEST(PrefsStore, BadRowsAndOlderLayoutsKeepEveryReadableValue) {
    struct Case {
        const char* name;
        std::vector<std::string> sql;
        std::map<std::string, int> expected;
    };
    // Each case lists the statements that build the file and the exact values that must come out.
    // 'lots' and ' 7x' are dropped as they are not whole numbers, while the text '1' counts as 1.
    // 99999999999 does not fit an int of 32 bits. Of two rows with the same key the later wins, so
    // Play_Game is 3 and not 1.
    const std::vector<Case> cases = {
        {"a row whose value is not a number",
         {"CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
          "INSERT INTO prefs VALUES('remove_ads', 1), ('Play_Game', 'lots'), ('Rate_Us', 2)"},
         {{"remove_ads", 1}, {"Rate_Us", 2}}},
        {"a row without a key, one too big and a blob",
         {"CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
          "INSERT INTO prefs VALUES(NULL, 4), ('big', 99999999999), ('blob', x'00ff'), "
          "('remove_ads', 1)"},
         {{"remove_ads", 1}}},
        {"no primary key, a key stored twice",
         {"CREATE TABLE prefs (key TEXT, value INTEGER)",
          "INSERT INTO prefs VALUES('Play_Game', 1), ('remove_ads', 1), ('Play_Game', 3)"},
         {{"Play_Game", 3}, {"remove_ads", 1}}},
        {"values kept as text",
         {"CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)",
          "INSERT INTO prefs VALUES('remove_ads', '1'), ('Play_Game', ' 7x')"},
         {{"remove_ads", 1}}},
        {"an extra column",
         {"CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL, changed INTEGER)",
          "INSERT INTO prefs VALUES('remove_ads', 1, 17)"},
         {{"remove_ads", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = testing_support::MakeTempDir("prefs");
        {
            OtherProgram made(dir / "prefs.sqlite");
            for (const std::string& sql : c.sql) ASSERT_EQ(made.Exec(sql), SQLITE_OK) << sql;
        }
        {
            engine::ScopedLogCapture log;
            engine::PrefsStore s(dir);
            // Compares the whole map, so a bad row that slipped in as a 0 would fail just as a
            // lost good one would.
            EXPECT_EQ(s.All(), c.expected);
            // A copy is kept even where no value is bad, as with the extra column: the layout
            // alone is enough for a rebuild.
            EXPECT_FALSE(s.damagedCopy().empty());
            EXPECT_TRUE(s.movedAside().empty());
            s.SetInt("Play_Game", 11);
            EXPECT_EQ(s.pendingWrites(), 0u) << "writes work on the rebuilt file";
        }
        engine::PrefsStore again(dir);
        auto expected = c.expected;
        // Adds the key or replaces it: the case with the doubled key goes from 3 to 11, the others
        // gain a row.
        expected["Play_Game"] = 11;
        EXPECT_EQ(again.All(), expected);
        EXPECT_TRUE(again.damagedCopy().empty());
        // The copy made at the first opening stays in the folder, although the second opening
        // reports none of its own.
        EXPECT_TRUE(fs::exists(dir / "prefs.sqlite.damaged-1"));
        fs::remove_all(dir);
    }
}
