// The gun lags the look, bobs with the walk and dips into a sprint.

#include "platform/engine.h"
#include "platform/kit/kit_gun_sway.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"

#include <algorithm>
#include <cmath>

namespace Kit {

using namespace Engine;

void KitGunSway::Fields(FieldVisitor& v) {
    ZS_FIELD(v, swayAmount);
    ZS_FIELD(v, swaySmooth);
    ZS_FIELD(v, bobAmount);
    ZS_FIELD(v, bobSpeed);
    ZS_FIELD(v, strafeRoll);
    ZS_FIELD(v, raiseOffset);
    ZS_FIELD(v, sideOffset);
}

// The gun may hang under no player, or one without input or walker; Update then treats the missing
// part as no motion.
void KitGunSway::Start() {
    _player = GetComponentInParent<KitPlayer>();
    _input = _player ? _player->GetComponent<KitInput>() : nullptr;
    _walker = _player ? _player->GetComponent<KitWalker>() : nullptr;
    // Update sets the position from this fixed point each frame, so offsets do not pile up.
    _rest = GetTransform().LocalPosition();
}

void KitGunSway::Update() {
    float dt = Time::DeltaTime();
    if (dt <= 0) return;
    bool zoomed = _player && _player->Zoomed();
    float steady = zoomed ? 0.25f : 1.0f;
    Vec2 look = _input ? _input->LookDelta(zoomed) : Vec2(0);
    // Negated so the gun trails the view. With swayAmount 0.5 and no zoom, a look of 10 gives -5,
    // and one of 20 gives -10, cut to -6.
    Vec2 target = glm::clamp(-look * swayAmount * steady, Vec2(-6), Vec2(6));
    // The cap at 1 stops a long frame from overshooting: swaySmooth 8 over 0.2 s would give 1.6.
    _sway += (target - _sway) * std::min(1.0f, dt * swaySmooth);

    bool walking = _walker && _walker->Moving() && _walker->Grounded();
    float pace = _walker && _walker->Sprinting() ? 1.5f : 1.0f;
    // Wrapped at a full turn, where sine and cosine repeat, so the number stays small without a
    // jump in the bob.
    if (walking) _bobPhase = std::fmod(_bobPhase + bobSpeed * pace * dt, 6.2831853f);
    float bob = walking ? bobAmount * steady * pace : 0;
    float sprint = _walker && _walker->Sprinting() ? 1.0f : 0.0f;
    _sprintDip += (sprint - _sprintDip) * std::min(1.0f, dt * 6);
    float strafe = _walker ? _walker->SidewaysInput() : 0;
    _roll += (-strafe * strafeRoll * steady - _roll) * std::min(1.0f, dt * 8);

    // The cosine swings the gun sideways once per cycle while the absolute sine dips it twice,
    // like one dip for each footstep.
    Vec3 offset(std::cos(_bobPhase) * bob + sideOffset, -std::abs(std::sin(_bobPhase)) * bob + raiseOffset - _sprintDip * 0.06f, 0);
    GetTransform().SetLocalPosition(_rest + offset);
    // At a full sprint the dip adds 18 degrees about x and 25 about y.
    GetTransform().SetLocalEulerAngles({-_sway.y + _sprintDip * 18, _sway.x + _sprintDip * 25, _sway.x * 0.5f + _roll});
}

ZS_REGISTER_COMPONENT(KitGunSway);

}  // namespace Kit
