#pragma once
// Process-wide advertising and review settings with their defaults. Remote configuration
// overwrites part of them once fetched; the stored "remove_ads" preference and the purchase
// set IsRemoveAds. Read and written directly; there is no change notification.
//
// ParentGate (the grown-ups' question before purchases and links that leave the game) is a
// safety setting: it comes only from the game's own local settings file
// (assets/config/game_settings.json, { "ParentGate": true }), read once when the host starts,
// and remote configuration has no key for it, so nothing from outside can switch it off.

#include <cstdint>
#include <string>
#include <string_view>

namespace game::ads {

struct GameConfig {
    static inline bool InReview = false;                  // remote "InReview"
    static inline int32_t AdDuration = 30;                // seconds of interstitial cool-down
    static inline int32_t MaxRetryLoadAd = 3;             // remote "MaxRetryLoadAd"
    static inline int32_t CountDownTime = 10;             // remote "CountDownTime"
    static inline bool UseBannerNative = true;            // remote "UseBannerNative"
    static inline int32_t AdDurationNativeCollapse = 15;  // remote "AdDurationNativeCollapse"
    static inline bool IsRetryLoadAds = false;            // remote "IsRetryLoadAds"
    static inline bool IsRemoveAds = false;
    static inline bool ParentGate = true;  // local "ParentGate" only, never remote

    static constexpr const char* LOCAL_SETTINGS_FILE = "game_settings.json";

    // The local settings file's contents.
    struct LocalSettings {
        bool ParentGate = true;
        // Throws engine::SceneError naming the file and field on a bad document (not an
        // object, a field nobody reads, a mistyped value).
        static LocalSettings FromJson(std::string_view text, const std::string& file);
    };

    // Reads the local settings file into the fields above. A missing file keeps the defaults;
    // a bad one is logged as an error and keeps them too (the gate stays on).
    static void LoadLocalSettings();

    // Puts every field back to its default (a new run in tests).
    static void RestoreDefaults();
};

}  // namespace game::ads
