#include "game/treatment/BaseGameplayManager.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TreatmentTestSupport.h"

namespace {

using P = game::treatment::Enumerators::GamePhases;
using D = game::treatment::Enumerators::TypeOfDisease;
using treatment_test::TestGameplayManager;

class BaseGameplayManagerTest : public ::testing::Test {
  protected:
    treatment_test::TraceLog trace;
};

TEST_F(BaseGameplayManagerTest, EveryReportIsRecordedWhetherTheLevelCountsItOrNot) {
    // Three reports stay below the goal of 5, so the counting is seen without a phase change. This
    // level counts DIRT towards its goal and puts WHITING with the others.
    TestGameplayManager m({P::TOOTH_BRUSH, P::MAKE_TEETH_WHITE}, 5);
    m.Init();
    m.UpdatePlayerProgress(D::DIRT);
    m.UpdatePlayerProgress(D::WHITING);
    m.UpdatePlayerProgress(D::DIRT);
    auto reports = trace.Of("report");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].Find("type")->s, "DIRT");
    EXPECT_EQ(reports[1].Find("type")->s, "WHITING");
    EXPECT_EQ(m.dirt, 2);
    EXPECT_EQ(m.others, 1);
}

TEST_F(BaseGameplayManagerTest, PhasesAdvanceAtTheGoalAndStayOnTheLastOne) {
    TestGameplayManager m({P::TOOTH_BRUSH, P::MAKE_TEETH_WHITE, P::CLEANING_STONES}, 2);
    EXPECT_EQ(m.GetCurrentGameState(), P::TOOTH_BRUSH);  // before Init
    m.Init();
    for (int i = 0; i < 3; ++i) m.UpdatePlayerProgress(D::DIRT);
    EXPECT_EQ(m.GetCurrentGameState(), P::MAKE_TEETH_WHITE);
    auto phases = trace.Of("phase");
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].Find("index")->i, 1);
    EXPECT_EQ(phases[0].Find("name")->s, "MAKE_TEETH_WHITE");
    EXPECT_EQ(phases[0].Find("last"), nullptr);

    for (int i = 0; i < 4; ++i) m.UpdatePlayerProgress(D::DIRT);  // past the last phase
    EXPECT_EQ(m.GetCurrentGameState(), P::CLEANING_STONES);
    EXPECT_EQ(m.CurrentGamePhaseIndex(), 2);
    phases = trace.Of("phase");
    ASSERT_EQ(phases.size(), 3u);
    EXPECT_EQ(phases[2].Find("index")->i, 2);
    EXPECT_EQ(phases[2].Find("name")->s, "CLEANING_STONES");
    ASSERT_NE(phases[2].Find("last"), nullptr);
    EXPECT_TRUE(phases[2].Find("last")->b);
    m.Next();
    EXPECT_EQ(m.GetCurrentGameState(), P::CLEANING_STONES);
}

// A level's counting of one report against its goal: the report that makes the counter its
// goal, or every report from the goal on.
class CountingManager : public game::treatment::BaseGameplayManager {
  public:
    using BaseGameplayManager::CountReport;
    using BaseGameplayManager::GoalReach;
    using BaseGameplayManager::PageNotice;
    // There is nothing to set up or react to, since the test calls CountReport directly.
    void Init() override {}

  protected:
    void OnPlayerProgress(TypeOfDisease) override {}
};

TEST(BaseGameplayManagerCount, TheGoalIsReachedExactlyOnceOrFromTheGoalOn) {
    struct Case {
        CountingManager::GoalReach reach;
        std::vector<bool> reached;  // after each of five reports, goal 3
    };
    // At goal 3, Exactly is true for the third report alone, whereas AtOrAbove stays true for the
    // fourth and fifth.
    for (const Case& c :
         {Case{CountingManager::GoalReach::Exactly, {false, false, true, false, false}},
          Case{CountingManager::GoalReach::AtOrAbove, {false, false, true, true, true}}}) {
        CountingManager m;
        int counter = 0;
        for (size_t i = 0; i < c.reached.size(); ++i) {
            EXPECT_EQ(m.CountReport(counter, 3, CountingManager::PageNotice::EveryReport, c.reach),
                      c.reached[i])
                << "report " << i + 1;
            // The counter keeps rising past the goal in both modes; held at 3, it would make
            // Exactly true again on the fourth report.
            EXPECT_EQ(counter, static_cast<int>(i) + 1);
        }
    }
}

}  // namespace

// A listener that reads only phases is never handed a report, and the game does not build
// one for it: each report is asked about once (before building) and never emitted, since an
// emitted event would be asked about again on its way to the listeners.
TEST(BaseGameplayManagerReports, NoReportIsBuiltWhenNoListenerReadsThem) {
    struct PhasesOnly : engine::TraceSink {
        PhasesOnly() { engine::Trace::AddSink(this); }
        ~PhasesOnly() override { engine::Trace::RemoveSink(this); }
        void OnTrace(const engine::TraceEvent& e) override { heard.push_back(e.ev()); }
        bool Reads(std::string_view ev) const override {
            ++asked[std::string(ev)];
            return ev == "phase";
        }
        std::vector<std::string> heard;
        mutable std::map<std::string, int> asked;
    } sink;
    TestGameplayManager m({P::TOOTH_BRUSH, P::MAKE_TEETH_WHITE}, 2);
    m.Init();
    for (int i = 0; i < 3; ++i) m.UpdatePlayerProgress(D::DIRT);
    EXPECT_EQ(sink.heard, (std::vector<std::string>{"phase"})) << "the goal's phase, no report";
    EXPECT_EQ(sink.asked["report"], 3) << "asked once per report and never emitted";
    EXPECT_EQ(m.dirt, 1) << "the level counts its reports all the same (from 0 after its goal)";
    EXPECT_EQ(m.GetCurrentGameState(), P::MAKE_TEETH_WHITE);
}
