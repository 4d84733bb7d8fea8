/*
 * Builds one table of what is sent, from which both the privacy page text and the event check are
 * read. ShowEvent is a separate switch over the same constants, so a new ad type needs a case
 * there and its name in the table.
 */
#include "game/services/SentData.h"

namespace game::services {

const std::vector<SentData::Item>& SentData::Items() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Item> items = {
        {Channel::Analytics,
         "Which ads were shown: the kind of ad, and the ad's name where it has one.",
         {AD_BANNER_SHOW, AD_MREC_SHOW, AD_INTER_SHOW, AD_INTER_OPEN_SHOW, AD_REWARD_SHOW,
          AD_OPEN_SHOW, AD_NATIVE_BANNER_SHOW, AD_NATIVE_MREC_SHOW, AD_NATIVE_INTER_SHOW,
          AD_NATIVE_COLLAPSE_SHOW}},
        {Channel::Attribution,
         "What the ads earned: the ad network, the amount in US dollars, and the ad's unit and "
         "format.",
         {}},
        {Channel::Analytics, "The stars chosen when the game asks for a rating.", {RATE_GAME}},
        {Channel::Messaging, "A sign-up for news messages sent to all players alike.", {}},
    };
    return items;
}

const char* SentData::ShowEvent(ads::AdType type) {
    switch (type) {
        case ads::AdType::Banner:
            return AD_BANNER_SHOW;
        case ads::AdType::MREC:
            return AD_MREC_SHOW;
        case ads::AdType::Interstitial:
            return AD_INTER_SHOW;
        case ads::AdType::InterstitialOpen:
            return AD_INTER_OPEN_SHOW;
        case ads::AdType::Rewarded:
            return AD_REWARD_SHOW;
        case ads::AdType::AppOpen:
            return AD_OPEN_SHOW;
        default:
            return nullptr;
    }
}

// Compares text, not pointers, and needs the whole name: "ad_inter_show" is listed,
// "ad_inter_show_fail" is not.
bool SentData::Lists(std::string_view event) {
    for (const Item& item : Items())
        for (const char* name : item.events)
            if (event == name) return true;
    return false;
}

std::string SentData::PageList() {
    std::string out;
    for (const Item& item : Items()) {
        // The break goes before every item but the first, so the text has no trailing empty line.
        if (!out.empty()) out += "\n";
        out += "• ";
        out += item.words;
    }
    return out;
}

}  // namespace game::services
