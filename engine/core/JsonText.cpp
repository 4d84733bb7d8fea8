#include "engine/core/JsonText.h"

#include <new>
#include <vector>

namespace engine {

namespace {

// One open array or object during the scan.
struct Level {
    bool array = false;
    size_t index = 0;  // array: the element being read
    std::string key;   // object: the last key read
    bool wantKey = true;
};

std::string Escaped(std::string_view key) {
    // JSON pointer escapes for the two characters that mean something in a path.
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string PathOf(const std::vector<Level>& levels) {
    std::string path;
    for (const Level& l : levels)
        path += "/" + (l.array ? std::to_string(l.index) : Escaped(l.key));
    return path;
}

}  // namespace

std::optional<std::string> JsonText::TooDeep(std::string_view text, int maxDepth) {
    std::vector<Level> levels;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // A string: skip to its end, keeping it when it is an object's key.
            size_t start = ++i;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            if (i > text.size()) i = text.size();
            if (!levels.empty() && !levels.back().array && levels.back().wantKey) {
                levels.back().key = std::string(text.substr(start, i - start));
                levels.back().wantKey = false;
            }
            continue;
        }
        if (c == '[' || c == '{') {
            if (static_cast<int>(levels.size()) >= maxDepth) return PathOf(levels);
            levels.push_back(Level{c == '[', 0, {}, true});
        } else if (c == ']' || c == '}') {
            if (!levels.empty()) levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            if (levels.back().array)
                ++levels.back().index;
            else
                levels.back().wantKey = true;
        }
    }
    return std::nullopt;
}

nlohmann::json JsonText::Parse(std::string_view text) {
    if (auto where = TooDeep(text))
        throw JsonTextError("nested deeper than " + std::to_string(kMaxDepth) + " levels", *where);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonTextError(std::string("not valid JSON: ") + e.what(), "");
    } catch (const std::bad_alloc&) {
        throw JsonTextError("not enough memory to read it", "");
    }
}

}  // namespace engine
