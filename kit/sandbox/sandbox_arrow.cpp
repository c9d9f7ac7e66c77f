// An on-screen arrow that turns about its centre to point at a target in
// the world, with a caption under it: immediate-mode drawing in OnGUI.
// Its place and size are in the units of a canvas it scales with, so it
// keeps its shape beside that canvas's elements at any window size.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace Engine {

class SandboxArrow final : public Behaviour {
    ZS_COMPONENT(SandboxArrow)
public:
    TextureRef Arrow;               // drawn pointing up before it turns
    Ref<GameObject> Target;
    Vec2 Center{80, 80};            // from the top left, in GUI pixels times the scale
    float Size = 64;
    std::string Caption;
    Ref<Canvas> ScaleWith;          // none: a scale of 1

    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, Arrow);
        ZS_FIELD(v, Target);
        ZS_FIELD(v, Center);
        ZS_FIELD(v, Size);
        ZS_FIELD(v, Caption);
        ZS_FIELD(v, ScaleWith);
    }

    void OnGUI() override {
        float scale = ScaleWith ? ScaleWith->ScaleFactor : 1;
        Vec2 center = Center * scale;
        float size = Size * scale;
        Rect rect{center.x - size / 2, center.y - size / 2, size, size};
        Mat4 saved = GUI::Matrix();
        GUIUtility::RotateAroundPivot(AngleToTarget(center), center);
        GUI::DrawTexture(rect, Arrow);
        GUI::SetMatrix(saved);
        GuiStyle style;
        style.FontSize = static_cast<int>(std::lround(18 * scale));
        style.Alignment = TextAnchor::UpperCenter;
        GUI::Label({center.x - 80 * scale, center.y + size / 2 + 4 * scale, 160 * scale, 30 * scale}, Caption, style);
    }

    // Degrees clockwise from straight up to the target's place on the screen,
    // seen from the arrow's centre.
    float AngleToTarget(Vec2 center) const {
        Camera* camera = Camera::Main();
        if (!camera || !Target) return 0;
        Vec3 screen = camera->WorldToScreenPoint(Target->GetTransform().Position());
        Vec2 toTarget = Vec2{screen.x, static_cast<float>(Screen::Height()) - screen.y} - center;
        if (screen.z < 0) toTarget = -toTarget;  // behind the camera the image is mirrored
        return glm::degrees(std::atan2(toTarget.x, -toTarget.y));
    }
};

ZS_REGISTER_COMPONENT(SandboxArrow);

}  // namespace Engine
