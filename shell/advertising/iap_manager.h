#pragma once
// The store's reward buttons: each offers a rewarded video and grants its
// reward when the video is watched. Without a game manager the product
// rewards do nothing.

#include "platform/engine/component.h"

#include <string_view>

class IAPManager : public Engine::Behaviour {
    ZS_COMPONENT(IAPManager)
public:
    static constexpr std::string_view PRODUCT_REMOVE_ADS = "removeads";
    static constexpr std::string_view PRODUCT_UNLOCK_ALL_LEVELS = "unlockalllevels";
    static constexpr std::string_view PRODUCT_UNLOCK_ALL_GUNS_AND_LEVELS = "unlockallgunsandlevels";
    static constexpr std::string_view PRODUCT_UNLOCK_ALL_GUNS = "unlockallguns";
    // The one offer text of the four products.
    static constexpr std::string_view kProductOffer = "观看广告解锁全部关卡";

    void Operations(Engine::OperationList& operations) override;

    void RemoveAds();
    void UnlockAllLevels();
    void UnlockAllGunsANdLevels();
    void UnlockAllGuns();
    void Unlock500Coins();

    // Offers the video for a product, as its store button does.
    static void OfferProduct(std::string_view product);
    // What watching the video for a product grants.
    static void GrantProduct(std::string_view product);
};
