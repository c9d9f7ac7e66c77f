#pragma once
// KitWeapons, on the object that holds the guns (under the camera's weapon
// holder): the weapon order, the current weapon, selection with a draw time
// (1-5 and the wheel), fire and reload from KitInput, and the impact marks
// the shots leave (a fixed ring of them, reused).

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <array>
#include <vector>

namespace Kit {

class KitWeapon;
class KitPlayer;
class KitInput;

class KitWeapons final : public Engine::Behaviour {
    ZS_COMPONENT(KitWeapons)
public:
    // The guns in selection order (objects carrying KitWeapon); empty: the
    // children's weapons in their order.
    std::vector<Engine::Ref<Engine::GameObject>> weaponOrder;
    int currentWeapon = 0;  // index into weaponOrder
    // Off-hand throws are not part of this kit: always false.
    bool offhandThrowActive = false;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    KitWeapon* CurrentWeapon() const;
    KitPlayer* Player() const { return _player; }
    // Selects weapon `number` (its weaponNumber); unowned or unknown numbers
    // are refused. The two flags are kept for the callers' signature: with
    // `instant` the draw time is skipped.
    bool SelectWeapon(int number, bool instant = false, bool silent = false);
    // Leaves a mark where a shot struck.
    void MarkImpact(const Engine::Vec3& point, const Engine::Vec3& normal);

private:
    void SelectIndex(int index, bool instant);
    void StepSelection();
    void CycleWeapon(int step);
    void MakeMarks();

    static constexpr int kMarks = 24;
    KitPlayer* _player = nullptr;
    KitInput* _input = nullptr;
    std::array<Engine::GameObject*, kMarks> _marks{};
    int _nextMark = 0;
};

}  // namespace Kit
