#pragma once
// The world's scene changes: the build list, loads waiting for the end of the frame,
// background loads whose objects are held until activation, scenes built from JSON text,
// and prefab instances. SceneLoader builds the objects; this class decides when they go
// live and replaces the old scene. A load request tells the world's SpriteReadiness which
// scene comes (a window rasterises its pictures ahead), the activation that it went live.
//
// Replacing the scene at once (LoadSceneNow, LoadSceneFromJson) is only safe between
// frames: inside a frame it would free objects whose code is still running. There it is
// an engine check failure (see Assert) and, with checks off, the load waits for the end of
// the frame like LoadScene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneDocumentCache.h"
#include "engine/core/fwd.h"

namespace engine {

class SceneLoading {
  public:
    explicit SceneLoading(World& world);
    ~SceneLoading();
    SceneLoading(const SceneLoading&) = delete;
    SceneLoading& operator=(const SceneLoading&) = delete;

    const std::vector<std::string>& buildList() const;
    int BuildIndexOf(std::string_view name) const;

    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    void Cancel(const AsyncOperation* op);
    bool LoadSceneNow(std::string_view name);
    bool LoadSceneFromJson(std::string_view sceneName, std::string_view json,
                           std::string_view file);

    GameObject* Instantiate(std::string_view prefab, Transform* parent);
    GameObject* InstantiateFromText(std::string_view text, std::string_view file,
                                    Transform* parent);

    // At the end of a frame: carries out at most one waiting load.
    void ProcessPending();
    // Drops held background objects (the world is going away).
    void Clear();

  private:
    struct PendingLoad;

    // True when replacing the scene now would pull objects from under running code.
    bool Busy() const;
    bool Build(std::string_view name, std::vector<GameObject*>& roots);
    bool BuildFromText(std::string_view json, std::string_view file,
                       std::vector<GameObject*>& roots);
    void Activate(std::string_view name, const std::vector<GameObject*>& roots);
    GameObject* CommitOne(GameObject* root, Transform* parent);

    World& world_;
    SceneDocumentCache documents_;  // parsed scene and prefab files, kept across loads
    std::vector<PendingLoad> loads_;
    std::vector<std::unique_ptr<GameObject>> held_;  // a background load's objects
    mutable std::vector<std::string> buildList_;
    mutable bool buildListRead_ = false;
    int activating_ = 0;
};

}  // namespace engine
