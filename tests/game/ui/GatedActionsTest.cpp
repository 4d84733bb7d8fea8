// Everything that leaves the game or spends money waits for the parent gate: nothing happens
// while the question is open or after a wrong answer, and exactly one thing after the right
// one. (The menu's links, the network card's button and the rating's hand-over to the store
// are pinned beside their own pages.)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GateTestSupport.h"
#include "MenuTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/LinkOpener.h"
#include "game/publisher/AdUnitData.h"
#include "game/publisher/PelManager.h"

namespace {

using game::publisher::AdUnitData;
using game::publisher::PelManager;
using ::testing::ElementsAre;

class RecordingOpener : public engine::LinkOpener {
  public:
    bool Run(const std::vector<std::string>& argv) override {
        links.push_back(argv.back());
        return true;
    }
    std::vector<std::string> links;
};

struct LinkCase {
    const char* reason;
    void (*open)();
    std::string (AdUnitData::*link)();
};

class PelLinksTest : public menu_test::MenuTest, public ::testing::WithParamInterface<LinkCase> {
  protected:
    void SetUp() override {
        world.Service<engine::Application>().SetLinkOpener(opener);
        BootMenu();
    }
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_P(PelLinksTest, APublisherLinkOpensOnceAfterTheRightAnswerAndNeverBefore) {
    const LinkCase& c = GetParam();
    ASSERT_NE(PelManager::adUnitData(), nullptr) << "the host made no plug-in manager";
    c.open();
    world.Step(5);
    EXPECT_EQ(gate_test::AskedFor(), c.reason);
    gate_test::AnswerWrong(1);
    world.Step(gate_test::kWrongFrames);
    c.open();
    world.Step(5);
    EXPECT_TRUE(opener->links.empty()) << "opened without the answer";

    gate_test::AnswerRight();
    world.Step(30);
    EXPECT_THAT(opener->links, ElementsAre((PelManager::adUnitData()->*c.link)()));
}

INSTANTIATE_TEST_SUITE_P(
    Links, PelLinksTest,
    ::testing::Values(LinkCase{"rate_app", &PelManager::RateApp, &AdUnitData::RateLink},
                      LinkCase{"site", &PelManager::OpenSite, &AdUnitData::SiteLink},
                      LinkCase{"more_games", &PelManager::MoreGames, &AdUnitData::MoreGamesLink}),
    [](const auto& info) { return std::string(info.param.reason); });

}  // namespace
