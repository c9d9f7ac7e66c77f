// A friendly NPC the player uses: it follows, or stays, with its voice
// lines, and pestering it gets the joke; an ordered move takes an NPC off
// its route to stand watch at a point.

#include "platform/audio/audio_system.h"
#include "platform/kit/kit_waypoint_group.h"
#include "tests/support/log_capture.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

AudioClipPtr Line(const char* name) {
    return std::make_shared<AudioClip>(name, 1, 1000, std::vector<std::int16_t>(1000));  // a second long
}

class AiCommandTest : public ZombieWorld {
protected:
    AiCommandTest() {
        BakeMesh();
        npc = MakeZombie({0, 0, 0}, false);
        npc->ChangeFaction(1);  // a friend: it drops the player it took for its target
        npc->followOnUse = true;
        npc->followFx1 = Line("follow");
        npc->stayFx1 = Line("stay");
        Run(0.5f);
    }

    // The kit's use key reaches the NPC by the operation's name.
    void Use() { ASSERT_TRUE(npc->GetGameObject().SendMessage("CommandNPC")); }

    static bool Says(const char* name) {
        for (const AudioVoice& voice : AudioSystem::Current().Voices())
            if (voice.Clip && voice.Clip->Name() == name) return true;
        return false;
    }
    float FromPlayer() const {
        Vec3 d = npc->GetTransform().Position() - player->GetTransform().Position();
        return glm::length(Vec3(d.x, 0, d.z));
    }

    AI* npc = nullptr;
};

TEST_F(AiCommandTest, UsingAFriendTogglesFollowingWithItsVoiceLines) {
    Use();
    Use();  // a second use at once is the same command
    Run(kFrame);
    EXPECT_TRUE(npc->followPlayer);
    EXPECT_TRUE(Says("follow"));
    Run(5);
    EXPECT_LE(FromPlayer(), npc->pickNextDestDist + 0.1f) << "it caught up with the player";

    player->GetTransform().SetPosition({8, 0, -2});
    Run(5);
    EXPECT_LE(FromPlayer(), npc->pickNextDestDist + 0.1f) << "and keeps up";

    Use();
    Run(kFrame);
    EXPECT_FALSE(npc->followPlayer);
    EXPECT_TRUE(Says("stay"));
    const Vec3 stayed = npc->GetTransform().Position();
    player->GetTransform().SetPosition({-8, 0, -10});
    Run(4);
    EXPECT_LT(glm::length(npc->GetTransform().Position() - stayed), 0.5f) << "it holds where it was told to stay";
}

TEST_F(AiCommandTest, OnlyAFriendThatFollowsOnUseAnswers) {
    struct Case {
        const char* name;
        int faction;
        bool followOnUse;
    } cases[] = {{"hostile", 2, true}, {"not on use", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        npc->factionNum = c.faction;
        npc->followOnUse = c.followOnUse;
        Use();
        Run(kFrame);
        EXPECT_FALSE(npc->followPlayer);
        EXPECT_FALSE(Says("follow"));
    }
}

TEST_F(AiCommandTest, ManyQuickUsesPlayTheJokeWhichNoLineInterrupts) {
    npc->jokeFx = Line("joke");
    npc->jokeActivate = 3;
    for (int i = 0; i < 4; ++i) Use();  // the count passes 3 at the fifth quick use
    Run(kFrame);
    EXPECT_FALSE(Says("joke"));
    Use();
    Run(kFrame);
    EXPECT_TRUE(Says("joke"));
    EXPECT_EQ(npc->jokeCount, 0);

    Run(0.6f);
    const bool following = npc->followPlayer;
    Use();  // the joke still plays: the command works, its line stays unsaid
    Run(kFrame);
    EXPECT_NE(npc->followPlayer, following);
    EXPECT_FALSE(Says(following ? "stay" : "follow"));
}

// The win removes every zombie while their routines may still be running,
// and the player may use a friend that is out of play.
TEST_F(AiCommandTest, ARemovedOrDisabledNpcIgnoresTheCommandQuietly) {
    for (const char* how : {"disabled", "removed"}) {
        SCOPED_TRACE(how);
        AI* quiet = MakeZombie({2, 0, 0}, false);
        quiet->ChangeFaction(1);
        quiet->followOnUse = true;
        quiet->followFx1 = quiet->stayFx1 = Line(how);
        Run(0.5f);
        LogCapture log;
        if (std::string_view(how) == "disabled")
            quiet->GetGameObject().SetActive(false);
        else
            Destroy(&quiet->GetGameObject());
        quiet->CommandNPC();
        EXPECT_FALSE(Says(how));
        EXPECT_FALSE(quiet->followPlayer);
        EXPECT_EQ(log.Warnings(), std::vector<std::string>{}) << "no turn nor voice was tried";
        Run(kFrame);
    }
}

TEST_F(AiCommandTest, AnOrderedMoveTakesAPatrollerOffItsRouteToStandWatchAtThePoint) {
    GameObject* group = GameObject::Create("Route");
    for (Vec3 at : {Vec3(-8, 0, 8), Vec3(8, 0, 8)}) {
        GameObject* waypoint = GameObject::Create("Waypoint");
        waypoint->SetParent(group, false);
        waypoint->GetTransform().SetLocalPosition(at);
    }
    auto* route = group->AddComponent<Kit::KitWaypointGroup>();
    AI* patroller = MakeZombie({0, 0, 8}, false);
    patroller->GetGameObject().SetActive(false);
    patroller->waypointGroup = route;
    patroller->GetGameObject().SetActive(true);
    patroller->ChangeFaction(1);
    Run(2);
    ASSERT_TRUE(patroller->IsRoutineRunning("Patrol"));

    const Vec3 ordered{4, 0, -4};
    patroller->GoToPosition(ordered, true);
    Run(5);
    auto from = [&] { return glm::length(patroller->GetTransform().Position() - ordered); };
    EXPECT_LT(from(), patroller->pickNextDestDist);
    EXPECT_FALSE(patroller->IsRoutineRunning("Patrol"));
    EXPECT_TRUE(patroller->IsRoutineRunning("StandWatch"));
    Run(3);
    EXPECT_LT(from(), patroller->pickNextDestDist) << "it holds the point";
}

}  // namespace
