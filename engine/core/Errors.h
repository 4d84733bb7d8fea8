#pragma once
// Exceptions the engine and the game throw for failures that behave as on the platform:
// every call the engine makes into game code catches them at that boundary and logs them.

#include <stdexcept>
#include <string>

namespace engine {

// A looked-up scene object or component that the code needs is absent.
class MissingObject : public std::runtime_error {
  public:
    explicit MissingObject(const std::string& what) : std::runtime_error("missing: " + what) {}
};

// A scene or prefab file cannot be built. The message names the file and the JSON path.
class SceneError : public std::runtime_error {
  public:
    SceneError(const std::string& file, const std::string& jsonPath, const std::string& msg)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + msg),
          file_(file),
          path_(jsonPath) {}
    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return path_; }

  private:
    std::string file_, path_;
};

}  // namespace engine
