/*
 * Sends named requests to the host through one pair of helpers, so that logging and bridge calls
 * keep the same order everywhere. The method strings are the contract with the host: a C++
 * function can be renamed freely, but its string has to stay what the host expects. Nothing is
 * returned, so a caller learns no outcome from these calls.
 */
#include "shell/advertising/advertising_system.h"

#include "platform/host.h"
#include "platform/log.h"

#include <string>

void AdvertisingSystem::CallHost(std::string_view logText, std::string_view method) {
    if (!logText.empty()) Engine::Log::Info(logText);
    Engine::HostBridge::Call(method);
}

void AdvertisingSystem::CallHost(std::string_view logText, std::string_view method, std::string_view argument) {
    if (!logText.empty()) Engine::Log::Info(logText);
    Engine::HostBridge::Call(method, argument);
}

void AdvertisingSystem::ADShowKaiPing() { CallHost("ADShowKaiPing", "ADShowKaiPing"); }
void AdvertisingSystem::ADShowBanner() { CallHost("ADShowBanner", "ADShowBanner"); }
void AdvertisingSystem::ADShowReward(std::string_view award) {
    // ADShowReward("Reward") logs "ADShowReward:Reward" but sends "Reward" as a separate argument.
    // The joined string is a temporary that lives until CallHost returns, which is long enough for
    // its view.
    CallHost("ADShowReward:" + std::string(award), "ADShowReward", award);
}
void AdvertisingSystem::ADShowNative() { CallHost("ADShowNative", "ADShowNative"); }
void AdvertisingSystem::ADShowNative_IntervalTime() {
    CallHost("ADShowNative_IntervalTime", "ADShowNative_IntervalTime");
}
void AdvertisingSystem::ADShowNative_IntervalNumber() {
    CallHost("ADShowNative_IntervalNumber", "ADShowNative_IntervalNumber");
}
void AdvertisingSystem::ADShowChaPing() { CallHost("ADShowChaPing", "ADShowChaPing"); }
void AdvertisingSystem::ADShowQuit() { CallHost("", "ADShowQuit"); }
// The host method is "MoreExciting", without the prefix that the log text has.
void AdvertisingSystem::ADShowMoreExciting() { CallHost("ADShowMoreExciting", "MoreExciting"); }
void AdvertisingSystem::ADShowMobileType() { CallHost("ADShowMobileType", "ADShowMobileType"); }
void AdvertisingSystem::YinSiZhengCe() { CallHost("YinSiZhengCe", "YinSiZhengCe"); }
