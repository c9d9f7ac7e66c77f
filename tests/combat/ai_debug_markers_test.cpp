// The debug markers of a zombie's sight, drawn through the main camera into
// the immediate-mode draw list only when asked for.

#include "combat/zombies/ai_debug_markers.h"
#include "platform/camera.h"
#include "platform/gui.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

class AiDebugMarkersTest : public ZombieWorld {
protected:
    AiDebugMarkersTest() {
        GameObject* view = GameObject::Create("Main Camera");
        view->SetTag("MainCamera");
        view->GetTransform().SetPosition({6, 3, -6});
        view->AddComponent<Camera>();
        BakeMesh();
    }

    // Strips drawn this frame in a colour.
    static int Strips(const Color& color) {
        int count = 0;
        for (const GuiDrawItem& item : GUI::DrawList())
            count += item.kind == GuiDrawItem::Kind::Texture && item.color == color;
        return count;
    }
    void Aim(const AI& zombie) {
        GameObject* view = GameObject::FindWithTag("MainCamera");
        Vec3 at = zombie.GetTransform().Position() + Vec3(0, 1, 0);
        view->GetTransform().SetRotation(Math::LookRotation(glm::normalize(at - view->GetTransform().Position())));
    }
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

TEST_F(AiDebugMarkersTest, MarkersAreDrawnOnlyWhenAskedForAndTheSightLineTurnsRedBehindAWall) {
    AI* zombie = MakeZombie({0, 0, 0}, false, 180);
    Aim(*zombie);
    Run(2);
    EXPECT_EQ(zombie->GetComponent<AiDebugMarkers>(), nullptr) << "nothing is made for a zombie without markers";
    EXPECT_TRUE(GUI::DrawList().empty());

    ASSERT_TRUE(zombie->GetGameObject().SendMessage("ShowDebugGizmos"));
    Run(kFrame);
    const int rings = Strips(kRed);  // the eye's ring; the sight line to the player is clear
    EXPECT_GT(rings, 0);
    EXPECT_GT(Strips(kGreen), rings) << "the clear sight line and the ring ahead";
    bool named = false;
    for (const GuiDrawItem& item : GUI::DrawList()) named = named || item.text.find("Zombie") == 0;
    EXPECT_TRUE(named);

    Box("Wall", {0, 1.5f, -4}, {6, 3, 0.5f});  // between the zombie and the player it last saw
    Run(kFrame);
    EXPECT_EQ(Strips(kRed), rings + 1) << "a wall between the eye and where the target was seen";

    zombie->drawDebugGizmos = false;
    Run(kFrame);
    Run(kFrame);
    EXPECT_TRUE(GUI::DrawList().empty());
    EXPECT_FALSE(zombie->GetComponent<AiDebugMarkers>()->Enabled()) << "off the frame's lists again";
}

}  // namespace
