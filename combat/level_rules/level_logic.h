#pragma once
// A zombie level's route: one checkpoint shown at a time with an arrow on
// screen towards it, the next one when the player reaches it, the zombie
// waves sized from the level's "TotalZombies" and "MaxZombies", and the
// clean-up when the level is won.

#include "platform/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/geometry.h"
#include "platform/ui/assets.h"

#include <vector>

namespace Kit {
class KitWaveManager;
}

class LevelLogic : public Engine::Behaviour {
    ZS_COMPONENT(LevelLogic)
public:
    std::vector<Engine::Ref<Engine::GameObject>> PlayerWaypoints;
    std::vector<Kit::KitWaveManager*> W;
    int currentWaypoint = 0;
    bool ShowWaypointArrow = false;
    Engine::AudioClipRef WaypointCheck;
    Engine::TextureRef texture;
    float angle = 0;
    Engine::Vec2 size{128, 128};
    Engine::Rect rect;
    Engine::Vec2 pivot{0, 0};
    bool isLevelWon = false;
    static LevelLogic* instance;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Start() override;
    void OnGUI() override;

    void ActivateCurrentTarget();
    void InitialiseWaypoints();
    void InitialiseSpawners();
    void ChangeWayPoint();
    void GameWon();
    void ShowTargetTextures();
};
