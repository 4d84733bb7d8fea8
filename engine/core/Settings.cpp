/*
 * Reads typed values out of one JSON node and turns each problem into a SceneError carrying the
 * file and the JSON path. The getters go through Field, which notes the key as read, then check
 * type and range before handing the value over; an absent field returns false and leaves the
 * caller's default alone. Child and Array wrap nested nodes with a longer path and a read set of
 * their own. UnreadKeys is meaningful once the reading of a node is over.
 */
#include "engine/core/Settings.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/NumberRange.h"

namespace engine {

using nlohmann::json;

namespace {
// Numbers are checked where they enter: finite, and in range for what the field holds.
void CheckNumber(const Settings& s, std::string_view key, std::string_view rangeKey, double v) {
    // Returns only when the number is accepted, since Fail throws. The key places the error while
    // rangeKey picks the limits; they differ for list elements, whose path already names them.
    if (auto why = NumberRange::ForKey(rangeKey).Refuse(v)) s.Fail(*why, key);
}
}  // namespace

// Keeps a pointer to the JSON node, not a copy, so the document must outlive this object. The read
// set sits behind a pointer, which lets const getters add to it.
Settings::Settings(const json& j, std::string file, std::string path)
    : j_(&j),
      file_(std::move(file)),
      path_(std::move(path)),
      read_(std::make_shared<std::set<std::string, std::less<>>>()) {}

std::string Settings::KeyPath(std::string_view key) const {
    // An empty key means the node itself, as when AsString fails.
    if (key.empty()) return path_;
    // JSON pointer escaping of the key.
    std::string k;
    // Escaping character by character keeps the "~" of an inserted "~1" from being escaped again:
    // key "a/b~c" under "/objects/0" becomes "/objects/0/a~1b~0c".
    for (char c : key) {
        if (c == '~')
            k += "~0";
        else if (c == '/')
            k += "~1";
        else
            k += c;
    }
    return path_ + "/" + k;
}

void Settings::Fail(const std::string& message, std::string_view key) const {
    throw SceneError(file_, KeyPath(key), message);
}

void Settings::MarkRead(std::string_view key) const {
    read_->insert(std::string(key));
}

const json* Settings::Field(std::string_view key) const {
    // Noted even when the field is absent, so merely asking through Has also counts as reading it.
    MarkRead(key);
    if (!j_->is_object()) return nullptr;
    auto it = j_->find(key);
    // A field explicitly set to null is still found, so the typed getters refuse it instead of
    // treating it as absent.
    return it == j_->end() ? nullptr : &*it;
}

bool Settings::Has(std::string_view key) const {
    return Field(key) != nullptr;
}
bool Settings::IsObject() const {
    return j_->is_object();
}
bool Settings::IsString() const {
    return j_->is_string();
}
std::string Settings::AsString() const {
    if (!j_->is_string()) Fail("expected a string");
    return j_->get<std::string>();
}

bool Settings::Get(std::string_view key, bool& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_boolean()) Fail("expected true or false", key);
    out = f->get<bool>();
    return true;
}

bool Settings::Get(std::string_view key, int& out) const {
    const json* f = Field(key);
    if (!f) return false;
    // A number written as 3.0 is stored as floating point and is refused here.
    if (!f->is_number_integer()) Fail("expected an integer", key);
    // The parser stores non-negative integers as unsigned. They are compared unsigned because a
    // value above the int64 maximum would turn negative in a signed read and slip under the upper
    // limit.
    if (f->is_number_unsigned() ? f->get<uint64_t>() > INT32_MAX
                                : f->get<int64_t>() < INT32_MIN || f->get<int64_t>() > INT32_MAX)
        Fail("expected an integer that fits in 32 bits", key);
    CheckNumber(*this, key, key, f->get<double>());
    out = f->get<int>();
    return true;
}

bool Settings::Get(std::string_view key, float& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_number()) Fail("expected a number", key);
    // Checked as a double before narrowing: 1e39 is refused here, where a float could not hold it.
    CheckNumber(*this, key, key, f->get<double>());
    out = f->get<float>();
    return true;
}

bool Settings::Get(std::string_view key, double& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_number()) Fail("expected a number", key);
    // The range check also caps doubles at the float maximum, so 1e300 is refused although a
    // double could hold it.
    CheckNumber(*this, key, key, f->get<double>());
    out = f->get<double>();
    return true;
}

bool Settings::Get(std::string_view key, std::string& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_string()) Fail("expected a string", key);
    out = f->get<std::string>();
    return true;
}

