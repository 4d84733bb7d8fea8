#pragma once

#include <memory>
#include <string>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A loaded scene. handle 0 is "no scene".
struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

// A background scene load. Progress stops at 0.9 until activation is allowed; the
// activation then happens at the end of a later frame and progress becomes 1.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
};

}  // namespace engine
