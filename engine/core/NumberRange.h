#pragma once
// The range a number in a scene or prefab file must lie in, chosen by its field's name:
// positions and sizes within ±10^4, scales within ±10^3 (0 allowed), angles within ±3600
// degrees, times and speeds from 0 to 10^4, counts of things made at once from 0 to 10^5.
// Every other number only has to be finite.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberRange {
  public:
    // The range for a field; a finite-only range for names not listed.
    static NumberRange ForKey(std::string_view key);

    // Why v is refused, or nullopt when it is fine.
    std::optional<std::string> Refuse(double v) const;

    double lo, hi;
    const char* what;  // "a position or size", ...; null for finite-only
};

}  // namespace engine
