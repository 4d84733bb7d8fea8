// The parent gate on its own: answering it, its numbers, what it covers, and where its
// on/off setting may come from.
#include "game/ui/ParentGate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GateTestSupport.h"
#include "MenuTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/services/ServicesFixture.h"
#include "game/ui/ParentGateLock.h"

namespace {

using game::ads::GameConfig;
using game::ui::ParentGate;
using game::ui::ParentGateLock;
using ::testing::ElementsAre;

// Turns the gate's trace events into short lines such as "shown test" or "failed test by wrong".
// It is a sink exactly as long as it lives; without the removal in the destructor the trace would
// keep a pointer to a dead object.
class GateTrace : public engine::TraceSink {
  public:
    GateTrace() { engine::Trace::AddSink(this); }
    ~GateTrace() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        // Events of other kinds arrive here too. They must be dropped first, because "op" and
        // "for" are read below without a null check; only "by" may be absent, as it is when a
        // question is shown.
        if (e.ev() != "gate") return;
        std::string line = e.Find("op")->s + " " + e.Find("for")->s;
        if (const auto* by = e.Find("by")) line += " by " + by->s;
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class ParentGateTest : public menu_test::MenuTest {
  protected:
    void SetUp() override { BootMenu(); }
    // The result tells whether the gate took the question, not whether it was answered. The answer
    // shows in `passed`, which goes up each time the action runs.
    bool Ask(const std::string& reason) {
        return ParentGate::Ask(reason, [this] { ++passed; });
    }
    // Gives an empty string when no question is up, so a comparison fails with a message instead
    // of a crash.
    std::string Question() const {
        engine::GameObject* q = world.Find("ParentGate/Panel/Card/Question");
        return q ? q->GetComponent<engine::Text>()->text() : "";
    }
    int passed = 0;
    GateTrace trace;
};

// One way to end a question, how often the action must have run by then, and the trace line that
// must follow "shown test".
struct AnswerCase {
    const char* name;
    std::function<void()> answer;
    int passed;
    const char* traced;
};

TEST_F(ParentGateTest, TheRightThreeKeysPassOnceAndAWrongKeyOrCloseEndItWithNothingDone) {
    // The third wrong answer in a row rests the gate, so it comes last.
    const AnswerCase cases[] = {
        {"right", [] { gate_test::AnswerRight(); }, 1, "passed test"},
        {"wrong first", [] { gate_test::AnswerWrong(0); }, 0, "failed test by wrong"},
        {"wrong second", [] { gate_test::AnswerWrong(1); }, 0, "failed test by wrong"},
        {"close", [] { gate_test::CloseGate(); }, 0, "failed test by close"},
        {"wrong third", [] { gate_test::AnswerWrong(2); }, 0, "failed test by wrong"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        passed = 0;
        trace.lines.clear();
        ASSERT_TRUE(Ask("test"));
        ParentGate* gate = gate_test::OpenGate();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(Question(), ParentGate::Words(gate->digits()));
        world.Step();
        EXPECT_EQ(passed, 0) << "passed before the answer";

        c.answer();
        // Long enough for a wrong answer's display to end; the other cases need no wait but are
        // held to the same checks.
        world.Step(gate_test::kWrongFrames);
        EXPECT_EQ(passed, c.passed);
        EXPECT_EQ(gate_test::OpenGate(), nullptr);
        EXPECT_EQ(world.Find("ParentGate/Panel"), nullptr) << "the panel stayed up";
        EXPECT_THAT(trace.lines, ElementsAre("shown test", c.traced));
        // A closed gate takes no more keys.
        EXPECT_FALSE(gate_test::PressKey(gate->digits()[0]));
        EXPECT_EQ(passed, c.passed);
    }
}

TEST_F(ParentGateTest, TheQuestionIsThreeNumbersInWordsNewEachTimeAndTheSameForTheSameSeed) {
    EXPECT_EQ(ParentGate::Words({7, 2, 5}), "seven, two, five");
    EXPECT_EQ(ParentGate::Words({0, 9, 0}), "zero, nine, zero");

    // Copies the digits before closing. Closing does not count as a wrong answer, so asking this
    // way several times cannot rest the gate.
    auto askAndClose = [&] {
        EXPECT_TRUE(Ask("test"));
        std::array<int, ParentGate::DIGITS> digits = ParentGate::instance()->digits();
        gate_test::CloseGate();
        return digits;
    };
    engine::Random::Shared().Seed(7);
    const auto first = askAndClose();
    const auto second = askAndClose();
    EXPECT_NE(first, second) << "the same numbers came again";
    for (int d : first) EXPECT_TRUE(d >= 0 && d <= 9);
    // The same seed restarts the shared generator, so the next question must repeat the first one.
    // Another draw from that generator between seeding and asking would shift the digits and break
    // this.
    engine::Random::Shared().Seed(7);
    EXPECT_EQ(askAndClose(), first) << "not from the seeded source";
}

TEST_F(ParentGateTest, WhileItShowsNothingBehindItTakesAPress) {
    ASSERT_TRUE(Ask("test"));
    world.Step();
    // The exit button lies beside the gate's card, under its dark backing only.
    const engine::Vector2 exit =
        world.Find("Game/Background/UI/ExitButton")->transform()->position().xy();
    auto& app = world.Service<engine::Application>();
    TapAt(exit);
    world.Step(10);
    EXPECT_FALSE(app.quitRequested()) << "the exit button took the press";
    ASSERT_NE(gate_test::OpenGate(), nullptr);

    gate_test::CloseGate();
    world.Step();
    // The same point now quits, which also proves that the earlier tap was aimed at the button and
    // was stopped by the gate.
    TapAt(exit);
    EXPECT_TRUE(app.quitRequested()) << "the closed gate still covers";
}

TEST_F(ParentGateTest, ItIsDrawnInFrontOfTheNetworkCardAndEverythingElse) {
    world.Service<engine::Application>().SetInternetReachability(
        engine::NetworkReachability::NotReachable);
    world.Step(60);
    ASSERT_NE(world.Find("NetworkPopup/Popup"), nullptr) << "the card is not up";
    ASSERT_TRUE(Ask("test"));
    world.Step();
    // The list runs from back to front, so after the first item of the gate every later one must
    // be the gate's too. Card, gate, gate passes; gate, card fails.
    const auto list = world.Service<engine::CanvasSystem>().DrawList();
    ASSERT_FALSE(list.empty());
    bool gateSeen = false;
    for (const auto& item : list) {
        bool isGate = item.canvas->gameObject()->name() == "ParentGate";
        if (gateSeen) {
            EXPECT_TRUE(isGate) << item.graphic->gameObject()->path() << " over the gate";
        }
        gateSeen = gateSeen || isGate;
    }
    // Without this, a list with no gate in it would pass the loop.
    EXPECT_TRUE(gateSeen);
}

TEST_F(ParentGateTest, OneQuestionAtATimeAndASceneChangeEndsItUnanswered) {
    ASSERT_TRUE(Ask("first"));
    int second = 0;
    // The refused question must neither replace the open one nor keep its action for later;
    // `second` is still 0 at the end.
    EXPECT_FALSE(ParentGate::Ask("second", [&] { ++second; }));
    EXPECT_EQ(gate_test::AskedFor(), "first");

    ASSERT_TRUE(world.LoadSceneNow("_1_CHOOSE_LEVEL"));
    world.Step();
    EXPECT_EQ(gate_test::OpenGate(), nullptr);
    EXPECT_THAT(trace.lines, ElementsAre("shown first", "failed first by scene"));

    // The same gate serves the new scene.
    ParentGate* gate = ParentGate::instance();
    ASSERT_TRUE(Ask("again"));
    EXPECT_EQ(ParentGate::instance(), gate);
    gate_test::AnswerRight();
    // One run, from "again" alone: the action of the question the scene change ended is dropped.
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ParentGateTest, AWrongKeyShakesTheCardAndReddensTheDotsForHalfASecondThenCloses) {
    ASSERT_TRUE(Ask("test"));
    world.Step();
    auto* card = world.Find("ParentGate/Panel/Card")->GetComponent<engine::RectTransform>();
    const engine::Vector2 home = card->anchoredPosition();
    ParentGate* gate = ParentGate::instance();
    // Kept as a copy so that the right keys can still be pressed once the question is over.
    const auto digits = gate->digits();
    gate_test::AnswerWrong(1);
    EXPECT_THAT(trace.lines, ElementsAre("shown test", "failed test by wrong"));
    EXPECT_EQ(gate_test::OpenGate(), nullptr) << "the question is over at the key";
    // OpenGate already gives null here, yet the panel is still up, and that alone is enough to
    // refuse a question.
    EXPECT_FALSE(Ask("again")) << "a new question while the wrong one shows";

    float moved = 0;
    int frames = 0;
    // Counts the frames until the panel goes. The limit of 60 ends the loop if it never does; half
    // a second is 25 frames of 0.02 s.
    for (; world.Find("ParentGate/Panel") && frames < 60; ++frames) {
        for (const char* dot : {"Dot1", "Dot2", "Dot3"})
            EXPECT_EQ(world.Find(std::string("ParentGate/Panel/Card/Progress/") + dot)
                          ->GetComponent<engine::Image>()
                          ->sprite(),
                      ParentGate::DOT_WRONG);
        // The largest distance is kept, because the card swings and is back home at the end, where
        // a single reading would show nothing.
        moved = std::max(moved, std::abs(card->anchoredPosition().x - home.x));
        // The keys take nothing while it shows: the right answer now opens nothing.
        for (int d : digits) gate_test::PressKey(d);
        world.Step();
    }
    EXPECT_NEAR(frames * world.dt(), ParentGate::WRONG_SECONDS, 0.05) << frames << " frames";
    EXPECT_GT(moved, 10.0f) << "the card did not shake";
    EXPECT_EQ(card->anchoredPosition().x, home.x) << "the card came back";
    EXPECT_EQ(passed, 0);
    // Still only "shown" and "failed": neither the refused question nor the keys pressed during
    // the shake leave a trace.
    EXPECT_EQ(trace.lines.size(), 2u);

    // The next question starts clean.
    ASSERT_TRUE(Ask("again"));
    EXPECT_EQ(
        world.Find("ParentGate/Panel/Card/Progress/Dot1")->GetComponent<engine::Image>()->sprite(),
        ParentGate::DOT_OFF);
}

// A run of answers given one after another, and whether the gate must refuse the question that
// follows them.
struct RestCase {
    const char* name;
    std::vector<char> answers;  // r: right, w: wrong, c: closed unanswered
    bool rests;
};

TEST_F(ParentGateTest, ThreeWrongAnswersInARowRestTheGateForAMinuteOfWallClock) {
    const RestCase cases[] = {
        {"three wrong", {'w', 'w', 'w'}, true},
        {"a right one between", {'w', 'w', 'r', 'w', 'w'}, false},
        {"closing does not count or clear", {'w', 'c', 'w', 'c', 'w'}, true},
        {"two wrong", {'w', 'w'}, false},
    };
    auto& clock = world.Service<engine::Clock>();
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        double restFrom = 0;  // the wall clock at the last answer
        for (char a : c.answers) {
            ASSERT_TRUE(Ask("test"));
            // Read before each answer, so after the loop it holds the time of the last one, from
            // which the minute is counted. Time spent showing the wrong answer is part of the
            // rest.
            restFrom = world.Service<engine::Clock>().wallSeconds();
            if (a == 'r') gate_test::AnswerRight();
            if (a == 'w') gate_test::AnswerWrong();
            if (a == 'c') gate_test::CloseGate();
            world.Step(gate_test::kWrongFrames);
        }
        trace.lines.clear();
        const int before = passed;
        // When the gate does not rest, this leaves a question open, and the branch below has to
        // answer it before the next case can ask.
        EXPECT_EQ(Ask("corner"), !c.rests);
        EXPECT_EQ(ParentGateLock::IsLocked(), c.rests);
        EXPECT_EQ(world.Find("Canvas/LockButton/Clock") != nullptr, c.rests) << "the lock's clock";
        EXPECT_EQ(world.Find("Game/Background/UI/SiteButton/Clock") != nullptr, c.rests);
        if (!c.rests) {
            EXPECT_THAT(trace.lines, ElementsAre("shown corner"));
            gate_test::AnswerRight();  // clears the count for the next case
            EXPECT_EQ(passed, before + 1);
            continue;
        }
        EXPECT_THAT(trace.lines, ElementsAre("locked corner"));
        // Tapped as a child would while it rests: nothing is asked, nothing runs.
        Tap("Game/Background/UI/SiteButton");
        EXPECT_EQ(gate_test::OpenGate(), nullptr);
        // What is left of the minute after the frames stepped since the last answer. If 0.6 s have
        // gone, this is 59.4: the clock moves 59.35 and the gate still refuses, then 0.06 more
        // makes 60.01 and it opens.
        const double left = 60 - (world.Service<engine::Clock>().wallSeconds() - restFrom);
        clock.MoveWall(left - 0.05);
        EXPECT_FALSE(Ask("corner")) << "opened before the minute was over";
        clock.MoveWall(0.06);
        // The clocks on the buttons need a frame to go once the rest is over.
        world.Step();
        EXPECT_EQ(world.Find("Canvas/LockButton/Clock"), nullptr) << "the clock stayed";
        ASSERT_TRUE(Ask("corner")) << "still resting after the minute";
        gate_test::AnswerWrong();  // the count started again: one wrong answer does not rest it
        world.Step(gate_test::kWrongFrames);
        EXPECT_TRUE(Ask("corner"));
        gate_test::AnswerRight();
        // Only the right answer just given ran its action; the questions refused during the rest
        // left nothing behind.
        EXPECT_EQ(passed, before + 1);
    }
}

TEST_F(ParentGateTest, ARestIsStoredAndAClockSetBackDoesNotLengthenIt) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Ask("test"));
        gate_test::AnswerWrong();
        world.Step(gate_test::kWrongFrames);
    }
    EXPECT_GT(prefs.GetInt(ParentGateLock::UNTIL_KEY, 0), 0) << "the rest is not stored";
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.GetInt(ParentGateLock::WRONG_KEY, -1), 0) << "the count starts again";
    auto& clock = world.Service<engine::Clock>();
    clock.MoveWall(-3600);  // set back an hour
    world.Step();
    EXPECT_TRUE(ParentGateLock::IsLocked());
    // Measured against the stored end alone, an hour back would leave about 3660 s. The rest is
    // held to its full length of 60 s instead, so moving on by 60.01 s ends it.
    EXPECT_EQ(ParentGateLock::SecondsLeft(), 60);
    clock.MoveWall(60.01);
    world.Step();
    EXPECT_FALSE(ParentGateLock::IsLocked()) << "an hour back made the rest an hour longer";
    EXPECT_FALSE(prefs.HasKey(ParentGateLock::UNTIL_KEY)) << "an ended rest is forgotten";
    EXPECT_FALSE(prefs.HasKey(ParentGateLock::UNTIL_MS_KEY));
}

