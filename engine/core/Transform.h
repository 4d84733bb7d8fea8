#pragma once
// Position, rotation and scale of a scene object, and its place in the tree. Local values
// are relative to the parent; the scene values go through the parent chain. Euler angles are
// degrees; a local z angle is kept as set and read back wrapped into [0, 360).

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // --- tree ---
    Transform* parent() const { return parent_; }
    // Moves this object under p (null: to the root of its scene). With worldPositionStays the
    // scene position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* p, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    // Path of child names ("a/b"), inactive children included; null when absent.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // --- local values ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 e);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }

    // --- scene values ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    void Translate(Vector3 d) { SetLocalPosition(localPosition_ + d); }

    // Bumped by every change of this transform's local values; lets systems that mirror
    // poses (physics) skip untouched objects.
    uint64_t version() const { return version_; }

    // Watching (the physics watches its colliders' transforms). A change of a watched
    // transform's values, or of any parent's, puts the changed transform on its world's list
    // of moved transforms (World::TakeMovedTransforms), once until the list is taken; changes
    // elsewhere cost nothing more. Watches count: each Watch needs its Unwatch.
    void Watch();
    void Unwatch();
    bool watched() const { return watchedSelf_ > 0; }
    // Whether this transform or one below it is watched.
    bool watchedBelow() const { return watchedBelow_ > 0; }

  private:
    friend class GameObject;
    friend class World;
    friend class SceneLoader;
    void Touch();
    // Adds n to the subtree counts of every parent up the chain.
    void AddWatchedToParents(int64_t n);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    uint32_t watchedSelf_ = 0;
    uint32_t watchedBelow_ = 0;  // watches in this subtree, this transform's own included
    bool moved_ = false;         // on the world's list of moved transforms
};

}  // namespace engine
