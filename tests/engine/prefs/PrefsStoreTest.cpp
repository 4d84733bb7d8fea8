// Stored preferences: durability, a damaged file, keys that look like SQL.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

TEST(PrefsStore, ValuesSurviveClosingAndReopening) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    {
        engine::PrefsStore s(dir);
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
    }
    fs::remove_all(dir);
}

TEST(PrefsStore, EveryWriteIsOnDiskWhenItReturns) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    engine::PrefsStore writer(dir);
    writer.SetInt("GIPPO", 1);
    // A second connection sees it while the first is still open (as after a crash).
    engine::PrefsStore reader(dir);
    EXPECT_EQ(reader.GetInt("GIPPO"), 1);
    fs::remove_all(dir);
}

TEST(PrefsStore, KeysAreDataNotSql) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    const std::string nasty = "x'); DROP TABLE prefs; --";
    {
        engine::PrefsStore s(dir);
        s.SetInt("Rate_Us", 1);
        s.SetInt(nasty, 5);
    }
    engine::PrefsStore s(dir);
    EXPECT_EQ(s.GetInt(nasty), 5);
    EXPECT_EQ(s.GetInt("Rate_Us"), 1);
    fs::remove_all(dir);
}

TEST(PrefsStore, GarbageFileIsMovedAsideAndTheGameStartsEmpty) {
    fs::path dir = testing_support::MakeTempDir("prefs");
    { std::ofstream(dir / "prefs.sqlite") << "this is not a database, just some words"; }
    engine::ScopedLogCapture log;
    engine::PrefsStore s(dir);
    EXPECT_FALSE(s.HasKey("Play_Game"));
    ASSERT_FALSE(s.movedAside().empty());
    EXPECT_TRUE(fs::exists(s.movedAside())) << "the damaged file is kept";
    EXPECT_TRUE(log.Contains("was not a valid database"));
    s.SetInt("Play_Game", 1);
    engine::PrefsStore again(dir);
    EXPECT_EQ(again.GetInt("Play_Game"), 1) << "the fresh file works";
    fs::remove_all(dir);
}

TEST(PrefsStore, WritesAreAnnounced) {
    engine::PrefsStore s;
    std::vector<std::pair<std::string, int>> seen;
    int owner = 0;
    s.written.Add(engine::Handler<const std::string&, int>::Fn(
        &owner, nullptr, [&](const std::string& k, int v) { seen.emplace_back(k, v); }));
    s.SetInt("Play_Game", 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<std::string, int>{"Play_Game", 3}));
}
