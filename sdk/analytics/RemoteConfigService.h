#pragma once
// The remote-configuration client: defaults, fetch, activate and typed reads. Until one is
// installed (Install), the sandbox of the current world serves. Answers come on the main
// thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::analytics {

// A value as the client hands it out: its text, read as a number or a boolean on request.
struct ConfigValue {
    enum class Source { Static, Default, Remote };
    std::string text;
    Source source = Source::Static;  // Static: the key has no value at all
    int64_t LongValue() const;       // 0 when the text is not a whole number
    bool BooleanValue() const;       // "true" or "1"
};

class RemoteConfigService {
  public:
    using Default = std::variant<bool, int64_t, std::string>;
    virtual ~RemoteConfigService() = default;
    virtual void SetDefaultsAsync(const std::vector<std::pair<std::string, Default>>& defaults,
                                  std::function<void()> done) = 0;
    // Asks the server unless a fetch is younger than cacheExpirationSeconds; done(false) when
    // the fetch failed.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> done) = 0;
    // Makes the last fetched values the active ones; done(true) when something changed.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    // The active value, else the default, else an empty Static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    static RemoteConfigService& Get();
    static void Install(RemoteConfigService* service);  // not owned; null: the sandbox
};

}  // namespace sdk::analytics
