#pragma once
// Everything the game sends about its play while the grown-ups' switch "Share usage data" is
// on, in one list: the analytics event names come from here (the ad units' show events, the
// native views' show events, the rating) and the grown-ups' corner's privacy page is written
// from it, so the page says exactly what goes out. Each item is one line of the page:
//   - ad shows: "ad_banner_show" ... "ad_open_show" with "name" (the ad unit's name), and
//     the four "ad_native_*_show" events without parameters;
//   - ad earnings records (attribution): the ad network, the amount in US dollars, the ad
//     source's unit and format;
//   - the star rating chosen in the prompt: "rate_game" with "rate";
//   - the messaging sign-up on the topic for all players.
// Nothing of the game sends the "_fail" events or "select_content" (the analytics manager
// keeps those operations); whoever makes the game send them, or anything new, adds it here
// first, and the page follows.

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/AdUnitConfig.h"

namespace game::services {

class SentData {
  public:
    static constexpr const char* AD_BANNER_SHOW = "ad_banner_show";
    static constexpr const char* AD_MREC_SHOW = "ad_mrec_show";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_OPEN_SHOW = "ad_inter_open_show";
    static constexpr const char* AD_REWARD_SHOW = "ad_reward_show";
    static constexpr const char* AD_OPEN_SHOW = "ad_open_show";
    static constexpr const char* AD_NATIVE_BANNER_SHOW = "ad_native_banner_show";
    static constexpr const char* AD_NATIVE_MREC_SHOW = "ad_native_mrec_show";
    static constexpr const char* AD_NATIVE_INTER_SHOW = "ad_native_inter_show";
    static constexpr const char* AD_NATIVE_COLLAPSE_SHOW = "ad_native_collapse_show";
    static constexpr const char* RATE_GAME = "rate_game";

    // Where an item goes.
    enum class Channel { Analytics, Attribution, Messaging };
    struct Item {
        Channel channel;
        const char* words;                // the privacy page's line, in plain words
        std::vector<const char*> events;  // its analytics event names (Analytics only)
    };

    static const std::vector<Item>& Items();
    // The show event of an ad type (Banner to AppOpen); null for Native, whose views send
    // their own.
    static const char* ShowEvent(ads::AdType type);
    // The event is one the list names.
    static bool Lists(std::string_view event);
    // The page's list: one "• " line per item, joined by line breaks.
    static std::string PageList();
};

}  // namespace game::services
