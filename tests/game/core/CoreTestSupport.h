#pragma once
// Fixtures for the application core: a fresh registry, preference store and random seed per
// case, managers and pages that record their calls into one journal, and scoped substitutes
// for classes made by registered name.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/ClassFactory.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IManager.h"
#include "game/core/IUIElement.h"
#include "game/treatment/RequiredObjects.h"

namespace core_test {

// "<name>.<call>" for every recorded call, in order.
std::vector<std::string>& Journal();
// Journal entries that end with suffix, without it ("A.Init" -> "A" for ".Init").
std::vector<std::string> JournalOf(const std::string& suffix);

class RecordingManager : public game::core::IManager {
  public:
    explicit RecordingManager(std::string name) : name_(std::move(name)) {}
    ~RecordingManager() override { Journal().push_back(name_ + ".Destroyed"); }
    bool IsInited() const override { return inited_; }
    void SetIsInited(bool inited) override { inited_ = inited; }
    void Init() override;
    void Update() override;
    void Deactivate() override { Journal().push_back(name_ + ".Deactivate"); }

    const std::string& name() const { return name_; }
    bool failInit = false;
    bool failUpdate = false;
    bool initedBeforeFailure = false;  // a failing Init has already set IsInited

  private:
    std::string name_;
    bool inited_ = false;
};

class RecordingPage : public game::core::IUIElement, public game::core::IButtonHandler {
  public:
    explicit RecordingPage(std::string name) : name_(std::move(name)) {}
    ~RecordingPage() override { Journal().push_back(name_ + ".Destroyed"); }
    void Init() override;
    void Update() override { Journal().push_back(name_ + ".Update"); }
    void Show() override { Journal().push_back(name_ + ".Show"); }
    void Hide() override { Journal().push_back(name_ + ".Hide"); }
    void ExecuteButton(engine::GameObject*, const std::any&) override {}

    const std::string& name() const { return name_; }
    bool failInit = false;

  private:
    std::string name_;
};

// Distinct page types for page keys.
template <int N>
class TestPage : public RecordingPage {
  public:
    TestPage() : RecordingPage("Page" + std::to_string(N)) {}
};

// Puts a maker under a registered name for the life of the object, then restores the
// previous one.
template <class Base>
class ScopedClass {
  public:
    using Maker = typename game::core::ClassFactory<Base>::Maker;
    ScopedClass(std::string name, Maker maker) : name_(std::move(name)) {
        previous_ = game::core::ClassFactory<Base>::Exchange(name_, std::move(maker));
    }
    ~ScopedClass() { game::core::ClassFactory<Base>::Exchange(name_, std::move(previous_)); }
    ScopedClass(const ScopedClass&) = delete;
    ScopedClass& operator=(const ScopedClass&) = delete;

  private:
    std::string name_;
    Maker previous_;
};

// While it lives, no level has a list of scene objects it needs (for stand-in scenes, and
// for recorders that look nothing up); the lists come back afterwards.
class WithoutLevelLists {
  public:
    WithoutLevelLists();
    ~WithoutLevelLists();
    WithoutLevelLists(const WithoutLevelLists&) = delete;
    WithoutLevelLists& operator=(const WithoutLevelLists&) = delete;

  private:
    std::vector<std::pair<std::string, game::treatment::RequiredObjects::List>> previous_;
};

// The scene subsystems' classes that the states and UI managers make by name, each replaced
// by a recorder named like the class.
class SceneClassSubstitutes {
  public:
    SceneClassSubstitutes();
    static const std::vector<std::string>& ManagerNames();
    static const std::vector<std::string>& PageNames();

  private:
    std::vector<std::unique_ptr<ScopedClass<game::core::IManager>>> managers_;
    std::vector<std::unique_ptr<ScopedClass<game::core::IUIElement>>> pages_;
    WithoutLevelLists lists_;
};

// A fresh registry, an in-memory preference store, a seeded random source and a world.
class CoreTest : public ::testing::Test {
  protected:
    CoreTest();
    ~CoreTest() override;

    testing_support::TestWorld world{0.02};
    engine::PrefsStore prefs;
};

}  // namespace core_test
