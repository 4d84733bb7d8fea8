/*
 * Drives BaseUIManager and its scene subclasses with recording pages and reads the order of calls
 * from a shared journal. Init collects the pages through AddPages, initialises them all and only
 * then shows the first; later calls switch pages or raise popups over the current one. The scene
 * subclasses run with substitutes registered under their page names, so one parameterised test
 * covers them. Where only later calls matter, a test clears the journal after Init.
 */
#include "game/core/BaseUIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "game/core/ChooseLevelUIManager.h"
#include "game/core/CrocodileUIManager.h"
#include "game/core/GameButton.h"
#include "game/core/GippoUIManager.h"
#include "game/core/GorillaUIManager.h"
#include "game/core/LionUIManager.h"
#include "game/core/MainMenuUIManager.h"

namespace {

using core_test::Journal;
using core_test::RecordingPage;
using core_test::TestPage;
using game::core::BaseUIManager;
using ::testing::ElementsAre;

// A scene with two pages, the second one failing its Init on request.
class TwoPageUIManager : public BaseUIManager {
  public:
    // Both flags are read while Init collects the pages, so they must be set before it.
    bool failSecond = false;
    bool addTwice = false;

  protected:
    void AddPages() override {
        AddPage<TestPage<1>>();
        AddPage<TestPage<2>>();
        if (addTwice) AddPage<TestPage<1>>();
        // The last page added is the second one. Its flag is set here because the page object does
        // not exist before Init.
        static_cast<RecordingPage*>(Pages().back())->failInit = failSecond;
    }
};

class BaseUIManagerTest : public core_test::CoreTest {};

TEST_F(BaseUIManagerTest, InitInitialisesEveryPageThenShowsTheFirst) {
    TwoPageUIManager ui;
    EXPECT_EQ(ui.GetCurrentPage(), nullptr);
    ui.Init();
    EXPECT_THAT(Journal(), ElementsAre("Page1.Init", "Page2.Init", "Page1.Show"));
    EXPECT_EQ(ui.GetCurrentPage(), ui.Pages()[0]);
    EXPECT_TRUE(ui.IsInited());
    Journal().clear();
    // Only the current page is updated; the second one stays silent.
    ui.Update();
    EXPECT_THAT(Journal(), ElementsAre("Page1.Update"));
    ui.Deactivate();
    EXPECT_FALSE(ui.IsInited());
}

TEST_F(BaseUIManagerTest, ASecondInitRebuildsThePagesWithNewObjects) {
    TwoPageUIManager ui;
    ui.Init();
    auto first = ui.Pages();
    Journal().clear();
    ui.Init();
    // The old pages are destroyed before the new ones are initialised, so two sets never run side
    // by side.
    EXPECT_THAT(Journal(), ElementsAre("Page1.Destroyed", "Page2.Destroyed", "Page1.Init",
                                       "Page2.Init", "Page1.Show"));
    ASSERT_EQ(ui.Pages().size(), 2u);
    EXPECT_EQ(ui.GetCurrentPage(), ui.Pages()[0]);
}

TEST_F(BaseUIManagerTest, AFailingPageInitEndsInitWithoutACurrentPage) {
    TwoPageUIManager ui;
    ui.failSecond = true;
    // The first page was initialised before the second threw, but it is not shown: showing waits
    // until every page has succeeded.
    EXPECT_THROW(ui.Init(), engine::MissingObject);
    EXPECT_THAT(Journal(), ElementsAre("Page1.Init", "Page2.Init"));
    EXPECT_EQ(ui.GetCurrentPage(), nullptr);
    EXPECT_FALSE(ui.IsInited());
    Journal().clear();
    ui.Update();  // no current page: nothing happens
    EXPECT_TRUE(Journal().empty());
}

TEST_F(BaseUIManagerTest, RegisteringAPageTypeTwiceIsAnError) {
    TwoPageUIManager ui;
    ui.addTwice = true;
    EXPECT_THROW(ui.Init(), std::logic_error);
}

TEST_F(BaseUIManagerTest, PopupsShowAndHideWithoutChangingTheCurrentPage) {
    TwoPageUIManager ui;
    ui.Init();
    Journal().clear();
    // Pages are addressed by their type, and the second one is raised while the first stays
    // current and is not hidden.
    ui.ShowPopup<TestPage<2>>();
    ui.HidePopup<TestPage<2>>();
    EXPECT_THAT(Journal(), ElementsAre("Page2.Show", "Page2.Hide"));
    EXPECT_EQ(ui.GetCurrentPage(), ui.Pages()[0]);
    // No page of this type was added, so the lookup throws instead of doing nothing.
    EXPECT_THROW(ui.ShowPopup<TestPage<3>>(), engine::MissingObject);
}

TEST_F(BaseUIManagerTest, ShowPageHidesTheCurrentPageAndShowsTheNamedOne) {
    TwoPageUIManager ui;
    ui.Init();
    Journal().clear();
    ui.ShowPage<TestPage<2>>();
    // The old page is hidden before the new one is shown.
    EXPECT_THAT(Journal(), ElementsAre("Page1.Hide", "Page2.Show"));
    EXPECT_EQ(ui.GetCurrentPage(), ui.Pages()[1]);
}

// Holds a factory instead of a manager: test parameters must be copyable, and each manager has to
// be built after the substitutes are in place.
struct SceneUICase {
    const char* page;
    std::function<std::unique_ptr<BaseUIManager>()> make;
};

class SceneUIManagers : public BaseUIManagerTest,
                        public ::testing::WithParamInterface<SceneUICase> {};

TEST_P(SceneUIManagers, RegisterTheirScenesPageWhichIsInitialisedAndShownOnce) {
    // Must exist before Init looks up the page class. Being declared before ui, it is also
    // destroyed after it.
    core_test::SceneClassSubstitutes substitutes;
    auto ui = GetParam().make();
    ui->Init();
    const std::string page = GetParam().page;
    EXPECT_THAT(Journal(), ElementsAre(page + ".Init", page + ".Show"));
    ASSERT_EQ(ui->Pages().size(), 1u);
    // The cast succeeds only if the substitute was created under the page's name.
    auto* current = dynamic_cast<RecordingPage*>(ui->GetCurrentPage());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name(), page);
}

