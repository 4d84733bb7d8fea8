/*
 * Decides whether a link may leave the game and makes refused or odd links fit for a log line.
 * Allowed runs from cheap to specific: length, then each character, then the scheme, then the host
 * or store part. The later steps can cut the text at ':' and '/' knowing that only plain
 * characters are left. The first failing step ends the check through Fail, which fills the
 * caller's reason if one was asked for.
 */
#include "engine/platform/LinkPolicy.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr size_t kMaxLength = 2048;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

// Characters of a link that neither a URL needs nor a shell would read specially.
bool PlainChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case ':':
        case '/':
        case '?':
        case '#':
        case '@':
        case '+':
        case ',':
        case '=':
        case '%':
            return true;
        default:
            return false;
    }
}

bool ValidHost(std::string_view host) {
    if (host.empty()) return false;
    size_t colon = host.find(':');
    // Without a colon, substr takes the whole host. "example.com:8080" splits into a name and
    // "8080"; in "a:1:2" the port becomes "1:2" and fails the digit test.
    std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '-' || name.front() == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    if (colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

bool LinkPolicy::Allowed(std::string_view url, std::string* why) {
    if (url.empty()) return Fail(why, "empty link");
    if (url.size() > kMaxLength) return Fail(why, "link too long");
    size_t query = url.find('?');
    for (size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        if (PlainChar(c)) continue;
        // Only the first '?' counts, so "a?b&c" passes this loop while "a&b?c" is refused.
        if (c == '&' && query != std::string_view::npos && i > query) continue;
        return Fail(why, "link holds characters that are not allowed");
    }
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return Fail(why, "link has no scheme");
    // Schemes ignore case, so "HTTPS" must compare equal to "https" below.
    std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//") return Fail(why, "web link without a host");
        std::string_view authority = rest.substr(2);
        // For "//example.com:80/a?b" this leaves "example.com:80"; a link without path, query or
        // fragment keeps everything.
        authority = authority.substr(0, authority.find_first_of("/?#"));
        if (authority.find('@') != std::string_view::npos)
            return Fail(why, "web link with user information");
        if (!ValidHost(authority)) return Fail(why, "web link with a bad host");
        return true;
    }
    if (scheme == "market" || scheme == "itms-apps" || scheme == "itms-appss") {
        if (rest.size() <= 2 || rest.substr(0, 2) != "//") return Fail(why, "empty store link");
        return true;
    }
    return Fail(why, "only web and store links can be opened");
}

std::string LinkPolicy::Printable(std::string_view url) {
    std::string out;
    // At most 200 bytes are kept, so the result never exceeds 203 with the dots.
    size_t n = std::min<size_t>(url.size(), 200);
    out.reserve(n + 3);
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        out.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
    }
    if (url.size() > n) out += "...";
    return out;
}

}  // namespace engine
