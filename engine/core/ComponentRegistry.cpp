/*
 * Holds component factories by type name and shorthand keys by the type they stand for, and builds
 * a component by finding its name and calling its factory. Registration fills the tables, normally
 * from static initialisers.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    ComponentRegistry::Factory factory;
};
struct Tables {
    std::map<std::string, Entry, std::less<>> types;
    std::map<std::string, std::string, std::less<>> keys;
};
Tables& T() {
    // Built on first use, because static initialisers of different source files run in no fixed
    // order and one may register before this file's own statics exist.
    static Tables t;
    return t;
}
}  // namespace

bool ComponentRegistry::Register(const char* name, Factory f) {
    auto& types = T().types;
    if (types.count(name)) {
        Log::Error(Str("Component type registered twice: ", name));
        return false;
    }
    types[name] = Entry{name, std::move(f)};
    return true;
}

bool ComponentRegistry::RegisterKey(const char* key, const char* typeName) {
    T().keys[key] = typeName;
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& types = T().types;
    auto it = types.find(name);
    if (it == types.end()) return nullptr;
    auto c = it->second.factory();
    // The component keeps a pointer into the table's entry. That holds because map nodes do not
    // move and Register refuses to replace an existing name.
    c->registeredName_ = it->second.name.c_str();
    return c;
}

void ComponentRegistry::SetHooks(Component& c, uint8_t hooks) {
    c.hooks_ = hooks;
}

const char* ComponentRegistry::TypeForKey(std::string_view key) {
    auto& keys = T().keys;
    auto it = keys.find(key);
    return it == keys.end() ? nullptr : it->second.c_str();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : T().types) out.push_back(k);
    return out;
}

}  // namespace engine
