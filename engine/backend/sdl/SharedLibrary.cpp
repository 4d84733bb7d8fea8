#include "engine/backend/sdl/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::initializer_list<const char*> names,
                                                   std::string* why) {
    std::string reasons;
    for (const char* name : names) {
        // Local binding: the game calls only what it looked up, and a second library of the
        // same symbols cannot capture them.
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))
            return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name));
        const char* error = dlerror();
        reasons += reasons.empty() ? "" : "; ";
        reasons += error ? error : name;
    }
    if (why) {
        std::string tried;
        for (const char* name : names) tried += (tried.empty() ? "" : " or ") + std::string(name);
        *why = tried + " cannot be loaded (" + reasons + ")";
    }
    return nullptr;
}

SharedLibrary::~SharedLibrary() {
    // Libraries such as glib keep threads and type registrations for the life of the
    // process: unloading them is not safe, so the handle is left open.
}

void* SharedLibrary::Find(const char* symbol, std::string* why) const {
    dlerror();
    void* p = dlsym(handle_, symbol);
    if (!p && why) *why = name_ + " has no " + symbol;
    return p;
}

}  // namespace engine
