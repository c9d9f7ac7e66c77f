#pragma once
// HeadShotBurst: what a killing head shot leaves in the air, made at the
// head and facing the shooter (LocationDamage's HeadShoteffect). It throws
// bone chips out of the back of the head, which fall, bounce once or twice
// on the ground and shrink away; the blood is the template's particle
// sprays. The whole effect removes itself after `lifetime` seconds.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {
class GameObject;
}

class HeadShotBurst final : public Engine::Behaviour {
    ZS_COMPONENT(HeadShotBurst)
public:
    int chips = 10;
    float chipSize = 0.045f;  // metres along a chip's longest side
    Engine::Color chipColor{0.9f, 0.86f, 0.76f, 1};
    float chipSpeed = 3.2f;  // metres per second, out of the back of the head
    float spread = 50;       // degrees a chip may stray from straight back
    float lifetime = 1;      // seconds

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    int ChipCount() const { return static_cast<int>(_chips.size()); }

private:
    struct Chip {
        Engine::GameObject* object = nullptr;
        Engine::Vec3 velocity{0, 0, 0};
        Engine::Vec3 spin{0, 0, 0};  // degrees per second about each axis
        Engine::Vec3 size{1, 1, 1};
    };
    void MakeChips();
    void MoveChip(Chip& chip, float dt, float shrink);
    float FindGround() const;

    std::vector<Chip> _chips;
    float _ground = 0;
    float _age = 0;
    std::mt19937 _random;
};
