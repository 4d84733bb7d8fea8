#pragma once
// The parsed scene and prefab files of one world, so a scene loaded again (the waiting room
// after every animal, a prefab placed many times) is not read and parsed again. Entries are
// keyed by the file's path and remember its size and write time: a file changed on disk since
// it was parsed is read again. A file that cannot be read or parsed is never kept, so the next
// load tries again and reports the same error.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class SceneDocumentCache {
  public:
    using Document = std::shared_ptr<const nlohmann::json>;

    // The file's parsed document; shown names the file in a SceneError when it cannot be
    // read or is not JSON.
    Document Get(const std::filesystem::path& file, const std::string& shown);
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        Document doc;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
