#pragma once
// The identity of a C++ type, usable with a type that is only declared: the registry keys its
// managers by interface and the UI managers key their pages by page type this way.

#include <cstddef>
#include <functional>

namespace game::core {

class TypeKey {
  public:
    TypeKey() = default;
    template <class T>
    static TypeKey Of() {
        return TypeKey(&Tag<T>::id);
    }
    bool operator==(const TypeKey&) const = default;
    explicit operator bool() const { return id_ != nullptr; }

  private:
    template <class T>
    struct Tag {
        static constexpr char id = 0;
    };
    explicit TypeKey(const void* id) : id_(id) {}
    const void* id_ = nullptr;
};

}  // namespace game::core
