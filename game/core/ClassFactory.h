#pragma once
// Makers of classes by name, for classes that a subsystem further up provides: the scene
// states install managers and pages by name ("GippoProgressManager", "GippoGamepage"), and
// each of those classes registers its maker from its own .cpp:
//
//   GAME_REGISTER_MANAGER(GippoProgressManager);   // ClassFactory<IManager>
//   GAME_REGISTER_PAGE(GippoGamepage);             // ClassFactory<IUIElement>
//
// A maker also records the made type's identity, so a page made by name is keyed by its type.
// Registration happens in static initialisers: registering a name twice throws (at start-up).

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "game/core/TypeKey.h"

namespace game::core {

template <class Base>
class ClassFactory {
  public:
    struct Maker {
        TypeKey type;
        std::function<std::unique_ptr<Base>()> make;
        explicit operator bool() const { return static_cast<bool>(make); }
    };

    // Registers T's default constructor under name. Throws std::logic_error when the name is
    // taken.
    template <class T>
    static bool Register(std::string_view name) {
        auto& m = Makers();
        if (m.find(name) != m.end())
            throw std::logic_error("class registered twice: " + std::string(name));
        m.emplace(std::string(name),
                  Maker{TypeKey::Of<T>(), [] { return std::unique_ptr<Base>(new T()); }});
        return true;
    }

    // Puts maker under name (an empty maker removes the name) and returns what was there.
    // Tests substitute classes this way and put the previous maker back afterwards.
    static Maker Exchange(std::string_view name, Maker maker) {
        auto& m = Makers();
        Maker previous;
        if (auto it = m.find(name); it != m.end()) {
            previous = std::move(it->second);
            m.erase(it);
        }
        if (maker) m.emplace(std::string(name), std::move(maker));
        return previous;
    }

    // Null when nothing is registered under name.
    static const Maker* Find(std::string_view name) {
        auto& m = Makers();
        auto it = m.find(name);
        return it == m.end() ? nullptr : &it->second;
    }

    // A new object of the class registered under name; throws engine::MissingObject when
    // there is none.
    static std::unique_ptr<Base> Create(std::string_view name) {
        const Maker* maker = Find(name);
        if (!maker) throw engine::MissingObject("no class registered as " + std::string(name));
        return maker->make();
    }

  private:
    static std::map<std::string, Maker, std::less<>>& Makers() {
        static std::map<std::string, Maker, std::less<>> makers;
        return makers;
    }
};

}  // namespace game::core

#define GAME_REGISTER_MANAGER(Type)                                     \
    [[maybe_unused]] static const bool game_registered_manager_##Type = \
        ::game::core::ClassFactory<::game::core::IManager>::Register<Type>(#Type)

#define GAME_REGISTER_PAGE(Type)                                     \
    [[maybe_unused]] static const bool game_registered_page_##Type = \
        ::game::core::ClassFactory<::game::core::IUIElement>::Register<Type>(#Type)
