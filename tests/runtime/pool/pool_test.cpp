/*
 * Exercises spawn pools: making them by name, handing out copies of a template, taking them back
 * and finding pools again. Pools::Get makes a pool if there is none, while Find just looks. A copy
 * goes from waiting to spawned and back, and the pool tells it about both moves, which
 * PoolListener records. Templates are kept switched off in the scene, so it is the pool that
 * switches their copies on.
 */
#include "platform/engine.h"
#include "platform/pool.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Counts the pool's notifications on each copy.
class PoolListener : public Behaviour {
    ZS_COMPONENT(PoolListener)
public:
    int spawned = 0;
    int despawned = 0;
    std::string pool;
    bool activeWhenDespawned = false;
    void Operations(OperationList& ops) override {
        // This notice carries the pool's name as text, while OnDespawned has no argument.
        ops.Add("OnSpawned", OperationList::WithText([this](const std::string& name) {
                    ++spawned;
                    pool = name;
                }));
        ops.Add("OnDespawned", [this] {
            ++despawned;
            // Read at the moment of the notice, since the copy is switched off by the time Despawn
            // returns.
            activeWhenDespawned = GetGameObject().ActiveInHierarchy();
        });
    }
};
ZS_REGISTER_COMPONENT(PoolListener);

// Spawns another template from the same pool when switched on, as an enemy bringing its own effect.
class SpawnsCompanion : public Behaviour {
    ZS_COMPONENT(SpawnsCompanion)
public:
    Ref<GameObject> Companion;
    // Kept on the copy, so the test can reach what was spawned from inside OnEnable.
    GameObject* spawnedCompanion = nullptr;
    void Fields(FieldVisitor& v) override { ZS_FIELD(v, Companion); }
    void OnEnable() override {
        // Spawning a copy switches it on, so this calls Spawn on the same pool while the outer
        // Spawn is still under way. The check covers the template, which is active when the
        // component is added and gets its Companion afterwards.
        if (Companion) spawnedCompanion = Pools::Get("SpawnedEnemy").Spawn(*Companion, {}, Quat{1, 0, 0, 0});
    }
};
ZS_REGISTER_COMPONENT(SpawnsCompanion);

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        zombie = GameObject::Create("Zombie");
        zombie->AddComponent<PoolListener>();
        zombie->SetActive(false);  // a template kept in the scene
    }

    World world;
    GameObject* zombie = nullptr;
};

TEST_F(PoolTest, GetMakesTheNamedPoolObjectOnce) {
    SpawnPool& pool = Pools::Get("SpawnedEnemy");
    EXPECT_EQ(pool.GetGameObject().Name(), "SpawnedEnemy");
    EXPECT_EQ(&Pools::Get("SpawnedEnemy"), &pool);
    EXPECT_EQ(Pools::Find("Other"), nullptr);
}

TEST_F(PoolTest, SpawnUsesPreSpawnedCopiesThenMakesMore) {
    SpawnPool& pool = Pools::Get("SpawnedEnemy");
    pool.ReadyPreSpawn(*zombie, 2);
    EXPECT_EQ(pool.WaitingCount(*zombie), 2);
    // Waiting copies are children of the pool object, so the child count shows when a new copy is
    // made: it stays 2 for the first two spawns and becomes 3 with the third.
    EXPECT_EQ(pool.GetGameObject().ChildCount(), 2);
    Quat facing = Math::FromEuler({0, 90, 0});
    GameObject* a = pool.Spawn(*zombie, {1, 0, 2}, facing);
    GameObject* b = pool.Spawn(*zombie, {3, 0, 4}, facing);
    EXPECT_EQ(pool.GetGameObject().ChildCount(), 2);  // no copy made
    GameObject* c = pool.Spawn(*zombie, {5, 0, 6}, facing);
    EXPECT_EQ(pool.GetGameObject().ChildCount(), 3);
    for (GameObject* one : {a, b, c}) {
        EXPECT_TRUE(one->ActiveInHierarchy());
        // Exactly one notice each, so preparing a copy in advance must not count as a spawn.
        EXPECT_EQ(one->GetComponent<PoolListener>()->spawned, 1);
        EXPECT_EQ(one->GetComponent<PoolListener>()->pool, "SpawnedEnemy");
        EXPECT_TRUE(pool.IsSpawned(one));
    }
    EXPECT_NEAR(glm::distance(b->GetTransform().Position(), Vec3(3, 0, 4)), 0, 1e-5f);
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(b->GetTransform().Rotation(), facing), 1, 1e-5f);
    EXPECT_EQ(pool.SpawnedCount(*zombie), 3);
}

