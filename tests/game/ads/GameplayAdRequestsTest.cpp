// The treatment's ad requests: a native ad at every phase advance, an interstitial first
// when the last phase is done; none when no ad manager runs.

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/Trace.h"
#include "game/treatment/BaseGameplayManager.h"

namespace {

using game::treatment::BaseGameplayManager;
using Phase = game::treatment::Enumerators::GamePhases;

class TwoPhases : public BaseGameplayManager {
  public:
    TwoPhases() { _gamePhases = {Phase::TOOTH_BRUSH, Phase::MAKE_TEETH_WHITE}; }
    void Init() override { _isInited = true; }
    void Advance() { SetNextGamePhase(); }

  protected:
    void OnPlayerProgress(TypeOfDisease) override {}
};

struct AdShows : engine::TraceSink {
    AdShows() { engine::Trace::AddSink(this); }
    ~AdShows() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        const engine::TraceValue* op = e.Find("op");
        if (e.ev() == "ad" && op && op->s == "show") types.push_back(e.Find("type")->s);
    }
    std::vector<std::string> types;
};

class GameplayAdRequestsTest : public ads_testing::AdsTest {};

}  // namespace

TEST_F(GameplayAdRequestsTest, PhaseAdvancesAskForNativeAndTheEndForAnInterstitialFirst) {
    Configure(ads_testing::Unit("inter", "Interstitial", "i1") + "," +
              ads_testing::Unit("native", "Native", "n1"));
    StartUp();
    AdShows shows;
    TwoPhases manager;
    manager.Advance();  // to the second phase
    manager.Advance();  // past the last
    EXPECT_EQ(shows.types, (std::vector<std::string>{"Native", "Interstitial", "Native"}));
}

TEST_F(GameplayAdRequestsTest, WithoutARunningAdManagerNothingIsAskedForOrCreated) {
    Scene("HIPPO_SCENE");
    AdShows shows;
    TwoPhases manager;
    manager.Advance();
    manager.Advance();
    EXPECT_TRUE(shows.types.empty());
    EXPECT_EQ(game::ads::AdManager::Running(), nullptr);
}