// --- where the on/off setting comes from ------------------------------------------------------

struct LocalCase {
    const char* name;
    const char* file;  // null: no file
    bool gate;
    bool errorLogged;
};

TEST(ParentGateSetting, OnlyTheLocalSettingsFileSwitchesTheGateAndABadFileLeavesItOn) {
    // Reads the game's own settings file, before the cases below put temporary assets in its
    // place.
    EXPECT_TRUE(GameConfig::LocalSettings::FromJson(
                    *engine::Assets::ReadText(engine::Assets::ConfigPath("game_settings.json")),
                    "game_settings.json")
                    .ParentGate)
        << "the game ships with the gate off";
    // A bad file is rejected whole: the one with an unknown field also says false for the gate,
    // and the gate stays on all the same.
    const LocalCase cases[] = {
        {"no file", nullptr, true, false},
        {"off", R"({"ParentGate": false})", false, false},
        {"on", R"({"ParentGate": true})", true, false},
        {"mistyped", R"({"ParentGate": "no"})", true, true},
        {"unknown field", R"({"ParentGate": false, "Gate": 0})", true, true},
        {"not an object", R"([false])", true, true},
    };
    for (const LocalCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempAssets assets;
        if (c.file) assets.Write("config/game_settings.json", c.file);
        // Starts from the opposite of the expected value, so the check passes only if loading
        // really sets it, even when there is no file.
        GameConfig::ParentGate = !c.gate;
        engine::ScopedLogCapture log;
        GameConfig::LoadLocalSettings();
        EXPECT_EQ(GameConfig::ParentGate, c.gate);
        // A missing file is normal and must log nothing about it; a file that cannot be used has
        // to be named in the log.
        EXPECT_EQ(log.Contains("game_settings.json"), c.errorLogged);
    }
    // The settings are static and outlive the test, so later tests in the same process would see
    // the last case's value.
    GameConfig::RestoreDefaults();
}