TEST_F(PoolTest, DespawnedCopyIsSwitchedOffAndReused) {
    SpawnPool& pool = Pools::Get("SpawnedEnemy");
    GameObject* first = pool.Spawn(*zombie, {0, 0, 0}, Quat{1, 0, 0, 0});
    EXPECT_TRUE(pool.Despawn(first));
    auto* listener = first->GetComponent<PoolListener>();
    EXPECT_EQ(listener->despawned, 1);
    EXPECT_TRUE(listener->activeWhenDespawned);  // told before it goes off
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_FALSE(pool.IsSpawned(first));
    GameObject* again = pool.Spawn(*zombie, {7, 0, 0}, Quat{1, 0, 0, 0});
    // The same object comes back, so the listener pointer is still good and its counts carry on
    // from the first use: the pool does not reset components.
    EXPECT_EQ(again, first);
    EXPECT_EQ(listener->spawned, 2);
    EXPECT_EQ(again->GetTransform().Position(), Vec3(7, 0, 0));
}

TEST_F(PoolTest, ForeignTwiceDespawnedOrDestroyedCopiesAreHandled) {
    SpawnPool& pool = Pools::Get("SpawnedEnemy");
    GameObject* one = pool.Spawn(*zombie, {0, 0, 0}, Quat{1, 0, 0, 0});
    LogCapture log;
    EXPECT_FALSE(pool.Despawn(GameObject::Create("stranger")));
    EXPECT_TRUE(pool.Despawn(one));
    EXPECT_FALSE(pool.Despawn(one));
    EXPECT_FALSE(pool.Despawn(nullptr));
    // One warning each for the stranger, the second despawn and the null pointer; the valid
    // despawn adds none.
    EXPECT_EQ(log.Warnings().size(), 3u);
    EXPECT_TRUE(log.HasWarning({"'stranger'", "not out of this pool"}));
    // The copy is destroyed while waiting in the pool. After the step the pool must drop it and
    // make a new one, leaving none waiting and one spawned.
    Destroy(one);
    world.Step(0.02f);
    GameObject* fresh = pool.Spawn(*zombie, {0, 0, 0}, Quat{1, 0, 0, 0});
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(pool.WaitingCount(*zombie), 0);
    EXPECT_EQ(pool.SpawnedCount(*zombie), 1);
}

TEST_F(PoolTest, ACopySpawningAnotherTemplateWhenSwitchedOnStaysTracked) {
    GameObject* effect = GameObject::Create("Effect");
    effect->SetActive(false);
    GameObject* leader = GameObject::Create("Leader");
    // Companion is set on the template, and the copy made from it is expected to bring it along.
    leader->AddComponent<SpawnsCompanion>()->Companion = effect;
    leader->SetActive(false);
    SpawnPool& pool = Pools::Get("SpawnedEnemy");
    // Gives the pool a template to track already, before the nested spawn adds two more.
    pool.Spawn(*zombie, {}, Quat{1, 0, 0, 0});
    GameObject* one = pool.Spawn(*leader, {}, Quat{1, 0, 0, 0});
    GameObject* companion = one->GetComponent<SpawnsCompanion>()->spawnedCompanion;
    ASSERT_NE(companion, nullptr);
    EXPECT_TRUE(pool.IsSpawned(one));
    EXPECT_TRUE(pool.IsSpawned(companion));
    // The nested spawn adds a new template in the middle of the leader's own spawn, and the leader
    // must still be counted under its own template.
    EXPECT_EQ(pool.SpawnedCount(*leader), 1);
    EXPECT_TRUE(pool.Despawn(one));
    EXPECT_EQ(pool.WaitingCount(*leader), 1);
}

}  // namespace

// Pools are remembered by name once found; one renamed or destroyed since is
// not handed out under its old name.
TEST(PoolDirectory, RenamedOrDestroyedPoolIsNoLongerFoundByItsOldName) {
    World world;
    SpawnPool& first = Pools::Get("Enemies");
    ASSERT_EQ(Pools::Find("Enemies"), &first);
    // Changes the name on the pool directly, without telling the directory, so a lookup has to
    // compare the current name.
    first.PoolName = "Effects";
    EXPECT_EQ(Pools::Find("Enemies"), nullptr);
    EXPECT_EQ(Pools::Find("Effects"), &first);
    // The old name is free again, so Get makes a second pool instead of returning the renamed one.
    SpawnPool& second = Pools::Get("Enemies");
    EXPECT_NE(&second, &first);
    Destroy(&second.GetGameObject());
    EXPECT_EQ(Pools::Find("Enemies"), nullptr);  // going at the end of the frame already
    world.Step(0.02f);
    EXPECT_EQ(Pools::Find("Enemies"), nullptr);
    // Destroying the second pool must leave the renamed first one findable.
    EXPECT_EQ(Pools::Find("Effects"), &first);
}
