#pragma once
// Parses JSON text from files and command lines with a bound on nesting. The parser
// recurses once per level (and so does freeing the result), so text nested deeper than
// kMaxDepth is refused by a flat scan before any parsing, with the JSON path where it
// goes too deep.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Text that cannot be used as JSON. what() is the reason alone; path() is where (a JSON
// pointer, empty for the whole text).
class JsonTextError : public std::runtime_error {
  public:
    JsonTextError(const std::string& reason, std::string path)
        : std::runtime_error(reason), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class JsonText {
  public:
    static constexpr int kMaxDepth = 256;

    // The JSON path of the first value nested deeper than maxDepth, or nullopt.
    static std::optional<std::string> TooDeep(std::string_view text, int maxDepth = kMaxDepth);
    // Parses text; throws JsonTextError when it is too deep or not JSON (out of memory
    // included).
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace engine
