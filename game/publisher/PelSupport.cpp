/*
 * Gates interstitials behind one flag, which AdsHide(true) clears before hiding the banner;
 * AdsHide(false) changes nothing.
 */
#include "game/publisher/PelSupport.h"

#include "game/publisher/PelSDK.h"

namespace game::publisher {

void PelSupport::InterstitialShow() {
    if (m_isAds) PelSDK::InterstitialShow();
}

void PelSupport::AdsHide(bool isOpen) {
    if (!isOpen) return;
    m_isAds = false;
    PelSDK::BannerHide();
}

}  // namespace game::publisher
