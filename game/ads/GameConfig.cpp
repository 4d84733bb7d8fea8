/*
 * Fills the local part of the process-wide settings from a file and can put every field back to
 * its default.
 */
#include "game/ads/GameConfig.h"

#include "sdk/SandboxSettingsFile.h"

namespace game::ads {

GameConfig::LocalSettings GameConfig::LocalSettings::FromJson(std::string_view text,
                                                              const std::string& file) {
    sdk::SandboxSettingsFile doc(text, file);
    LocalSettings out;
    doc.root().Get("ParentGate", out.ParentGate);
    // Has to follow every Get: a field not read by then counts as unknown and is rejected.
    sdk::SandboxSettingsFile::RejectUnread(doc.root());
    return out;
}

void GameConfig::LoadLocalSettings() {
    LocalSettings local =
        sdk::LoadSandboxSettings<LocalSettings>(LOCAL_SETTINGS_FILE, "Game settings");
    ParentGate = local.ParentGate;
}

// These values repeat the initialisers in the header; change both together.
void GameConfig::RestoreDefaults() {
    InReview = false;
    AdDuration = 30;
    MaxRetryLoadAd = 3;
    CountDownTime = 10;
    UseBannerNative = true;
    AdDurationNativeCollapse = 15;
    IsRetryLoadAds = false;
    IsRemoveAds = false;
    ParentGate = true;
}

}  // namespace game::ads
