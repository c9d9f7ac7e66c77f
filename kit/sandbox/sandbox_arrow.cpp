// An on-screen arrow that turns about its centre to point at a target in
// the world, with a caption under it: immediate-mode drawing in OnGUI.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gui.h"

#include <cmath>

namespace Engine {

class SandboxArrow final : public Behaviour {
    ZS_COMPONENT(SandboxArrow)
public:
    TextureRef Arrow;               // drawn pointing up before it turns
    Ref<GameObject> Target;
    Vec2 Center{80, 80};            // GUI pixels from the top left
    float Size = 64;
    std::string Caption;

    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, Arrow);
        ZS_FIELD(v, Target);
        ZS_FIELD(v, Center);
        ZS_FIELD(v, Size);
        ZS_FIELD(v, Caption);
    }

    void OnGUI() override {
        Rect rect{Center.x - Size / 2, Center.y - Size / 2, Size, Size};
        Mat4 saved = GUI::Matrix();
        GUIUtility::RotateAroundPivot(AngleToTarget(), Center);
        GUI::DrawTexture(rect, Arrow);
        GUI::SetMatrix(saved);
        GuiStyle style;
        style.FontSize = 18;
        style.Alignment = TextAnchor::UpperCenter;
        GUI::Label({Center.x - 100, Center.y + Size / 2 + 4, 200, 30}, Caption, style);
    }

    // Degrees clockwise from straight up to the target's place on the screen.
    float AngleToTarget() const {
        Camera* camera = Camera::Main();
        if (!camera || !Target) return 0;
        Vec3 screen = camera->WorldToScreenPoint(Target->GetTransform().Position());
        Vec2 toTarget = Vec2{screen.x, static_cast<float>(Screen::Height()) - screen.y} - Center;
        if (screen.z < 0) toTarget = -toTarget;  // behind the camera the image is mirrored
        return glm::degrees(std::atan2(toTarget.x, -toTarget.y));
    }
};

ZS_REGISTER_COMPONENT(SandboxArrow);

}  // namespace Engine
