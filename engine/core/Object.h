#pragma once
// Lifetime tracking for scene objects and components. The engine owns every object; game code
// holds plain pointers for the span of a call and Ref<T> for anything kept longer: a Ref
// reads as null once its object has been destroyed (after the end-of-frame flush).

#include <memory>
#include <string>

#include "engine/core/Errors.h"

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
  public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const std::shared_ptr<LifeToken>& life() const { return life_; }

  private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->life() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    // Dereferencing a dead or empty reference throws MissingObject instead of crashing.
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingObject("reference to a destroyed or absent object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
