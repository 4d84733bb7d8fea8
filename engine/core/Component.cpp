/*
 * Implements the parts of Component that need its object or world, passing lookups, enabling and
 * routines on through owner_. transform, world and name require an owner; SetEnabled,
 * isActiveAndEnabled and the routine calls also cope without one.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

std::string DescribeEventOwner(const Component* c) {
    return Str(c->gameObject() ? c->gameObject()->path() : std::string("?"), " (", c->typeName(),
               ")");
}

Transform* Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
const std::string& Component::name() const {
    return owner_->name();
}

std::string Component::typeName() const {
    if (registeredName_) return registeredName_;
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : typeid(*this).name();
    // __cxa_demangle returns a malloc'ed buffer that the caller must free; out already holds a
    // copy, and freeing null does nothing.
    std::free(d);
    return out;
}

void Component::SetEnabled(bool on) {
    // An attached component changes through the world; without an owner there is no world to ask,
    // so just the flag is set.
    if (owner_)
        owner_->world().SetComponentEnabled(this, on);
    else
        enabled_ = on;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

RoutineHandle Component::StartRoutine(Routine r) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Error(Str("Routine couldn't be started because the object '",
                       owner_ ? owner_->name() : std::string("?"), "' is inactive"));
        return {};
    }
    return owner_->world().routines().Start(this, std::move(r));
}

void Component::StopRoutine(RoutineHandle& h) {
    if (h && owner_) owner_->world().routines().Stop(h.id);
    h = {};
}

void Component::StopAllRoutines() {
    if (owner_) owner_->world().routines().StopAllOf(this);
}

}  // namespace engine
