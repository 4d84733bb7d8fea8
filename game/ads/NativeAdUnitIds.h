#pragma once
// The four native ad unit identifiers that live outside AdConfigList: the native interstitial,
// banner and MREC views take an identifier for Android builds, an empty one for iOS builds
// and none elsewhere; the countdown panel's overlay takes one identifier. The values are the
// sandbox's units (assets/config/ads_sandbox.json).

#include <optional>
#include <string>

namespace game::ads {

struct NativeAdUnitIds {
    enum class BuildPlatform { Android, IOS, Other };

    // The desktop build is served the Android units (the sandbox's).
    static constexpr BuildPlatform Current = BuildPlatform::Android;

    static constexpr const char* NATIVE_INTER_ANDROID = "sandbox-native-inter";
    static constexpr const char* NATIVE_BANNER_ANDROID = "sandbox-native-banner";
    static constexpr const char* NATIVE_MREC_ANDROID = "sandbox-native-mrec";
    static constexpr const char* NATIVE_OVERLAY = "sandbox-native-overlay";

    // The identifier a native view uses on this platform: the Android one, "" on iOS, none
    // elsewhere.
    static std::optional<std::string> ForPlatform(const char* androidId, BuildPlatform p) {
        switch (p) {
            case BuildPlatform::Android:
                return std::string(androidId);
            case BuildPlatform::IOS:
                return std::string();
            case BuildPlatform::Other:
                return std::nullopt;
        }
        return std::nullopt;
    }
};

}  // namespace game::ads
