#pragma once
// The volumes a level designer places: coins, points, stars and health to
// collect, ammunition, and the goal and death zones that end the level.
// Each reacts the same way on entering and, with ProcessWithin, on staying.

#include "structure/colliders/generic_collider.h"

namespace Kit {
class KitWeapons;
}

namespace Keelwork::GameStructure::Colliders {

// The base of volumes whose stay reaction is their enter reaction.
class RepeatingCollider : public GenericCollider {
public:
    void EnterOccurred(Engine::GameObject& other) override { React(other); }
    void StayOccurred(Engine::GameObject& other) override { React(other); }

protected:
    virtual void React(Engine::GameObject& other) = 0;
};

class CoinCollider : public RepeatingCollider {
    ZS_COMPONENT(CoinCollider)
public:
    int CoinChange = 1;
    bool ChangePlayerCoins = true;
    bool ChangeLevelCoins = true;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void React(Engine::GameObject& other) override;
};

class PointsCollider : public RepeatingCollider {
    ZS_COMPONENT(PointsCollider)
public:
    int PointsChange = 1;
    bool ChangePlayerPoints = true;
    bool ChangeLevelPoints = true;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void React(Engine::GameObject& other) override;
};

class StarCollider : public RepeatingCollider {
    ZS_COMPONENT(StarCollider)
public:
    int StarNumber = 1;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void React(Engine::GameObject& other) override;
};

// Consumed (its object switched off) only when it changed the health.
class HealthCollider : public RepeatingCollider {
    ZS_COMPONENT(HealthCollider)
public:
    float HealthChange = -0.1f;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void React(Engine::GameObject& other) override;
};

class WinLevelCollider : public RepeatingCollider {
    ZS_COMPONENT(WinLevelCollider)
public:
    float ShowDialogDelay = 0;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void React(Engine::GameObject& other) override;
};

class LoseLevelCollider : public RepeatingCollider {
    ZS_COMPONENT(LoseLevelCollider)
public:
    float ShowDialogDelay = 0;
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void React(Engine::GameObject& other) override;
};

// Clips for the gun in hand; consumed only when the gun had room for them.
class AmmoPick : public RepeatingCollider {
    ZS_COMPONENT(AmmoPick)
public:
    int NoOfClips = 0;
    int ammoToAdd = 1;
    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;

protected:
    void React(Engine::GameObject& other) override;

private:
    Kit::KitWeapons* _weapons = nullptr;
};

}  // namespace Keelwork::GameStructure::Colliders
