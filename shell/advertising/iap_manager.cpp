/*
 * Maps store buttons to rewarded-video offers and then to grants. A button passes its product name
 * to OfferProduct, which shows the panel; GrantProduct runs later from the callback and picks the
 * unlocks by comparing names. The 500-coin button skips the product names and pays through
 * RewardGrants directly.
 */
#include "shell/advertising/iap_manager.h"

#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/ad_empty.h"
#include "shell/advertising/reward_grants.h"
#include "structure/game_manager/game_manager.h"

#include <string>

using Keelwork::GameStructure::GameManager;

ZS_REGISTER_COMPONENT(IAPManager);

void IAPManager::Operations(Engine::OperationList& operations) {
    operations.Add("RemoveAds", [this] { RemoveAds(); });
    operations.Add("UnlockAllLevels", [this] { UnlockAllLevels(); });
    operations.Add("UnlockAllGunsANdLevels", [this] { UnlockAllGunsANdLevels(); });
    operations.Add("UnlockAllGuns", [this] { UnlockAllGuns(); });
    operations.Add("Unlock500Coins", [this] { Unlock500Coins(); });
}

// "removeads" grants what "unlockalllevels" does: the advert-free flag is
// never changed by a reward.
void IAPManager::GrantProduct(std::string_view product) {
    // Checked when the reward is granted, not when it is offered, since the state may change while
    // the video plays. A name that matches no product falls through every branch and grants
    // nothing.
    if (!GameManager::IsActive()) return;
    if (product == PRODUCT_REMOVE_ADS || product == PRODUCT_UNLOCK_ALL_LEVELS) {
        Engine::Log::Info("Unlock All Levels ");
        RewardGrants::UnlockAllLevels();
    } else if (product == PRODUCT_UNLOCK_ALL_GUNS_AND_LEVELS) {
        Engine::Log::Info("Unlock All Levels and All Guns ");
        RewardGrants::UnlockAllLevels();
        RewardGrants::UnlockAllGuns();
    } else if (product == PRODUCT_UNLOCK_ALL_GUNS) {
        Engine::Log::Info("Unlock all Guns Succesfully ");
        RewardGrants::UnlockAllGuns();
    }
}

void IAPManager::OfferProduct(std::string_view product) {
    // The view may point to text that is gone by the time the callback runs, so the callback keeps
    // its own copy of the name.
    std::string name(product);
    AdEmpty::Ensure().ShowRewardPanel(std::string(kProductOffer), [name] { GrantProduct(name); }, {});
}

void IAPManager::RemoveAds() { OfferProduct(PRODUCT_REMOVE_ADS); }
void IAPManager::UnlockAllLevels() { OfferProduct(PRODUCT_UNLOCK_ALL_LEVELS); }
void IAPManager::UnlockAllGunsANdLevels() { OfferProduct(PRODUCT_UNLOCK_ALL_GUNS_AND_LEVELS); }
void IAPManager::UnlockAllGuns() { OfferProduct(PRODUCT_UNLOCK_ALL_GUNS); }

void IAPManager::Unlock500Coins() {
    Engine::Log::Info("Unlock500Coins");
    AdEmpty::Ensure().ShowRewardPanel("观看广告获取500金币", [] { RewardGrants::PayCoins(500); }, {});
}
