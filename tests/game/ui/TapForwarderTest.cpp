// ButtonHandlerComponent and ButtonClickDownHandlerComponent: taps on colliders reach the
// current page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Game.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IManager.h"
#include "game/core/IUIElement.h"
#include "game/core/IUIManager.h"
#include "game/ui/ButtonClickDownHandlerComponent.h"
#include "game/ui/ButtonHandlerComponent.h"

namespace {

using engine::PointerAction;
using engine::PointerSpace;

// Page that accepts button calls and records the names in order of arrival. It also expects each
// call to carry no data.
class ButtonPage : public game::core::IUIElement, public game::core::IButtonHandler {
  public:
    void Init() override {}
    void Update() override {}
    void Show() override {}
    void Hide() override {}
    void ExecuteButton(engine::GameObject* button, const std::any& data) override {
        pressed.push_back(button->name());
        EXPECT_FALSE(data.has_value());
    }
    std::vector<std::string> pressed;
};

// Has no IButtonHandler base, so a forwarder looking for a handler on this page ends up with null.
class PlainPage : public game::core::IUIElement {
  public:
    void Init() override {}
    void Update() override {}
    void Show() override {}
    void Hide() override {}
};

// Owns its single page, so replacing the manager destroys the page too. Showing pages or popups by
// key does nothing; the current page stays the one given at construction.
class OnePageUIManager : public game::core::IManager, public game::core::IUIManager {
  public:
    explicit OnePageUIManager(std::unique_ptr<game::core::IUIElement> page)
        : page_(std::move(page)) {}
    bool IsInited() const override { return true; }
    void SetIsInited(bool) override {}
    void Init() override {}
    void Update() override {}
    void Deactivate() override {}
    game::core::IUIElement* GetCurrentPage() const override { return page_.get(); }
    void ShowPageByKey(game::core::TypeKey) override {}
    void ShowPopupByKey(game::core::TypeKey) override {}
    void HidePopupByKey(game::core::TypeKey) override {}

  private:
    std::unique_ptr<game::core::IUIElement> page_;
};

struct TapForwarderTest : ::testing::Test {
    testing_support::TestWorld world;
    // Bound to a service of world, so world must stay declared above it.
    engine::PointerInput& pointer = world.Service<engine::PointerInput>();
    // Not owned, and set only by InstallButtonPage. It dangles once the manager holding the page
    // is replaced.
    ButtonPage* page = nullptr;

    void SetUp() override {
        auto* cam = world.CreateObject("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
    }
    // Game is a singleton that outlives the test, so it is reset to keep this test's manager and
    // page from reaching the next one.
    void TearDown() override { game::core::Game::ResetInstance(); }
    void InstallPage(std::unique_ptr<game::core::IUIElement> p) {
        game::core::Game::Instance().ChangeManager<game::core::IUIManager>(
            std::make_unique<OnePageUIManager>(std::move(p)));
    }
    void InstallButtonPage() {
        auto p = std::make_unique<ButtonPage>();
        // The raw pointer is taken before the move, as p is null afterwards.
        page = p.get();
        InstallPage(std::move(p));
    }
    // Places a 1 by 1 box at x with forwarder C on the same object. Buttons at 0 and 3 do not
    // overlap, and a point at 4 is clear of one at 0.
    template <class C>
    engine::GameObject* Button(const char* name, float x) {
        auto* go = world.CreateObject(name);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<engine::Collider2D>()->SetBox({1, 1});
        go->AddComponent<C>();
        return go;
    }
    // Pushes one action and steps one frame, so a press and its release fall in different frames
    // and the page can be inspected between them.
    void Act(PointerAction a) {
        pointer.script().Push(a);
        world.Step();
    }
};

TEST_F(TapForwarderTest, ReleaseForwarderCallsThePageWhenTheTapEndsOnItsCollider) {
    InstallButtonPage();
    Button<game::ui::ButtonHandlerComponent>("Back", 0);
    world.Step();  // Start takes the page
    Act(PointerAction::Press({0, 0}, PointerSpace::Scene));
    EXPECT_TRUE(page->pressed.empty());
    Act(PointerAction::Release({0, 0}, PointerSpace::Scene));
    EXPECT_EQ(page->pressed, std::vector<std::string>{"Back"});

    Act(PointerAction::Press({0, 0}, PointerSpace::Scene));  // pressed here, let go elsewhere
    Act(PointerAction::Move({4, 0}, PointerSpace::Scene));
    Act(PointerAction::Release({4, 0}, PointerSpace::Scene));
    // The count stays at the 1 from the first tap: a release at x = 4 is off the collider and
    // calls nobody.
    EXPECT_EQ(page->pressed.size(), 1u);
}

// The name arrives with the press, and the release adds no second entry.
TEST_F(TapForwarderTest, PressForwarderCallsThePageAtThePress) {
    InstallButtonPage();
    Button<game::ui::ButtonClickDownHandlerComponent>("XRay", 0);
    world.Step();
    Act(PointerAction::Press({0, 0}, PointerSpace::Scene));
    EXPECT_EQ(page->pressed, std::vector<std::string>{"XRay"});
    Act(PointerAction::Release({0, 0}, PointerSpace::Scene));
    EXPECT_EQ(page->pressed.size(), 1u);
}

TEST_F(TapForwarderTest, APageThatHandlesNoButtonsLeavesThemWithoutATarget) {
    InstallPage(std::make_unique<PlainPage>());
    auto* up = Button<game::ui::ButtonHandlerComponent>("Up", 0)
                   ->GetComponent<game::ui::ButtonHandlerComponent>();
    auto* down = Button<game::ui::ButtonClickDownHandlerComponent>("Down", 3)
                     ->GetComponent<game::ui::ButtonClickDownHandlerComponent>();
    // The forwarders look up their handler in this frame, so the page has to be installed before
    // it.
    world.Step();
    EXPECT_EQ(up->buttonHandler(), nullptr);
    EXPECT_EQ(down->buttonHandler(), nullptr);
    pointer.script().Tap({0, 0}, PointerSpace::Scene);
    world.Step();  // nothing to call, nothing fails
}

// A forwarder keeps the target it found at Start and does not look again, so the new page gets
// nothing. With the old page destroyed, page must not be read here; only newPage is.
TEST_F(TapForwarderTest, TapsAfterThePagesManagerWasReplacedReachNobody) {
    InstallButtonPage();
    Button<game::ui::ButtonHandlerComponent>("Back", 0);
    world.Step();
    auto replacement = std::make_unique<ButtonPage>();
    ButtonPage* newPage = replacement.get();
    InstallPage(std::move(replacement));  // the old page is gone with its manager
    pointer.script().Tap({0, 0}, PointerSpace::Scene);
    world.Step();
    EXPECT_TRUE(newPage->pressed.empty());
}

}  // namespace
