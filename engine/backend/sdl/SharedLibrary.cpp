#include "engine/backend/sdl/SharedLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::initializer_list<const char*> names,
                                                   std::string* why) {
    // The window's thread opens the font library while the sprite worker opens the vector art
    // one. The loader runs each library's start-up code (glib's among it) under a lock of its
    // own, which the thread sanitizer cannot see; opening one library at a time here says
    // the same in a way it can, and costs nothing.
    static std::mutex opening;
    std::lock_guard<std::mutex> lock(opening);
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
