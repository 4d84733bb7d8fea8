#pragma once
// The process-wide registry of managers: exactly one manager per manager interface, kept in
// the order in which each interface was first added. Replacing the manager of an interface
// keeps that interface's place, so every frame updates the player manager, the scene
// manager, the timer manager, then the per-scene managers in the order they first arrived.
//
// Game owns its managers. A manager replaced while a pass is running (Init, Update or a
// replacement's Init) stays alive until that pass has returned.

#include <memory>
#include <vector>

#include "game/core/IAppState.h"
#include "game/core/IManager.h"
#include "game/core/TypeKey.h"

namespace game::core {

class Game {
  public:
    // The single registry, built on first use with the player, scene and timer managers
    // (none of them initialised).
    static Game& Instance();
    // The registry when one exists, without building one; null while it is being dropped.
    static Game* Existing();
    // Drops the registry so the next Instance() builds a new one. The game never calls it;
    // test fixtures do, to start each case from a fresh process state.
    static void ResetInstance();
    // Stops every timer of owner in the live registry's timer manager (an object that goes
    // away, or whose construction failed part-way); nothing when no registry is live.
    static void StopTimersOf(const void* owner);

    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Init of every manager whose IsInited is false, in registry order. A failure ends the
    // pass and reaches the caller (the managers after it stay uninitialised).
    void Init();
    // Update of every manager in registry order, initialised or not. A failure ends the pass
    // and reaches the caller.
    void Update();
    // Keeps state as the current application state, then installs it.
    void SetState(std::shared_ptr<IAppState> state);
    IAppState* GetState() const { return _gameState.get(); }

    // The manager registered under exactly the interface T, as a T; null when none is.
    template <class T>
    T* GetManager() const {
        return dynamic_cast<T*>(Find(TypeKey::Of<T>()));
    }
    // The manager registered under T without conversion (T may be only declared).
    template <class T>
    IManager* GetManagerEntry() const {
        return Find(TypeKey::Of<T>());
    }
    // Puts manager under T (in T's place when T is present, else at the end) and calls its
    // Init whatever its IsInited. Any failure is swallowed: the manager stays registered with
    // whatever IsInited its Init reached.
    template <class T>
    void ChangeManager(std::unique_ptr<IManager> manager) {
        Change(TypeKey::Of<T>(), std::move(manager));
    }

    // The registered managers in registry order.
    std::vector<IManager*> Managers() const;

  private:
    Game();
    // Construction only: adding a key that is present is an error.
    template <class T>
    void AddManager(std::unique_ptr<IManager> manager) {
        Add(TypeKey::Of<T>(), std::move(manager));
    }
    void Add(TypeKey key, std::unique_ptr<IManager> manager);
    void Change(TypeKey key, std::unique_ptr<IManager> manager);
    IManager* Find(TypeKey key) const;

    class PassScope;
    struct Entry {
        TypeKey key;
        std::unique_ptr<IManager> manager;
    };
    std::vector<Entry> _managers;
    std::shared_ptr<IAppState> _gameState;
    std::vector<std::unique_ptr<IManager>> _retired;  // replaced during a running pass
    int _passDepth = 0;
};

}  // namespace game::core
