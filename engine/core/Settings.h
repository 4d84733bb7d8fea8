#pragma once
// Read access to one JSON object of a scene or prefab file, for components' Read(). Every
// read records the key, so the loader can report fields nobody read (typos) as errors.
// A field of the wrong type throws SceneError naming the file and the JSON path.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class Settings {
  public:
    Settings(const nlohmann::json& j, std::string file, std::string path);

    bool Has(std::string_view key) const;
    bool IsObject() const;
    bool IsString() const;
    std::string AsString() const;  // this value itself, when it is a string

    // Each Get leaves out untouched when the key is absent and returns whether it was there.
    bool Get(std::string_view key, bool& out) const;
    bool Get(std::string_view key, int& out) const;
    bool Get(std::string_view key, float& out) const;
    bool Get(std::string_view key, double& out) const;
    bool Get(std::string_view key, std::string& out) const;
    // A file named inside the assets ("tools/toothbrush", "Audio/Music/1_chooseLevel"): a
    // string that is not absolute and does not climb out of its folder ("" names none);
    // anything else fails naming the file and the JSON path.
    bool GetAssetName(std::string_view key, std::string& out) const;
    // Whether name stays inside the folder it is looked up in: relative, no "." or ".."
    // part, no backslash or control character.
    static bool IsAssetName(std::string_view name);
    bool Get(std::string_view key, Vector2& out) const;
    bool Get(std::string_view key, Vector3& out) const;  // 2 or 3 numbers
    bool Get(std::string_view key, Color& out) const;    // 3 or 4 numbers
    bool Get(std::string_view key, std::vector<std::string>& out) const;
    bool Get(std::string_view key, std::vector<int>& out) const;
    bool Get(std::string_view key, std::vector<float>& out) const;
    bool Get(std::string_view key, std::vector<Vector3>& out) const;

    template <class T>
    T Value(std::string_view key, T def) const {
        Get(key, def);
        return def;
    }

    // A nested object or array element; errors keep pointing into the file.
    Settings Child(std::string_view key) const;
    std::vector<Settings> Array(std::string_view key) const;  // empty when absent
    const nlohmann::json& raw() const { return *j_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    // Throws SceneError at this object's path (or at key under it).
    [[noreturn]] void Fail(const std::string& message, std::string_view key = {}) const;
    // Keys of this object that no Get/Has/Child touched.
    std::vector<std::string> UnreadKeys() const;
    void MarkRead(std::string_view key) const;

  private:
    const nlohmann::json* Field(std::string_view key) const;
    std::string KeyPath(std::string_view key) const;

    const nlohmann::json* j_;
    std::string file_, path_;
    std::shared_ptr<std::set<std::string, std::less<>>> read_;
};

}  // namespace engine