bool Settings::IsAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 names, would
    // otherwise be negative and count as control characters.
    for (char c : name)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    size_t start = 0;
    // The <= gives a name ending in "/" one last, empty part. For "a/", the parts are "a" and then
    // "" with end equal to the size, which is accepted; in "a//b" the empty part ends earlier and
    // is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // An empty part only at the very end ("Audio/Sounds/0_Common/" names a folder).
        if ((part.empty() && end != name.size()) || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool Settings::GetAssetName(std::string_view key, std::string& out) const {
    std::string name;
    if (!Get(key, name)) return false;
    // An empty name is let through, and out changes only once the name has passed.
    if (!name.empty() && !IsAssetName(name))
        Fail("\"" + name + "\" is not a file inside the assets folder", key);
    out = std::move(name);
    return true;
}

// Checks the length and every element before returning, so callers may index the first minN values
// without a test of their own. The limits come from rangeKey and apply to each number separately.
static std::vector<float> Numbers(const Settings& s, const json& f, std::string_view key,
                                  size_t minN, size_t maxN, std::string_view rangeKey) {
    if (!f.is_array() || f.size() < minN || f.size() > maxN)
        s.Fail("expected an array of " + std::to_string(minN) +
                   (minN == maxN ? "" : " to " + std::to_string(maxN)) + " numbers",
               key);
    std::vector<float> v;
    for (auto& e : f) {
        if (!e.is_number()) s.Fail("expected numbers", key);
        CheckNumber(s, key, rangeKey, e.get<double>());
        v.push_back(e.get<float>());
    }
    return v;
}

bool Settings::Get(std::string_view key, Vector2& out) const {
    const json* f = Field(key);
    if (!f) return false;
    auto v = Numbers(*this, *f, key, 2, 2, key);
    out = {v[0], v[1]};
    return true;
}

bool Settings::Get(std::string_view key, Vector3& out) const {
    const json* f = Field(key);
    if (!f) return false;
    auto v = Numbers(*this, *f, key, 2, 3, key);
    // Two numbers are enough; z then becomes 0.
    out = {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
    return true;
}

bool Settings::Get(std::string_view key, Color& out) const {
    const json* f = Field(key);
    if (!f) return false;
    auto v = Numbers(*this, *f, key, 3, 4, key);
    // Three numbers give an opaque colour, with alpha 1.
    out = {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
    return true;
}

bool Settings::Get(std::string_view key, std::vector<std::string>& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_array()) Fail("expected an array of strings", key);
    // The list replaces what out held. It is cleared before the elements are checked, so after a
    // throw out holds just the strings ahead of the bad one.
    out.clear();
    for (auto& e : *f) {
        if (!e.is_string()) Fail("expected an array of strings", key);
        out.push_back(e.get<std::string>());
    }
    return true;
}

bool Settings::Get(std::string_view key, std::vector<int>& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_array()) Fail("expected an array of integers", key);
    out.clear();
    for (auto& e : *f) {
        // Comparing as double is exact for 32-bit values and still catches integers too large for
        // int64.
        if (!e.is_number_integer() || e.get<double>() < INT32_MIN || e.get<double>() > INT32_MAX)
            Fail("expected an array of integers", key);
        CheckNumber(*this, key, key, e.get<double>());
        out.push_back(e.get<int>());
    }
    return true;
}

bool Settings::Get(std::string_view key, std::vector<float>& out) const {
    const json* f = Field(key);
    if (!f) return false;
    out = Numbers(*this, *f, key, 0, SIZE_MAX, key);
    return true;
}

bool Settings::Get(std::string_view key, std::vector<Vector3>& out) const {
    const json* f = Field(key);
    if (!f) return false;
    if (!f->is_array()) Fail("expected an array of points", key);
    out.clear();
    for (size_t i = 0; i < f->size(); ++i) {
        // Wraps the element so that errors name its index. Numbers gets an empty key, which keeps
        // the path at the element, while key still selects the range: a 20000 in the second of
        // "points" is reported at ".../points/1" against the position limits.
        Settings item((*f)[i], file_, KeyPath(key) + "/" + std::to_string(i));
        auto v = Numbers(item, (*f)[i], {}, 2, 3, key);
        out.push_back({v[0], v[1], v.size() > 2 ? v[2] : 0.0f});
    }
    return true;
}

// The field is required here, unlike in the getters and Array. Its type is not checked; the caller
// can ask IsObject or IsString.
Settings Settings::Child(std::string_view key) const {
    const json* f = Field(key);
    if (!f) Fail("missing field", key);
    return Settings(*f, file_, KeyPath(key));
}

std::vector<Settings> Settings::Array(std::string_view key) const {
    std::vector<Settings> out;
    const json* f = Field(key);
    // A missing array reads as an empty one, so callers can loop over the result without asking
    // Has first.
    if (!f) return out;
    if (!f->is_array()) Fail("expected an array", key);
    for (size_t i = 0; i < f->size(); ++i)
        out.emplace_back((*f)[i], file_, KeyPath(key) + "/" + std::to_string(i));
    return out;
}

// Covers this node's own keys only, because nested Settings record their reads separately. Call it
// after the last getter, or keys still to be read are listed too.
std::vector<std::string> Settings::UnreadKeys() const {
    std::vector<std::string> out;
    if (!j_->is_object()) return out;
    for (auto it = j_->begin(); it != j_->end(); ++it)
        if (!read_->count(it.key())) out.push_back(it.key());
    return out;
}

}  // namespace engine
