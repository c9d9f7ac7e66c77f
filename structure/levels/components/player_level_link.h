#pragma once
// Joins the kit's player to the running level: its health is the player
// item's Health (0..1), its pause key pauses the level, and its death ends
// the level lost.

#include "platform/kit/kit_player.h"

namespace Keelwork::GameStructure::Levels::Components {

class PlayerLevelLink : public Kit::KitLevelLink {
    ZS_COMPONENT(PlayerLevelLink)
public:
    void SetPlayerHealth(float health) override;
    float PlayerHealth() const override;
    void PauseLevel() override;
    void PlayerDied() override;
};

}  // namespace Keelwork::GameStructure::Levels::Components
