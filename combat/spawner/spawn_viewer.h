#pragma once
// A debug panel for the spawner on its object: its unit level, mode and the
// time to the next wave, with buttons that switch the mode.

#include "platform/engine/component.h"

class Spawner;

class SpawnViewer : public Engine::Behaviour {
    ZS_COMPONENT(SpawnViewer)
public:
    void Start() override;
    void OnGUI() override;

private:
    Spawner* _spawner = nullptr;
};