// Names the return type in full, so makers for different subclasses fit the same std::function.
template <class T>
std::function<std::unique_ptr<BaseUIManager>()> Make() {
    return [] { return std::unique_ptr<BaseUIManager>(new T()); };
}

// The first row runs BaseUIManager itself, which registers MainMenuPage when AddPages is not
// overridden. The index is added to the test names because they must be unique and that page
// occurs twice: MainMenuPage0 and MainMenuPage1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneUIManagers,
    ::testing::Values(SceneUICase{"MainMenuPage", Make<BaseUIManager>()},
                      SceneUICase{"MainMenuPage", Make<game::core::MainMenuUIManager>()},
                      SceneUICase{"ChooseGamePage", Make<game::core::ChooseLevelUIManager>()},
                      SceneUICase{"CrocodileGamepage", Make<game::core::CrocodileUIManager>()},
                      SceneUICase{"GippoGamepage", Make<game::core::GippoUIManager>()},
                      SceneUICase{"LionGamepage", Make<game::core::LionUIManager>()},
                      SceneUICase{"GorillaGamepage", Make<game::core::GorillaUIManager>()}),
    [](const auto& info) { return std::string(info.param.page) + std::to_string(info.index); });

TEST_F(BaseUIManagerTest, APageClassThatIsNotRegisteredFailsInit) {
    // Puts an empty maker under the page's name for the length of the test, so the page cannot be
    // created.
    core_test::ScopedClass<game::core::IUIElement> none("GippoGamepage", {});
    game::core::GippoUIManager ui;
    EXPECT_THROW(ui.Init(), engine::MissingObject);
    EXPECT_EQ(ui.GetCurrentPage(), nullptr);
}

TEST_F(BaseUIManagerTest, GameButtonDispatchRunsTheFirstButtonOfTheClickedObject) {
    auto* back = world.CreateObject("but_Back");
    auto* play = world.CreateObject("but_Play");
    auto* other = world.CreateObject("Other");
    std::vector<std::string> clicks;
    // Two entries share the back object, which shows that dispatch stops at the first match.
    std::vector<game::core::GameButton> buttons = {
        {play, [&](const std::any&) { clicks.push_back("play"); }},
        {back,
         [&](const std::any& d) { clicks.push_back("back" + std::any_cast<std::string>(d)); }},
        {back, [&](const std::any&) { clicks.push_back("second back"); }},
    };
    // The data reaches the handler unchanged. It has to be a std::string, since any_cast throws on
    // any other type, a plain literal included.
    EXPECT_TRUE(game::core::GameButton::Dispatch(buttons, back, std::string("!")));
    EXPECT_TRUE(game::core::GameButton::Dispatch(buttons, play, {}));
    EXPECT_FALSE(game::core::GameButton::Dispatch(buttons, other, {}));
    EXPECT_FALSE(game::core::GameButton::Dispatch(buttons, nullptr, {}));
    EXPECT_THAT(clicks, ElementsAre("back!", "play"));
    EXPECT_EQ(buttons[1].GetObject(), back);

    // A destroyed button object matches nothing any more.
    world.Destroy(back);
    world.Step();
    EXPECT_EQ(buttons[1].GetObject(), nullptr);
    // The destroyed button's object now reads as null as well, so a null click must not be taken
    // as a match for it.
    EXPECT_FALSE(game::core::GameButton::Dispatch(buttons, nullptr, {}));
}

}  // namespace
