#include "ToolTestSupport.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerInput.h"
#include "game/core/Game.h"
#include "game/core/GameSceneManager.h"

namespace tools_test {

using engine::PointerAction;
using engine::PointerSpace;
using game::core::Game;

namespace {

// Appended to the fixture's own objects by Load. Every source has playOnAwake off, so none of them
// starts playing by itself when the scene loads.
const char* kCameraAndAudio = R"([
  {"name":"Main Camera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":5}]},
  {"name":"Audio","components":[{"type":"C_Audio"}],"children":[
    {"name":"au_music","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_sound","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_sound2","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_sound3","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_soundLoop","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_soundLoopVolume","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_soundPeriod","components":[{"type":"AudioSource","playOnAwake":false}]}]}])";

}  // namespace

void SoundLog::OnTrace(const engine::TraceEvent& e) {
    if (e.ev() != "sound") return;
    // A sound event without a slot leaves no entry, so it is missing from every count.
    if (const engine::TraceValue* slot = e.Find("slot")) slots.push_back(static_cast<int>(slot->i));
}

int SoundLog::Count(int slot) const {
    return static_cast<int>(std::count(slots.begin(), slots.end(), slot));
}

int FakeGameplay::Count(Disease type) const {
    return static_cast<int>(std::count(reports.begin(), reports.end(), type));
}

void FakePage::SetPupilsTarget(engine::GameObject* obj) {
    // The name is copied instead of keeping the pointer, so the record stays readable after the
    // object is destroyed.
    pupils.push_back(obj ? obj->name() : std::string());
}

void FakePage::ExecuteButton(engine::GameObject* button, const std::any&) {
    // A null button still adds an entry, an empty one, so the list's size counts every call. The
    // second argument is not recorded.
    buttons.push_back(button ? button->name() : std::string());
}

void RegistryDriver::Update() {
    Game::Instance().Update();
}

ToolTest::ToolTest() {
    engine::PlayerPrefs::Install(&prefs);
    // A fixed seed gives each test the same random sequence from its start.
    engine::Random::Shared().Seed(11);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    auto ui = std::make_unique<FakeUI>();
    // Both raw pointers are taken before the owners are moved away. Moving a unique_ptr leaves the
    // object where it is, so they stay valid while the registry keeps these managers.
    page = &ui->page;
    auto play = std::make_unique<FakeGameplay>();
    gameplay = play.get();
    Game::Instance().ChangeManager<game::core::IUIManager>(std::move(ui));
    Game::Instance().ChangeManager<game::treatment::IGameplayManager>(std::move(play));
}

ToolTest::~ToolTest() {
    // This body runs before the members are destroyed, so the registry goes while the world and
    // the preferences still exist. The preferences are then uninstalled before their store dies.
    Game::ResetInstance();
    engine::PlayerPrefs::Install(nullptr);
}

void ToolTest::Load(const std::string& file, Scene scene) {
    const auto path =
        std::filesystem::path(DENTIST_SOURCE_DIR) / "tests/fixtures/tools" / (file + ".json");
    auto text = engine::Assets::ReadText(path);
    // A failed assertion returns from Load only. The calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(text) << path;
    // Malformed JSON throws here instead of failing an assertion.
    nlohmann::json doc = nlohmann::json::parse(*text);
    for (auto& extra : nlohmann::json::parse(kCameraAndAudio)) doc["objects"].push_back(extra);
    const std::string name(game::treatment::Enumerators::SceneName(scene));
    ASSERT_TRUE(world.LoadSceneFromJson(name, doc.dump(), file + ".json"));
    // Set before the first step, so code that runs as the components start already sees this scene
    // as the current one.
    game::core::GameSceneManager::me_currentGameScene = scene;
    world.CreateObject("RegistryDriver")->AddComponent<RegistryDriver>();
    world.Step();
}

engine::GameObject* ToolTest::Find(std::string_view path) const {
    // Inactive objects too: the first segment by name, the rest below it.
    const size_t slash = path.find('/');
    // "Table/Spray/Nozzle" looks up "Table" here and "Spray/Nozzle" below it. If several objects
    // share the first name, only the first one found is searched.
    auto tops = world.FindAll(path.substr(0, slash));
    if (tops.empty()) return nullptr;
    if (slash == std::string_view::npos) return tops.front();
    engine::Transform* t = tops.front()->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

void ToolTest::Press(engine::Vector2 p) {
    world.Service<engine::PointerInput>().script().Push(
        PointerAction::Press(p, PointerSpace::Scene));
}

void ToolTest::Move(engine::Vector2 p) {
    world.Service<engine::PointerInput>().script().Push(
        PointerAction::Move(p, PointerSpace::Scene));
}

void ToolTest::Release(engine::Vector2 p) {
    world.Service<engine::PointerInput>().script().Push(
        PointerAction::Release(p, PointerSpace::Scene));
}

void ToolTest::DragThrough(engine::Vector2 from, const std::vector<engine::Vector2>& points) {
    auto& script = world.Service<engine::PointerInput>().script();
    // Frames are absolute, counted from the next one. At frame 10 with two points, the press falls
    // on 11, the moves on 12 and 13 and the release on 14. With no points, the release comes on 12
    // at the starting position.
    const int64_t start = static_cast<int64_t>(world.time().frameCount) + 1;
    script.Push(PointerAction::Press(from, PointerSpace::Scene).AtFrame(start));
    int64_t frame = start;
    for (const auto& p : points)
        script.Push(PointerAction::Move(p, PointerSpace::Scene).AtFrame(++frame));
    script.Push(PointerAction::Release(points.empty() ? from : points.back(), PointerSpace::Scene)
                    .AtFrame(++frame));
}

void ToolTest::RunPointer(int limit) {
    auto& script = world.Service<engine::PointerInput>().script();
    for (int i = 0; i < limit && !script.empty(); ++i) world.Step();
    // Runs even when the script was empty or the limit was reached, so a call takes between one
    // and limit + 1 frames.
    world.Step();
}

void ToolTest::PlaceAt(engine::GameObject* obj, engine::Vector2 p) {
    engine::Vector3 at = obj->transform()->position();
    // Depth is kept, and only x and y change.
    obj->transform()->SetPosition(engine::Vector3{p.x, p.y, at.z});
}

}  // namespace tools_test
