// What watched rewarded videos pay, and that it is on disk before anything
// shows it.

#include "shell/advertising/ad_empty.h"
#include "shell/advertising/adsetup_calls.h"
#include "shell/advertising/iap_manager.h"
#include "shell/advertising/reward_grants.h"
#include "shell/advertising/video_channel.h"

#include "structure/characters/object_model/character.h"
#include "structure/levels/object_model/level.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;
using Unlock = Keelwork::GameStructure::GameManager::UnlockModeType;

// Drives the store and the advert calls the way a player would, then compares the coins and
// unlocks with what the preferences on disk hold. A store call only makes an offer; Watch()
// accepts it, the scripted host answers with the reward, and the grant follows. The constructor
// swaps the base fixture's bare game for one with three levels and three guns, so it has to assign
// the manager anew after the restart and create the store after that. A test that restarts again
// must repeat those steps.
class RewardsTest : public ShellFixture {
protected:
    RewardsTest() {
        Restart();  // a game with levels and guns instead of the bare one
        manager = MakeManager([](GameManager& m) {
            m.LevelSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedLevels = 3;
            m.LevelUnlockMode = Unlock::Coins;
            m.CharacterSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedCharacters = 3;
            m.CharacterUnlockMode = Unlock::Coins;
        });
        AdEmpty::AdTag = true;
        // The host answers a video with its reward by itself, so Watch() alone completes an offer.
        host.SetAuto(Engine::ScriptedHost::AutoAnswer::Reward);
        iap = Engine::GameObject::Create("Store")->AddComponent<IAPManager>();
        AdEmpty::Ensure().SwitchOffLogOutput = false;
    }
    // Takes the offer the store just made.
    void Watch() { AdEmpty::Ensure().Btn_Yes(); }
    // A missing key reads as -1, which keeps "not written" apart from a stored 0.
    int OnDisk(const std::string& key) { return Disk()->GetInt(key, -1); }

    IAPManager* iap = nullptr;
};

TEST_F(RewardsTest, CoinsArePaidOnceAndSavedBeforeTheNextFrame) {
    iap->Unlock500Coins();
    EXPECT_EQ(Coins(), 0);  // the offer waits for the player
    Watch();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(OnDisk("P0.TotalCoins"), 500);  // a kill now loses nothing
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    // Paying this second answer too would make the balance 1000.
    host.AnswerReward("Reward");  // the host repeats itself
    EXPECT_EQ(Coins(), 500);
}

TEST_F(RewardsTest, ProductsUnlockTheirItemsEvenWithNoItemButtonsInTheScene) {
    struct Case {
        std::function<void()> offer;
        bool levels, guns;
    };
    // The lambdas reach the store through the fixture's pointer when they are called, so they use
    // the store made for the current pass, not the one from the constructor.
    const std::vector<Case> cases = {
        {[&] { iap->RemoveAds(); }, true, false},
        {[&] { iap->UnlockAllLevels(); }, true, false},
        {[&] { iap->UnlockAllGuns(); }, false, true},
        {[&] { iap->UnlockAllGunsANdLevels(); }, true, true},
    };
    for (const Case& c : cases) {
        // Without the wipe an unlock would carry over: the first two rows store 1 for level 3, and
        // the guns-only row expects -1 there.
        Engine::Prefs::DeleteAll();
        Engine::Prefs::Save();
        Restart();
        manager = MakeManager([](GameManager& m) {
            m.LevelSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedLevels = 3;
            m.CharacterSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedCharacters = 3;
        });
        iap = Engine::GameObject::Create("Store")->AddComponent<IAPManager>();
        c.offer();
        Watch();
        EXPECT_EQ(OnDisk("P0.L3.IsU"), c.levels ? 1 : -1);
        EXPECT_EQ(OnDisk("P0.C3.IsU"), c.guns ? 1 : -1);
        // The RemoveAds offer pays in levels and leaves no key of its own name.
        EXPECT_FALSE(Disk()->HasKey("RemoveAds"));
    }
}

TEST_F(RewardsTest, TheSelectedGunUnlocksAfterItsNumberPlusOneVideos) {
    manager->Characters().SetSelected(2);
    auto* calls = Engine::GameObject::Create("Calls")->AddComponent<AdsetupCalls>();
    calls->ProcessVideoUpgrade();
    calls->ProcessVideoUpgrade();
    // The stored count is of videos still to watch: gun 2 needs 2 + 1 = 3, so two leave 1, and the
    // third brings 0 and the unlock.
    EXPECT_EQ(OnDisk(RewardGrants::VideoCountKey(*manager->Characters().Selected())), 1);
    EXPECT_FALSE(manager->Characters().Selected()->IsUnlocked());
    calls->ProcessVideoUpgrade();
    EXPECT_EQ(OnDisk(RewardGrants::VideoCountKey(*manager->Characters().Selected())), 0);
    EXPECT_TRUE(manager->Characters().Selected()->IsUnlocked());
}

TEST_F(RewardsTest, GunTwoIsGrantedWhenItIsSelectedOnTheSubscriptionScreen) {
    Engine::GameObject::Create("Subscribe")->AddComponent<YouTubeScript>();
    Step();
    // A frame with the starting selection grants nothing; the grant comes in the frame after gun 2
    // is selected.
    EXPECT_EQ(OnDisk("P0.C2.IsU"), -1);
    manager->Characters().SetSelected(2);
    Step();
    EXPECT_EQ(OnDisk("P0.C2.IsU"), 1);
    EXPECT_EQ(Disk()->GetInt("YouTube"), 1);
}

}  // namespace
