/*
 * Draws on every GUI pass straight from the AI's current state, keeping nothing between frames but
 * the AI pointer and one small texture. World points go through Project into GUI pixels, and Line
 * and Ring turn them into strips drawn by Segment. Awake must run first, since OnGUI reads the AI
 * it finds. Segment and Caption leave the GUI colour changed, so OnGUI saves and restores it
 * around them.
 */
#include "combat/zombies/ai_debug_markers.h"

#include "combat/damage/character_damage.h"
#include "combat/zombies/ai.h"
#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/gui.h"
#include "platform/physics.h"

#include <fmt/format.h>

#include <cmath>

using namespace Engine;

ZS_REGISTER_COMPONENT(AiDebugMarkers);

namespace {

const Color kYellow{1, 0.92f, 0.016f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
constexpr int kRingSegments = 16;
constexpr float kLineWidth = 2;  // pixels

}  // namespace

void AiDebugMarkers::Awake() {
    _ai = GetComponent<AI>();
    _white = std::make_shared<Texture2D>(1, 1);
}

void AiDebugMarkers::OnGUI() {
    if (!_ai || !_ai->drawDebugGizmos) {
        SetEnabled(false);  // off the frame's lists until asked for again
        return;
    }
    Camera* camera = Camera::Main();
    // An NPC switched off only skips this pass; the component stays enabled, so the markers return
    // with it.
    if (!camera || !_ai->IsActiveAndEnabled()) return;
    const Transform& at = _ai->GetTransform();
    const Vec3 eye = _ai->EyePosition();
    const Vec3 seen = _ai->lastVisibleTargetPosition;
    const Color saved = GUI::Color();
    Ring(*camera, at.Position(), 0.2f, kYellow);
    Ring(*camera, eye, 0.2f, kRed);
    Line(*camera, eye, seen, SightLineBlocked(eye, seen) ? kRed : kGreen);
    if (_ai->target) Line(*camera, eye, _ai->TargetPoint(), kYellow);
    Ring(*camera, eye + at.Forward() * 0.6f, 0.2f, kGreen);
    Caption(*camera);
    GUI::SetColor(saved);
}

// Something other than the target stands between the eye and the point.
bool AiDebugMarkers::SightLineBlocked(Vec3 eye, Vec3 seen) {
    const Vec3 line = seen - eye;
    const float length = glm::length(line);
    // Eye and point coincide: dividing by this length below would give no valid direction.
    if (length <= 1e-4f) return false;
    RaycastHit hit;
    // The cast ends at the seen point, so whatever stands behind it cannot block.
    const bool struck = Physics::RaycastPast(_ai->GetTransform(), eye, line / length, hit, length, AI::SearchMask);
    return _ai->SightBlockedBy(struck ? &hit : nullptr);
}

// GUI coordinates of a world point in front of the camera.
std::optional<Vec2> AiDebugMarkers::Project(const Camera& camera, Vec3 world) const {
    const Vec3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= camera.NearClipPlane) return std::nullopt;
    return Vec2(screen.x, static_cast<float>(Screen::Height()) - screen.y);
}

void AiDebugMarkers::Line(const Camera& camera, Vec3 from, Vec3 to, const Color& color) const {
    auto a = Project(camera, from), b = Project(camera, to);
    // With either end at or behind the near plane the whole line is dropped, not clipped.
    if (a && b) Segment(*a, *b, color);
}

// A circle facing the camera, its size the sphere's on screen.
void AiDebugMarkers::Ring(const Camera& camera, Vec3 centre, float radius, const Color& color) const {
    auto middle = Project(camera, centre), edge = Project(camera, centre + camera.GetTransform().Right() * radius);
    if (!middle || !edge) return;
    // The 2 pixel floor keeps a distant ring visible: its 16 chords are then about 0.78 pixels,
    // still above Segment's 0.5 cutoff.
    const float pixels = std::max(2.0f, glm::length(*edge - *middle));
    Vec2 previous = *middle + Vec2(pixels, 0);
    for (int i = 1; i <= kRingSegments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kRingSegments;
        const Vec2 next = *middle + pixels * Vec2(std::cos(angle), std::sin(angle));
        Segment(previous, next, color);
        previous = next;
    }
}

// A thin strip of the white texture, tinted and turned from `from` to `to`.
void AiDebugMarkers::Segment(Vec2 from, Vec2 to, const Color& color) const {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    if (length < 0.5f) return;
    const Mat4 saved = GUI::Matrix();
    // From (0, 0) to (10, 10) the strip is 14.1 long and turned 45 degrees about its start.
    GUIUtility::RotateAroundPivot(glm::degrees(std::atan2(along.y, along.x)), from);
    GUI::SetColor(color);
    GUI::DrawTexture(Rect{from.x, from.y - kLineWidth / 2, length, kLineWidth}, _white);
    // Without this the rotation would carry over into whatever is drawn next.
    GUI::SetMatrix(saved);
}

void AiDebugMarkers::Caption(const Camera& camera) const {
    auto above = Project(camera, _ai->GetTransform().Position() + _ai->GetTransform().Up() * (_ai->eyeHeight + 0.5f));
    if (!above) return;
    auto* damage = _ai->GetComponent<CharacterDamage>();
    GuiStyle style;
    style.Alignment = TextAnchor::MiddleCenter;
    style.TextColor = kYellow;
    GUI::SetColor({1, 1, 1, 1});
    // The box is centred on the point: (400, 300) gives x 300 to 500, y 288 to 312.
    GUI::Label(Rect{above->x - 100, above->y - 12, 200, 24},
               fmt::format("{} {:.0f}", _ai->Name(), damage ? damage->hitPoints : 0.0f), style);
}
