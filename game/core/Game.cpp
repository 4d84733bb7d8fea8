#include "game/core/Game.h"

#include "engine/core/Trace.h"

#include <stdexcept>

#include "game/core/GameSceneManager.h"
#include "game/core/IPlayerManager.h"
#include "game/core/ISceneManager.h"
#include "game/core/ITimerManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/TimerManager.h"

namespace game::core {

namespace {
Game* g_live = nullptr;  // the registry between its construction and its destruction

std::unique_ptr<Game>& Slot() {
    static std::unique_ptr<Game> game;
    return game;
}
}  // namespace

// Marks a running pass; managers replaced meanwhile are released when the outermost ends.
class Game::PassScope {
  public:
    explicit PassScope(Game& g) : g_(g) { ++g_._passDepth; }
    ~PassScope() {
        if (--g_._passDepth == 0) g_._retired.clear();
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

  private:
    Game& g_;
};

Game& Game::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Game());
    return *slot;
}

Game* Game::Existing() {
    return g_live;
}

void Game::ResetInstance() {
    Slot().reset();
}

void Game::StopTimersOf(const void* owner) {
    if (g_live)
        if (auto* timers = g_live->GetManager<ITimerManager>()) timers->StopTimersOf(owner);
}

Game::~Game() {
    g_live = nullptr;  // what the managers do while they go must not reach the registry
}

Game::Game() {
    g_live = this;
    AddManager<IPlayerManager>(std::make_unique<PlayerManager>());
    AddManager<ISceneManager>(std::make_unique<GameSceneManager>());
    AddManager<ITimerManager>(std::make_unique<TimerManager>());
}

void Game::Add(TypeKey key, std::unique_ptr<IManager> manager) {
    if (Find(key)) throw std::logic_error("a manager interface was added twice");
    _managers.push_back({key, std::move(manager)});
}

void Game::Change(TypeKey key, std::unique_ptr<IManager> manager) {
    PassScope pass(*this);
    try {
        IManager* installed = manager.get();
        bool replaced = false;
        for (auto& e : _managers) {
            if (e.key != key) continue;
            _retired.push_back(std::move(e.manager));
            e.manager = std::move(manager);
            replaced = true;
            break;
        }
        if (!replaced) _managers.push_back({key, std::move(manager)});
        if (installed) installed->Init();
    } catch (const std::exception&) {
        // A failing installation leaves the new manager registered as far as it got.
    }
}

void Game::Init() {
    PassScope pass(*this);
    // Index loop: a manager's Init may replace entries (their places stay).
    for (size_t i = 0; i < _managers.size(); ++i) {
        IManager* m = _managers[i].manager.get();
        if (m && !m->IsInited()) m->Init();
    }
}

void Game::Update() {
    PassScope pass(*this);
    for (size_t i = 0; i < _managers.size(); ++i)
        if (IManager* m = _managers[i].manager.get()) m->Update();
}

void Game::SetState(std::shared_ptr<IAppState> state) {
    _gameState = std::move(state);
    if (_gameState && engine::Trace::enabled())
        engine::Trace::Emit(engine::TraceEvent("state").Str("name", _gameState->Name()));
    // Keep the state alive for its own SetState even if it replaces itself meanwhile.
    if (auto current = _gameState) current->SetState();
}

IManager* Game::Find(TypeKey key) const {
    for (const auto& e : _managers)
        if (e.key == key) return e.manager.get();
    return nullptr;
}

std::vector<IManager*> Game::Managers() const {
    std::vector<IManager*> out;
    out.reserve(_managers.size());
    for (const auto& e : _managers) out.push_back(e.manager.get());
    return out;
}

}  // namespace game::core
