/*
 * Records what the application core does to its managers and pages, and swaps recorders in for the
 * classes it makes by name. The recorders write to one shared journal, which the fixture empties
 * before each case. The substitutes and the emptied level lists last as long as the objects that
 * hold them, and the fixture drops the registry and the installed preferences at the end.
 */
#include "CoreTestSupport.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"

namespace core_test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The suffix needs its dot: "Init" would turn "A.Init" into "A.". An entry equal to the suffix is
// skipped, as no name would be left.
std::vector<std::string> JournalOf(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : Journal())
        if (e.size() > suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e.substr(0, e.size() - suffix.size()));
    return out;
}

void RecordingManager::Init() {
    // Written before the throw, so a failed Init still shows in the journal.
    Journal().push_back(name_ + ".Init");
    if (failInit) {
        if (initedBeforeFailure) inited_ = true;
        throw engine::MissingObject(name_ + " init");
    }
    inited_ = true;
}

void RecordingManager::Update() {
    Journal().push_back(name_ + ".Update");
    if (failUpdate) throw engine::MissingObject(name_ + " update");
}

void RecordingPage::Init() {
    Journal().push_back(name_ + ".Init");
    if (failInit) throw engine::MissingObject(name_ + " init");
}

namespace {
game::core::ClassFactory<game::core::IManager>::Maker ManagerMaker(const std::string& name) {
    return {game::core::TypeKey::Of<RecordingManager>(),
            [name] { return std::unique_ptr<game::core::IManager>(new RecordingManager(name)); }};
}

template <int N>
game::core::ClassFactory<game::core::IUIElement>::Maker PageMaker(const std::string& name) {
    // The key comes from TestPage<N>, which keeps the pages apart by type, while the object is a
    // plain RecordingPage that journals under the replaced class's name.
    return {game::core::TypeKey::Of<TestPage<N>>(),
            [name] { return std::unique_ptr<game::core::IUIElement>(new RecordingPage(name)); }};
}
}  // namespace

const std::vector<std::string>& SceneClassSubstitutes::ManagerNames() {
    static const std::vector<std::string> names = {
        "CrocodileProgressManager", "CrocodileGameplayManager", "GippoProgressManager",
        "GippoGameplayManager",     "LionProgressManager",      "LionGameplayManager",
        "GorillaProgressManager",   "GorillaGameplayManager"};
    return names;
}

const std::vector<std::string>& SceneClassSubstitutes::PageNames() {
    // The constructor below picks these by index, so a new name also needs its own push_back with
    // an unused N.
    static const std::vector<std::string> names = {"MainMenuPage",      "ChooseGamePage",
                                                   "CrocodileGamepage", "GippoGamepage",
                                                   "LionGamepage",      "GorillaGamepage"};
    return names;
}

WithoutLevelLists::WithoutLevelLists() {
    // Exchange leaves an empty list in place and returns the old one, kept with its scene for the
    // destructor.
    for (const std::string& scene : game::treatment::RequiredObjects::Scenes())
        previous_.emplace_back(scene, game::treatment::RequiredObjects::Exchange(scene, {}));
}

WithoutLevelLists::~WithoutLevelLists() {
    for (auto& [scene, list] : previous_)
        game::treatment::RequiredObjects::Exchange(scene, std::move(list));
}

SceneClassSubstitutes::SceneClassSubstitutes() {
    using game::core::IManager;
    for (const auto& name : ManagerNames())
        managers_.push_back(std::make_unique<ScopedClass<IManager>>(name, ManagerMaker(name)));
    // Written out one by one because N must be known at compile time.
    const auto& p = PageNames();
    pages_.push_back(
        std::make_unique<ScopedClass<game::core::IUIElement>>(p[0], PageMaker<100>(p[0])));
    pages_.push_back(
        std::make_unique<ScopedClass<game::core::IUIElement>>(p[1], PageMaker<101>(p[1])));
    pages_.push_back(
        std::make_unique<ScopedClass<game::core::IUIElement>>(p[2], PageMaker<102>(p[2])));
    pages_.push_back(
        std::make_unique<ScopedClass<game::core::IUIElement>>(p[3], PageMaker<103>(p[3])));
    pages_.push_back(
        std::make_unique<ScopedClass<game::core::IUIElement>>(p[4], PageMaker<104>(p[4])));
    pages_.push_back(
        std::make_unique<ScopedClass<game::core::IUIElement>>(p[5], PageMaker<105>(p[5])));
}

CoreTest::CoreTest() {
    Journal().clear();
    // The store is a member of the fixture, so the destructor has to uninstall it before it dies.
    engine::PlayerPrefs::Install(&prefs);
    engine::Random::Shared().Seed(7);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
}

CoreTest::~CoreTest() {
    // Members outlive this body, so the registry is torn down while the world and preferences
    // still exist.
    game::core::Game::ResetInstance();
    engine::PlayerPrefs::Install(nullptr);
}

}  // namespace core_test
