#pragma once
// The game's calls to the host's adverts and pages. Each writes its log line
// (where it has one), then asks the host by method name; without a host the
// call does nothing. Stateless: the advert component keeps what is pending.
//
//   AdvertisingSystem::ADShowNative();          // a level button, the pause window
//   AdvertisingSystem::ADShowReward("Reward");  // through AdEmpty, which waits for the answer

#include <string_view>

class AdvertisingSystem {
public:
    static void ADShowKaiPing();   // open-screen advert
    static void ADShowBanner();
    static void ADShowReward(std::string_view award);  // rewarded video; the host answers later
    static void ADShowNative();
    static void ADShowNative_IntervalTime();
    static void ADShowNative_IntervalNumber();
    static void ADShowChaPing();   // interstitial
    static void ADShowQuit();      // quit advert (no log line)
    static void ADShowMoreExciting();  // the more-games page
    static void ADShowMobileType();
    static void YinSiZhengCe();    // the privacy-policy page

    // One bridge call: the log text (none when empty), then the host method.
    static void CallHost(std::string_view logText, std::string_view method);
    static void CallHost(std::string_view logText, std::string_view method, std::string_view argument);
};
