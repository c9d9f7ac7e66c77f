#pragma once
// Gives the player a start number of lives when the scene begins: the game
// manager's DefaultLives, or Lives when UseGlobalLifeCount is off.

#include "platform/engine/component.h"

namespace Keelwork::GameStructure::Players::Components {

class SetLives : public Engine::Behaviour {
    ZS_COMPONENT(SetLives)
public:
    bool UseGlobalLifeCount = true;
    int Lives = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
};

// The number of lives a scene starts with: the game manager's DefaultLives
// or `lives`; a negative count is reported and taken as none.
int StartLives(bool useGlobalLifeCount, int lives, const Engine::GameObject& owner);

}  // namespace Keelwork::GameStructure::Players::Components
