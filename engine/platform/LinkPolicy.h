#pragma once
// Which links the game may hand to the system: web pages (http, https, with a host) and store
// pages (market:, itms-apps:). The link must be printable ASCII without spaces, quotes or
// shell characters; "&" is allowed only in the query, where it separates parameters. Links
// are never given to a shell, but the system opener is itself a script, so anything that a
// shell would read specially is refused as well.

#include <string>
#include <string_view>

namespace engine {

class LinkPolicy {
  public:
    // Whether url may be opened; when not, why says what is wrong (for the error log).
    static bool Allowed(std::string_view url, std::string* why = nullptr);
    // url with anything unprintable replaced by '?', cut to a sane length, for log lines.
    static std::string Printable(std::string_view url);
};

}  // namespace engine
