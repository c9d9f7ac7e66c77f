// The weapon order, selection and the player's fire and reload actions.

#include "platform/engine.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"

#include <cmath>

namespace Kit {

using namespace Engine;

void KitWeapons::Fields(FieldVisitor& v) {
    ZS_FIELD(v, weaponOrder);
    ZS_FIELD(v, currentWeapon);
    ZS_FIELD(v, offhandThrowActive);
}

void KitWeapons::Awake() {
    // An order that was already set wins; otherwise the weapons follow the order of the direct
    // children.
    if (!weaponOrder.empty()) return;
    Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i)
        if (self.GetChild(i)->GetGameObject().GetComponent<KitWeapon>()) weaponOrder.emplace_back(&self.GetChild(i)->GetGameObject());
}

void KitWeapons::Start() {
    _player = GetComponentInParent<KitPlayer>();
    _input = _player ? _player->GetComponent<KitInput>() : nullptr;
    MakeMarks();
    if (weaponOrder.empty()) {
        Log::Warning("KitWeapons on '{}' has no weapons", Name());
        return;
    }
    // SelectIndex reads the list without a range check, so a bad index is replaced here first.
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weaponOrder.size())) currentWeapon = 0;
    // All weapons are switched off before one is chosen, because SelectIndex puts away only the
    // weapon it switches from.
    for (auto& weapon : weaponOrder)
        if (weapon) weapon->SetActive(false);
    SelectIndex(currentWeapon, true);
}

void KitWeapons::Update() {
    if (!_input || Time::DeltaTime() <= 0 || (_player && (_player->IsDead() || _player->Restarting()))) return;
    // Selection comes before firing, so a press in the same frame goes to the new weapon, which
    // refuses it while being drawn.
    StepSelection();
    KitWeapon* weapon = CurrentWeapon();
    if (!weapon) return;
    // Handled ahead of the trigger: a reload that starts now already blocks a shot in this frame.
    if (_input->Pressed(KitAction::Reload)) weapon->StartReload();
    bool pressed = _input->Pressed(KitAction::Fire);
    // A fresh press also counts as held, so a tap released within the frame still fires.
    weapon->Trigger(pressed || _input->Held(KitAction::Fire), pressed);
}

void KitWeapons::StepSelection() {
    constexpr KitAction kNumbers[] = {KitAction::Weapon1, KitAction::Weapon2, KitAction::Weapon3, KitAction::Weapon4,
                                      KitAction::Weapon5};
    // Number keys pick positions in weaponOrder, whereas SelectWeapon matches a weapon's own
    // number.
    for (int i = 0; i < 5; ++i)
        if (_input->Pressed(kNumbers[i]) && i < static_cast<int>(weaponOrder.size()) && i != currentWeapon) {
            KitWeapon* weapon = weaponOrder[static_cast<std::size_t>(i)] ? weaponOrder[static_cast<std::size_t>(i)]->GetComponent<KitWeapon>() : nullptr;
            if (weapon && weapon->haveWeapon) SelectIndex(i, false);
        }
    float wheel = _input->WeaponWheel();
    if (wheel != 0) CycleWeapon(wheel > 0 ? 1 : -1);
}

void KitWeapons::CycleWeapon(int step) {
    int count = static_cast<int>(weaponOrder.size());
    // Stops one short of a full circle, so the current weapon is never selected again; if no other
    // is owned, nothing changes.
    for (int tried = 1; tried < count; ++tried) {
        // The second remainder keeps the index positive when stepping back: from 0 by -1 among 3,
        // -1 becomes 2.
        int index = ((currentWeapon + step * tried) % count + count) % count;
        GameObject* object = weaponOrder[static_cast<std::size_t>(index)].Get();
        KitWeapon* weapon = object ? object->GetComponent<KitWeapon>() : nullptr;
        if (weapon && weapon->haveWeapon) {
            SelectIndex(index, false);
            return;
        }
    }
}

KitWeapon* KitWeapons::CurrentWeapon() const {
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weaponOrder.size())) return nullptr;
    GameObject* object = weaponOrder[static_cast<std::size_t>(currentWeapon)].Get();
    return object ? object->GetComponent<KitWeapon>() : nullptr;
}

bool KitWeapons::SelectWeapon(int number, bool instant, bool /*silent*/) {
    for (std::size_t i = 0; i < weaponOrder.size(); ++i) {
        GameObject* object = weaponOrder[i].Get();
        KitWeapon* weapon = object ? object->GetComponent<KitWeapon>() : nullptr;
        if (!weapon || weapon->weaponNumber != number) continue;
        // The first weapon with this number decides; if it is not owned, the search ends without
        // trying later ones.
        if (!weapon->haveWeapon) break;
        SelectIndex(static_cast<int>(i), instant);
        return true;
    }
    Log::Warning("KitWeapons: no owned weapon number {} to select", number);
    return false;
}

void KitWeapons::SelectIndex(int index, bool instant) {
    // The old weapon is put away before the index changes, since CurrentWeapon reads that index.
    // SetDrawn also cancels its reload or swing.
    if (KitWeapon* old = CurrentWeapon(); old && index != currentWeapon) {
        old->SetDrawn(false);
        old->GetGameObject().SetActive(false);
    }
    currentWeapon = index;
    GameObject* object = weaponOrder[static_cast<std::size_t>(index)].Get();
    // The index has already moved, so an empty slot leaves no current weapon.
    if (!object) return;
    object->SetActive(true);
    if (KitWeapon* weapon = object->GetComponent<KitWeapon>()) weapon->SetDrawn(!instant);
}

// Made once, so a shot never creates an object.
void KitWeapons::MakeMarks() {
    for (GameObject*& mark : _marks) {
        mark = GameObject::Create("Impact Mark");
        // Thin along z, the axis that MarkImpact turns to face out of the surface.
        mark->GetTransform().SetLocalScale({0.07f, 0.07f, 0.004f});
        auto* renderer = mark->AddComponent<MeshRenderer>();
        renderer->Color = {0.08f, 0.07f, 0.06f, 1};
        mark->SetActive(false);
    }
}

void KitWeapons::MarkImpact(const Vec3& point, const Vec3& normal) {
    GameObject* mark = _marks[static_cast<std::size_t>(_nextMark)];
    // The marks are used in a ring: once all have been placed, the next impact moves the oldest.
    _nextMark = (_nextMark + 1) % kMarks;
    if (!mark) return;
    // A near-zero normal gives no direction to turn to, so a fixed one stands in.
    Vec3 facing = glm::length(normal) > 1e-6f ? normal : -Math::Forward;
    // Lifted slightly off the surface so the two do not flicker through each other.
    mark->GetTransform().SetPosition(point + facing * 0.003f);
    // The up vector must not run along the facing, so floors and ceilings use Forward instead.
    mark->GetTransform().SetRotation(Math::LookRotation(facing, std::abs(facing.y) > 0.99f ? Math::Forward : Math::Up));
    mark->SetActive(true);
}

ZS_REGISTER_COMPONENT(KitWeapons);

}  // namespace Kit