TEST(ParentGateSetting, WithTheGateOffTheActionRunsAtOnce) {
    testing_support::TestWorld world;
    GameConfig::ParentGate = false;
    int passed = 0;
    // True here means the action was accepted and has already run; no frame is stepped before the
    // count is checked.
    EXPECT_TRUE(ParentGate::Ask("site", [&] { ++passed; }));
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(ParentGate::instance(), nullptr) << "no gate is made when it is off";
    GameConfig::RestoreDefaults();
}

class ParentGateRemoteTest : public services_testing::ServicesTest {};

TEST_F(ParentGateRemoteTest, ARemoteValueCannotSwitchTheGateOff) {
    // Written before Init, which starts the fetch. The two seconds stepped below leave ample room
    // for the 0.2 s it takes.
    assets.Write("config/remote_config.json",
                 R"({"fetchSeconds": 0.2, "values": {"ParentGate": false, "MaxRetryLoadAd": 7}})");
    Scene("_1_CHOOSE_LEVEL");
    game::services::FirebaseManager* m = game::services::FirebaseManager::Instance();
    m->Init();
    Seconds(2);
    ASSERT_TRUE(m->isRemoteConfigFetched);
    // Both values come in the same set. Seeing 7 here proves the set was applied, so a gate that
    // is still on was kept on and not merely checked too early.
    ASSERT_EQ(GameConfig::MaxRetryLoadAd, 7) << "the remote values did not arrive";
    EXPECT_TRUE(GameConfig::ParentGate);
}

}  // namespace
