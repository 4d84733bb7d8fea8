/*
 * Passes changes of name, tag and active flag on to the World, and finds an object's scene and
 * path by climbing its parent transforms.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string n) {
    name_ = std::move(n);
    world_->StructureChanged();
}

void GameObject::SetTag(std::string t) {
    tag_ = std::move(t);
    world_->StructureChanged();
}

void GameObject::SetActive(bool on) {
    world_->SetObjectActive(this, on);
}

int GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // A child reports its root's handle, whatever its own field holds.
    return t->gameObject()->sceneHandle_;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        p = t->gameObject()->name() + "/" + p;
    return p;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and list entry come before the World call because Awake may run inside it and look up
    // sibling components.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    world_->OnComponentAdded(raw);
    return raw;
}

}  // namespace engine
