/*
 * Queues scene loads and carries them out at the end of a frame, or at once when no frame or scene
 * change is running. A load is built by SceneLoader into the World's staging area and then goes
 * live in Activate, which destroys the old scene, commits the new objects and raises the events.
 * ProcessPending works from the front of loads_; a background load there first parks its objects
 * in held_ and goes live in a later call. A SceneError while building discards the staged objects,
 * is logged, and leaves the current scene running.
 */
#include "engine/core/SceneLoading.h"

#include <optional>

#include "engine/core/Assert.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/World.h"

namespace engine {

// One queued load. With json set, the text is built and name serves only as the scene's name;
// otherwise name picks the scene file.
struct SceneLoading::PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null: a plain single load
    std::optional<std::string> json;     // a scene given as text instead of a file
    std::string file;                    // names the text in errors
    // Non-owning: the objects belong to held_ while the load waits and go back to the world's
    // staging area just before activation.
    std::vector<GameObject*> staged;     // built, waiting for activation
    bool built = false;
};

namespace {
void LogNoSceneFile(std::string_view name) {
    Log::Error(Str("Scene '", name, "' couldn't be loaded: no file assets/scenes/", name, ".json"));
}
}  // namespace

SceneLoading::SceneLoading(World& world) : world_(world) {}

// Defined here because PendingLoad is incomplete in the header, and destroying loads_ needs the
// full type.
SceneLoading::~SceneLoading() = default;

void SceneLoading::Clear() {
    // Held objects never ran any hook; drop them quietly.
    held_.clear();
    loads_.clear();
}

// activating_ covers scene changes made outside a frame: hooks and event listeners running inside
// Activate must not replace the scene again underneath it.
bool SceneLoading::Busy() const {
    return world_.inFrame_ || activating_ > 0;
}

// Read on first use and then kept, so later edits to the list on disk aren't seen by this object,
// and problems in it are logged only once.
const std::vector<std::string>& SceneLoading::buildList() const {
    if (!buildListRead_) {
        buildListRead_ = true;
        buildList_ = SceneLoader::ReadBuildList();
    }
    return buildList_;
}

int SceneLoading::BuildIndexOf(std::string_view name) const {
    const auto& list = buildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    // Not in the build list. Activate stores this -1 in the Scene as well, for instance for a
    // scene built from text under an unlisted name.
    return -1;
}

// True means queued, not loaded: only the file's existence is checked here. Errors inside the file
// show up in ProcessPending, as a log entry.
bool SceneLoading::LoadScene(std::string_view name) {
    if (!SceneLoader::SceneExists(name)) {
        LogNoSceneFile(name);
        return false;
    }
    world_.Service<SpriteReadiness>().Prepare(name);
    loads_.push_back({std::string(name), nullptr, std::nullopt, {}, {}, false});
    return true;
}

// Valid indices run from 0 to size - 1; with 3 listed scenes, 3 and -1 are both refused and
// nothing is queued.
bool SceneLoading::LoadScene(int buildIndex) {
    const auto& list = buildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error(Str("Scene with build index ", buildIndex, " couldn't be loaded"));
        return false;
    }
    return LoadScene(list[buildIndex]);
}

// The returned operation is never null. With no scene file it comes back already done and failed,
// so a caller waiting on isDone doesn't hang.
std::shared_ptr<AsyncOperation> SceneLoading::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneLoader::SceneExists(name)) {
        LogNoSceneFile(name);
        op->failed = true;
        op->isDone = true;
        return op;
    }
    world_.Service<SpriteReadiness>().Prepare(name);
    loads_.push_back({std::string(name), op, std::nullopt, {}, {}, false});
    return op;
}

void SceneLoading::Cancel(const AsyncOperation* op) {
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        // Plain loads have a null op, so a null argument must match nothing; otherwise it would
        // cancel the first plain load in the queue.
        if (!op || it->op.get() != op) continue;
        // Only the front load is ever built and held.
        if (it == loads_.begin() && it->built) held_.clear();
        // The caller shares the operation and may still be polling it, so it has to end as done
        // and failed before the entry goes.
        it->op->failed = true;
        it->op->isDone = true;
        loads_.erase(it);
        return;
    }
}

bool SceneLoading::LoadSceneNow(std::string_view name) {
    if (Busy()) {
        Assert::Fail(Str("LoadSceneNow(\"", name,
                         "\") while a frame or a scene change runs; it waits for the frame's end"));
        // Here the result only says that the load was queued; the new scene isn't live when this
        // returns.
        return LoadScene(name);
    }
    std::vector<GameObject*> roots;
    if (!Build(name, roots)) return false;
    Activate(name, roots);
    return true;
}

bool SceneLoading::LoadSceneFromJson(std::string_view sceneName, std::string_view json,
                                     std::string_view file) {
    if (Busy()) {
        Assert::Fail(Str("LoadSceneFromJson(\"", sceneName,
                         "\") while a frame or a scene change runs; it waits for the frame's end"));
        // The text and names are copied because the caller's views may be gone by the time the
        // frame ends. The JSON isn't parsed yet, so true doesn't mean that it is valid.
        loads_.push_back(
            {std::string(sceneName), nullptr, std::string(json), std::string(file), {}, false});
        return true;
    }
    std::vector<GameObject*> roots;
    if (!BuildFromText(json, file, roots)) return false;
    Activate(sceneName, roots);
    return true;
}

