#pragma once
// The advertising switch of the support screens: once AdsHide(true) has run, InterstitialShow
// does nothing for the rest of the run.

namespace game::publisher {

class PelSupport {
  public:
    static void InterstitialShow();
    static void AdsHide(bool isOpen);
    static bool isAds() { return m_isAds; }
    static void ResetForNewRun() { m_isAds = true; }

  private:
    static inline bool m_isAds = true;
};

}  // namespace game::publisher
