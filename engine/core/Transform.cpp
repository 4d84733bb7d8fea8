/*
 * Computes scene poses on demand by walking the parent chain, so nothing is cached and a parent's
 * move needs no update below it. Setters end in Touch, which stamps a version and reports the
 * transform to its world if something in its subtree is watched. Tree links are changed by
 * World::Reparent, with SetParent correcting the local values afterwards.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Shared by all transforms, so two changes never get the same version.
static uint64_t g_poseEpoch = 0;

Transform::~Transform() {
    if (moved_) owner_->world().ForgetMoved(this);
}

void Transform::Touch() {
    version_ = ++g_poseEpoch;
    // The moved_ flag keeps a transform on the list once, however often it changes before the list
    // is taken.
    if (watchedBelow_ && !moved_) {
        moved_ = true;
        owner_->world().TransformMoved(this);
    }
}

// Starts at the parent: the caller adjusts this transform's own count.
void Transform::AddWatchedToParents(int64_t n) {
    if (n == 0) return;
    for (Transform* p = parent_; p; p = p->parent_)
        p->watchedBelow_ = static_cast<uint32_t>(int64_t(p->watchedBelow_) + n);
}

void Transform::Watch() {
    ++watchedSelf_;
    ++watchedBelow_;
    AddWatchedToParents(1);
}

void Transform::Unwatch() {
    if (watchedSelf_ == 0) return;
    --watchedSelf_;
    --watchedBelow_;
    AddWatchedToParents(-1);
}

Vector3 Transform::localEulerAngles() const {
    return {Mathf::WrapAngle(localEuler_.x), Mathf::WrapAngle(localEuler_.y),
            Mathf::WrapAngle(localEuler_.z)};
}

// Keeps the angles as given, so -90 is stored as -90 and reads back as 270.
void Transform::SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    localRotation_ = Quaternion::Euler(e);
    Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    localEuler_ = q.eulerAngles();
    Touch();
}

// Scale, then rotate, then move: with scale 2, no rotation and position x 10, a local x of 3 gives
// 16.
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(v) : v;
}

// An axis scaled to zero cannot be undone; it maps to 0 instead of infinity.
static float SafeInverse(float s) {
    return s == 0 ? 0 : 1.0f / s;
}

// Undoes the outermost parent first, then this transform's steps in reverse: x 16 gives (16 - 10)
// / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = localRotation_.Inverse() * (local - localPosition_);
    return {v.x * SafeInverse(localScale_.x), v.y * SafeInverse(localScale_.y),
            v.z * SafeInverse(localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    return parent_ ? Vector3::Scale(parent_->lossyScale(), s) : s;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    owner_->world().StructureChanged();
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    c.push_back(this);
}

// An empty path returns this transform. At each level the first child with the name is taken,
// without backtracking to a later namesake.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->owner_->name() == seg) {
                next = c;
                break;
            }
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Counts a transform as its own child, which also stops SetParent from parenting it to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && p->IsChildOf(this)) return;  // would make a cycle
    // Read before Reparent, while the old parent chain still applies.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    owner_->world().Reparent(owner_, p);
    if (worldPositionStays) {
        localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
        Quaternion lr = p ? p->rotation().Inverse() * wr : wr;
        localRotation_ = lr;
        localEuler_ = lr.eulerAngles();
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        localScale_ = {ws.x * SafeInverse(ps.x), ws.y * SafeInverse(ps.y),
                       ws.z * SafeInverse(ps.z)};
    }
    Touch();
}

}  // namespace engine
