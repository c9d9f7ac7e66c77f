// Pick-up and goal volumes: the shared filters (tag, running level, repeat
// limit, disable after use) and what each kind pays or ends.

#include "structure/colliders/volumes.h"

#include "platform/engine/time.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include "../support/game_manager_fixture.h"

#include <gtest/gtest.h>

using namespace Keelwork::GameStructure::Colliders;
using Keelwork::GameStructure::Levels::LevelManager;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;

namespace {

// A level must be running before most volumes react, so the fixture starts one: a manager with
// three automatic levels, a LevelManager that starts by itself, and an object tagged as the
// player. Tests call ProcessEnter and ProcessStay directly, so no physics contact is needed.
class CollidersTest : public GameManagerFixture {
protected:
    CollidersTest() {
        MakeManager([](GameManager& manager) {
            manager.LevelSetupMode = Mode::Automatic;
            manager.NumberOfAutoCreatedLevels = 3;
        });
        Engine::GameObject* levelObject = Engine::GameObject::Create("LevelManager");
        // AutoStart is set while the object is inactive, so it already holds true when
        // SetActive(true) brings the component to life.
        levelObject->SetActive(false);
        levelObject->AddComponent<LevelManager>()->AutoStart = true;
        levelObject->SetActive(true);
        player = Engine::GameObject::Create("player");
        player->SetTag("Player");
        Step(2);
    }
    template <class T>
    T* Volume() {
        // The volume comes back with its default filters, so a test changes just the settings it
        // is about.
        return Engine::GameObject::Create("volume")->AddComponent<T>();
    }
    static auto& Player() { return *GameManager::Instance()->Player(); }

    Engine::GameObject* player = nullptr;
};

}  // namespace

TEST_F(CollidersTest, CoinsPayOnceAnInstantAndOnlyTheTaggedObject) {
    auto* coins = Volume<CoinCollider>();
    coins->CoinChange = 5;
    const int before = Player().Coins();
    coins->ProcessEnter(*player);
    coins->ProcessEnter(*player);  // the same instant: no second payment
    EXPECT_EQ(Player().Coins(), before + 5);
    EXPECT_EQ(LevelManager::Level()->Coins(), 5);
    Engine::GameObject* stranger = Engine::GameObject::Create("zombie");
    // Time moves on first, so the stranger is turned away by its tag and not by the repeat limit.
    // The player then enters in that same instant and is paid, which shows that a refused object
    // does not use up the instant.
    Step();
    coins->ProcessEnter(*stranger);
    EXPECT_EQ(Player().Coins(), before + 5);
    coins->ProcessEnter(*player);
    EXPECT_EQ(Player().Coins(), before + 10);
}

TEST_F(CollidersTest, AWinVolumeDoesNothingWhileTheLevelIsPaused) {
    auto* win = Volume<WinLevelCollider>();
    LevelManager::Instance()->PauseLevel(false, 0);
    // This entry is refused and the clock is not stepped before the next one, so a refusal during
    // a pause must not count as a use.
    win->ProcessEnter(*player);
    EXPECT_FALSE(LevelManager::Instance()->IsLevelFinished);
    LevelManager::Instance()->ResumeLevel();
    win->ProcessEnter(*player);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelFinished);
}

TEST_F(CollidersTest, HealthIsUsedUpOnlyWhenThePlayerIsHurt) {
    auto* health = Volume<HealthCollider>();
    health->HealthChange = 0.3f;
    Player().SetHealth(1);
    health->ProcessEnter(*player);
    EXPECT_TRUE(health->GetGameObject().ActiveSelf());  // full health: it stays
    Player().SetHealth(0.5f);
    // A new instant, so the second entry does not depend on whether the refused one counted. It
    // then heals 0.5 + 0.3 = 0.8.
    Step();
    health->ProcessEnter(*player);
    EXPECT_FLOAT_EQ(Player().Health(), 0.8f);
    EXPECT_FALSE(health->GetGameObject().ActiveSelf());
}

TEST_F(CollidersTest, StarsAreBitsAndStayingNeverDisables) {
    auto* star = Volume<StarCollider>();
    star->StarNumber = 3;
    star->SetProcessWithin(true);
    star->SetDisableAfterUse(GenericCollider::DisableAfterUseType::ThisComponent);
    Step();
    star->ProcessStay(*player);
    // Star n is bit n - 1, so star 3 is 1 << 2 = 4.
    EXPECT_EQ(LevelManager::Level()->StarsWon() & 4, 4);
    EXPECT_TRUE(star->Enabled());  // a stay reaction leaves it on
    star->ProcessEnter(*player);
    EXPECT_FALSE(star->Enabled());
    // The bit is cleared because the star is already won, and another reaction would otherwise
    // leave no trace.
    LevelManager::Level()->SetStarsWon(0);
    star->ProcessEnter(*player);  // switched itself off: no more reactions
    EXPECT_EQ(LevelManager::Level()->StarsWon(), 0);
}

TEST(AmmoPickTest, ClipsTopUpTheGunInHandAndStayWhenItIsFull) {
    Engine::World world;
    ASSERT_TRUE(world.OpenScene("Range"));
    world.Step(0.02f);
    Engine::GameObject* player = Engine::GameObject::FindWithTag("Player");
    ASSERT_TRUE(player);
    auto* weapons = player->GetComponentInChildren<Kit::KitWeapons>(true);
    ASSERT_TRUE(weapons);
    Kit::KitWeapon* gun = weapons->CurrentWeapon();
    ASSERT_TRUE(gun);

    Engine::GameObject* box = Engine::GameObject::Create("ammo");
    box->SetActive(false);
    auto* pick = box->AddComponent<AmmoPick>();
    pick->NoOfClips = 1;
    pick->SetOnlyWhenLevelRunning(false);  // the range has no level
    box->SetActive(true);
    world.Step(0.02f);

    gun->ammo = gun->maxAmmo;
    pick->ProcessEnter(*player);
    EXPECT_TRUE(box->ActiveSelf());  // a full gun leaves the pick-up in place
    world.Step(0.02f);
    // With a maxAmmo of 30 this leaves 28, and the clip fills the gun to 30 and no further.
    gun->ammo = gun->maxAmmo - 2;  // less room than a clip holds
    pick->ProcessEnter(*player);
    EXPECT_EQ(gun->ammo, gun->maxAmmo);
    // ammoToAdd holds the whole clip, not the two rounds that fitted.
    EXPECT_EQ(pick->ammoToAdd, gun->BulletsPerClip());
    EXPECT_FALSE(box->ActiveSelf());
}
