/*
 * Checks the application service: which links it passes to its opener, how covers, pausing and the
 * move to the background combine, and which changes it announces. In the fixture's tests a
 * recording opener takes the place of a real one, so an accepted link ends as an argument list in
 * memory. Listeners append to local lists or counters, and the tests compare these with the exact
 * order or number of notices. The openers are then tested directly, by starting small programs or
 * by listening on the trace, and the last test looks at how text is made printable for the log.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessLinkOpener.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/LinkPolicy.h"
#include "engine/platform/SystemLinkOpener.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Reports success for whatever it is given, so a false from OpenURL in the fixture's tests comes
// from the refusal and not from a failed start.
class RecordingOpener : public LinkOpener {
  public:
    bool Run(const std::vector<std::string>& argv) override {
        runs.push_back(argv);
        return true;
    }
    std::vector<std::vector<std::string>> runs;
};

class ApplicationTest : public ::testing::Test {
  protected:
    // SetUp runs once all members are built, so the opener declared further down already exists
    // here.
    void SetUp() override { app.SetLinkOpener(opener); }
    TestWorld world;
    // Refers to an object that world provides, so world has to stay declared above it: members are
    // built in order of declaration.
    Application& app = world.Service<Application>();
    // Shared, because the application is given the same object whose runs the tests read
    // afterwards.
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(ApplicationTest, RefusesLinksThatAreNotWebOrStoreLinksWithoutRunningAnything) {
    // Covers other schemes, shell characters, blanks and line breaks, a user name before the host,
    // a host that starts with a dash, and links with no scheme or nothing after it. The ampersand
    // in a&b is refused in the path, while the next test passes one in a query.
    const char* refused[] = {
        "file:///etc/passwd",
        "https://example.com/;rm -rf ~",
        "https://example.com/$(reboot)",
        "https://example.com/`id`",
        "https://example.com/a|sh",
        "https://example.com/a b",
        "https://example.com/a\nb",
        "https://example.com/\"x\"",
        "https://example.com/a&b",
        "javascript:alert(1)",
        "intent://settings",
        "http://",
        "https://user@evil.example/",
        "https://-bad.example/",
        "market:",
        "",
        "example.com",
    };
    for (const char* url : refused) {
        // A new capture for each link, so the count of one line below belongs to this link alone.
        ScopedLogCapture log;
        EXPECT_FALSE(app.OpenURL(url)) << url;
        ASSERT_EQ(log.lines().size(), 1u) << url;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << url;
        EXPECT_NE(log.lines()[0].text.find("OpenURL refused"), std::string::npos);
        EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos) << "log line stays one line";
    }
    // Looked at once after the loop: runs is not cleared in between, so a single started link
    // would show here.
    EXPECT_TRUE(opener->runs.empty());
}

TEST_F(ApplicationTest, HandsWebAndStoreLinksToTheOpenerAsOneArgument) {
    const char* allowed[] = {
        "https://example.com/games",
        "HTTP://example.com:8080/a?b=c&d=e",
        "market://details?id=com.zozirar.dentist",
        "market://search?q=pname:com.zozirar.dentist",
        "itms-apps://itunes.apple.com/app/id123",
    };
    for (const char* url : allowed) {
        // Without this the second link would find two runs, and runs[0] would still be the first
        // link.
        opener->runs.clear();
        EXPECT_TRUE(app.OpenURL(url)) << url;
        ASSERT_EQ(opener->runs.size(), 1u) << url;
        // The link arrives unchanged as one element: "?" and "&" neither split nor escape it, and
        // HTTP keeps its capitals.
        EXPECT_EQ(opener->runs[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST_F(ApplicationTest, GoingToTheBackgroundLosesFocusAndPausesThenComesBack) {
    std::vector<std::string> notices;
    app.focusChanged.Add(
        Handler<bool>::Fn(this, nullptr, [&](bool f) { notices.push_back(f ? "focus" : "blur"); }));
    app.pauseChanged.Add(Handler<bool>::Fn(
        this, nullptr, [&](bool p) { notices.push_back(p ? "pause" : "resume"); }));
    app.appStateChanged.Add(Handler<AppState>::Fn(
        this, nullptr, [&](AppState s) { notices.push_back(AppStateName(s)); }));
    app.SetAppState(AppState::Background);
    app.SetAppState(AppState::Background);  // no change, no notice
    EXPECT_TRUE(app.isPaused());
    EXPECT_FALSE(app.isFocused());
    app.SetAppState(AppState::Foreground);
    // The state itself is announced last in both directions, and coming back undoes pause and
    // focus in the reverse order of leaving. Three calls give six notices because the repeated
    // Background gives none.
    EXPECT_EQ(notices, (std::vector<std::string>{"blur", "pause", "Background", "resume", "focus",
                                                 "Foreground"}));
}

TEST_F(ApplicationTest, ACoveringScreenPausesWithoutLeavingAndHoldsThePauseUntilItGoes) {
    std::vector<std::string> notices;
    app.pauseChanged.Add(Handler<bool>::Fn(
        this, nullptr, [&](bool p) { notices.push_back(p ? "pause" : "resume"); }));
    app.appStateChanged.Add(Handler<AppState>::Fn(
        this, nullptr, [&](AppState s) { notices.push_back(AppStateName(s)); }));
    struct Step {
        const char* what;
        bool paused, focused;
    };
    const std::vector<std::pair<std::function<void()>, Step>> steps = {
        {[&] { app.SetCovered(true); }, {"covered", true, false}},
        {[&] {
             // Under a cover the two flags part ways: focus is taken over, but SetPaused(false)
             // does not lift the pause.
             app.SetFocus(true);
             app.SetPaused(false);
         },
         {"the window's focus comes back under the cover", true, true}},
        {[&] { app.SetAppState(AppState::Background); }, {"away", true, false}},
        {[&] { app.SetAppState(AppState::Foreground); }, {"back, still covered", true, false}},
        {[&] { app.SetCovered(false); }, {"uncovered", false, true}},
        {[&] {
             // Three calls in one step, so the checks see only the end: the cover is gone and
             // being in the background holds the pause alone.
             app.SetCovered(true);
             app.SetAppState(AppState::Background);
             app.SetCovered(false);
         },
         {"uncovered while away", true, false}},
        {[&] { app.SetAppState(AppState::Foreground); }, {"back", false, true}},
    };
    for (const auto& [act, s] : steps) {
        SCOPED_TRACE(s.what);
        act();
        EXPECT_EQ(app.isPaused(), s.paused);
        // The world's own pause has to follow the application's flag at every step.
        EXPECT_EQ(world.paused(), s.paused);
        EXPECT_EQ(app.isFocused(), s.focused);
    }
    // In the first round the trip to the background happens under the cover, so it adds no pause
    // or resume of its own; the resume comes with the uncovering. In the second round the cover
    // goes while the game is away, so the resume waits for the Foreground.
    EXPECT_EQ(notices, (std::vector<std::string>{"pause", "Background", "Foreground", "resume",
                                                 "pause", "Background", "resume", "Foreground"}));
}

// Two screens over the game (an ad of the service and the game's own full-screen ad): the
// game stays covered until both have gone, whichever goes first; a holder's second cover and
// an uncover by one that holds none change nothing. One pause, one resume.
TEST_F(ApplicationTest, EachCoverHasItsHolderAndTheGameStaysCoveredUntilTheLastGoes) {
    int pauses = 0, resumes = 0;
    app.pauseChanged.Add(
        Handler<bool>::Fn(this, nullptr, [&](bool p) { ++(p ? pauses : resumes); }));
    // Holders are told apart by address, not by value: all three are 0, but separate objects have
    // separate addresses.
    const char ad = 0, native = 0, stranger = 0;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool covered;
    };
    const Step steps[] = {
        {"the ad covers", [&] { app.Cover(&ad); }, true},
        {"the native ad covers too", [&] { app.Cover(&native); }, true},
        {"the ad covers again", [&] { app.Cover(&ad); }, true},
        {"the ad goes", [&] { app.Uncover(&ad); }, true},
        {"the ad goes again", [&] { app.Uncover(&ad); }, true},
        {"a stranger uncovers", [&] { app.Uncover(&stranger); }, true},
        {"the native ad goes", [&] { app.Uncover(&native); }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(app.isCovered(), s.covered);
        // Nothing else pauses the game in this test, so paused and covered must agree after each
        // step.
        EXPECT_EQ(app.isPaused(), s.covered);
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

TEST_F(ApplicationTest, ReachabilityNoticeOnChangeOnly) {
    int notices = 0;
    app.reachabilityChanged.Add(
        Handler<NetworkReachability>::Fn(this, nullptr, [&](NetworkReachability) { ++notices; }));
    EXPECT_TRUE(app.isInternetReachable());
    app.SetInternetReachability(NetworkReachability::NotReachable);
    app.SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(app.isInternetReachable());
    app.SetInternetReachability(NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(app.isInternetReachable());
    // One notice for losing the network and one for the carrier network; setting NotReachable a
    // second time adds none.
    EXPECT_EQ(notices, 2);
}

TEST_F(ApplicationTest, QuitIsAnnouncedOnceAndAFailingListenerIsLogged) {
    ScopedLogCapture log;
    int quits = 0;
    // Counts before it throws, so a second call would show in quits. The exception must be caught
    // inside Quit, or it would end the test here.
    app.quitting.Add(Handler<>::Fn(this, nullptr, [&] {
        ++quits;
        throw std::runtime_error("save failed");
    }));
    app.Quit();
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(log.Contains("save failed"));
}

TEST_F(ApplicationTest, PlatformIsSettableForTests) {
    struct Case {
        PlatformKind kind;
        const char* name;
        bool mobile;
    };
    for (const Case& c :
         {Case{PlatformKind::Android, "Android", true}, Case{PlatformKind::IOS, "iOS", true},
          Case{PlatformKind::Linux, "Linux", false}, Case{PlatformKind::Windows, "Windows", false},
          Case{PlatformKind::MacOS, "macOS", false}}) {
        app.SetPlatform(c.kind);
        // Reads the platform back through the global accessor, which has to agree with the service
        // taken from the world.
        EXPECT_EQ(Application::Get().platform(), c.kind) << c.name;
        EXPECT_EQ(app.isMobilePlatform(), c.mobile) << c.name;
        EXPECT_STREQ(PlatformKindName(c.kind), c.name);
    }
}

TEST(SystemLinkOpenerTest, MissingHandlerIsAnErrorNotACrash) {
    ScopedLogCapture log;
    SystemLinkOpener opener;
    EXPECT_FALSE(opener.Run({"no-such-link-handler-here", "https://example.com"}));
    EXPECT_TRUE(log.Contains("no link handler"));
    // An empty list names no program to start, so it must be turned down before the first element
    // is used.
    EXPECT_FALSE(opener.Run({}));
}

TEST(SystemLinkOpenerTest, StartsAProgramDetached) {
    SystemLinkOpener opener;
    EXPECT_TRUE(opener.Run({"true", "https://example.com"}));
}

TEST(SystemLinkOpenerTest, TheHandlerInheritsNoneOfTheGamesFiles) {
    auto dir = testing_support::MakeTempDir("opener");
    auto fifo = dir / "fds";
    // A named pipe and not a plain file: the handler runs detached, and the end of the pipe's data
    // tells the test that the listing is complete.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A descriptor opened the careless way (no close-on-exec), as a library might.
    int stray = ::open((dir / "stray").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(stray, 0);
    // A fixed number gives the listing a known name to search for, and a descriptor made by dup2
    // is again one without close-on-exec.
    ASSERT_EQ(::dup2(stray, 77), 77);
    SystemLinkOpener opener;
    // With sh -c the first argument after the script becomes $0, so the path need not be written
    // into the script's text.
    ASSERT_TRUE(opener.Run({"/bin/sh", "-c", "ls /proc/self/fd > \"$0\"", fifo.string()}));
    std::ifstream in(fifo);  // blocks until the handler writes, ends when it is done
    std::vector<std::string> fds;
    for (std::string fd; in >> fd;) fds.push_back(fd);
    // An empty listing would also hold no 77, so the count below means something only when there
    // are entries.
    EXPECT_FALSE(fds.empty());
    EXPECT_EQ(std::count(fds.begin(), fds.end(), "77"), 0);
    ::close(77);
    ::close(stray);
    std::filesystem::remove_all(dir);
}

// Listens from construction to destruction; it has to leave the sink list before its memory goes,
// as the trace holds a plain pointer.
struct TraceLog : TraceSink {
    std::vector<nlohmann::json> events;
    TraceLog() { Trace::AddSink(this); }
    ~TraceLog() override { Trace::RemoveSink(this); }
    void OnTrace(const TraceEvent& e) override {
        nlohmann::json j{{"ev", e.ev()}};
        for (const auto& [k, v] : e.fields()) j[k] = v.s;
        events.push_back(j);
    }
};

TEST(HeadlessLinkOpenerTest, RecordsTheLinkAndStartsNothing) {
    TestWorld world;
    Application& app = world.Service<Application>();
    app.SetLinkOpener(std::make_shared<HeadlessLinkOpener>());
    TraceLog trace;
    ScopedLogCapture log;
    EXPECT_TRUE(app.OpenURL("https://example.com/games?id=1&x=2"));
    ASSERT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(trace.events[0]["ev"], "link");
    EXPECT_EQ(trace.events[0]["url"], "https://example.com/games?id=1&x=2");
    EXPECT_TRUE(log.Contains("recorded, not opened"));
    // The policy still applies.
    EXPECT_FALSE(app.OpenURL("file:///etc/passwd"));
    // The refused link must add no second link event; counting by name lets other events pass.
    EXPECT_EQ(std::count_if(trace.events.begin(), trace.events.end(),
                            [](const nlohmann::json& e) { return e["ev"] == "link"; }),
              1);
}

TEST(LinkPolicyTest, PrintableKeepsLogLinesOnOneLine) {
    // The line break and the control character each become one question mark, so four characters
    // stay four. The 300 letters below come back as 203 characters, so long text is cut.
    EXPECT_EQ(LinkPolicy::Printable("a\nb\x01"), "a?b?");
    EXPECT_EQ(LinkPolicy::Printable(std::string(300, 'x')).size(), 203u);
}

}  // namespace