// Leaves the built objects in the staging area for the caller to commit or hold. Parsed files stay
// in documents_, so repeated loads can reuse them.
bool SceneLoading::Build(std::string_view name, std::vector<GameObject*>& roots) {
    try {
        SceneLoader loader(world_, &documents_);
        roots = loader.BuildScene(name);
        return true;
    } catch (const SceneError& e) {
        // The error can strike halfway through a scene; objects staged before it must not slip
        // into the next commit.
        world_.DiscardStaged();
        Log::Error(e.what());
        return false;
    }
}

bool SceneLoading::BuildFromText(std::string_view json, std::string_view file,
                                 std::vector<GameObject*>& roots) {
    try {
        SceneLoader loader(world_, &documents_);
        roots = loader.BuildSceneFromText(json, file);
        return true;
    } catch (const SceneError& e) {
        world_.DiscardStaged();
        Log::Error(e.what());
        return false;
    }
}

void SceneLoading::Activate(std::string_view name, const std::vector<GameObject*>& roots) {
    // Counts up for the length of this call and down again on any exit, exceptions included, so
    // Busy() can't stay stuck at true.
    struct Activating {
        int& depth;
        explicit Activating(int& d) : depth(d) { ++depth; }
        ~Activating() { --depth; }
    } activating(activating_);
    // A copy, since activeScene_ is overwritten below while listeners of activeSceneChanged still
    // need the old scene.
    Scene old = world_.activeScene_;
    // The old scene's objects go first (kept-alive objects stay).
    world_.DestroyNow(world_.Roots(old.handle));
    // The new scene must be in place before the commit, which files the objects under its handle.
    // Listeners are told last, when the objects are already in the world.
    world_.activeScene_ = Scene{world_.nextSceneHandle_++, std::string(name), BuildIndexOf(name)};
    world_.CommitStaged(roots, world_.activeScene_.handle, nullptr);
    world_.Service<SpriteReadiness>().SceneChanged();
    world_.activeSceneChanged.Raise(old, world_.activeScene_);
    world_.sceneLoaded.Raise(world_.activeScene_, LoadSceneMode::Single);
}

GameObject* SceneLoading::CommitOne(GameObject* root, Transform* parent) {
    world_.CommitStaged({root}, world_.activeScene_.handle, parent);
    return root;
}

// Needs no Busy() check, unlike a scene change: it only adds objects to the active scene and
// destroys none. Returns null when the prefab can't be built.
GameObject* SceneLoading::Instantiate(std::string_view prefab, Transform* parent) {
    GameObject* root = nullptr;
    try {
        SceneLoader loader(world_, &documents_);
        root = loader.BuildPrefab(prefab);
    } catch (const SceneError& e) {
        world_.DiscardStaged();
        Log::Error(e.what());
        return nullptr;
    }
    return CommitOne(root, parent);
}

GameObject* SceneLoading::InstantiateFromText(std::string_view text, std::string_view file,
                                              Transform* parent) {
    GameObject* root = nullptr;
    try {
        SceneLoader loader(world_, &documents_);
        root = loader.BuildObjectFromText(text, file);
    } catch (const SceneError& e) {
        world_.DiscardStaged();
        Log::Error(e.what());
        return nullptr;
    }
    return CommitOne(root, parent);
}

void SceneLoading::ProcessPending() {
    // One load completes per frame; later ones wait for it.
    while (!loads_.empty()) {
        PendingLoad& l = loads_.front();
        if (!l.op) {
            // Taken out of the queue before anything runs: code called during activation may queue
            // another load, which can reallocate loads_ and leave l dangling.
            PendingLoad plain = std::move(l);
            loads_.erase(loads_.begin());
            std::vector<GameObject*> roots;
            bool ok = plain.json ? BuildFromText(*plain.json, plain.file, roots)
                                 : Build(plain.name, roots);
            if (ok) {
                Activate(plain.name, roots);
                return;
            }
            continue;  // a bad file: the current scene goes on
        }
        // First visit: build only. Activation comes in a later call at the earliest, even if it is
        // already allowed.
        if (!l.built) {
            l.built = true;
            if (!Build(l.name, l.staged)) {
                l.op->failed = true;
                l.op->isDone = true;
                loads_.erase(loads_.begin());
                continue;
            }
            // Staged objects stay out of the world until activation.
            l.op->progress = 0.9f;
            // Emptying the staging area keeps these objects apart from prefabs and scenes built
            // meanwhile, whose commit or discard would otherwise take them along. held_ is empty
            // before this, as only the front load is ever held.
            held_.swap(world_.staged_);
            return;
        }
        // A held load blocks the queue: loads behind it wait until it is activated or cancelled.
        if (!l.op->allowSceneActivation) return;
        world_.staged_.swap(held_);
        // As with a plain load, everything still needed is moved or copied out before the entry is
        // erased, since Activate can change loads_.
        auto op = l.op;
        std::string name = l.name;
        std::vector<GameObject*> roots = std::move(l.staged);
        loads_.erase(loads_.begin());
        Activate(name, roots);
        // Set after Activate, so whoever sees isDone finds the new scene live.
        op->progress = 1.0f;
        op->isDone = true;
        return;
    }
}

}  // namespace engine
