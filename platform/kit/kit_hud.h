#pragma once
// KitHud, on the player: what the kit draws over the view each frame:
// the crosshair (its gap widens with the gun's spread), ammunition in the
// clip and in reserve, the health bar, a red flash after a hit, the hit
// marker after a shot that hurt something, and the black of a restart's
// fade. The wave text is the wave manager's.
//
// Its texts come from the game's localisation table (kit_texts.h), read once
// when the HUD starts. Keys: "Kit.Hud.Health", "Kit.Hud.Ammo",
// "Kit.Hud.Reloading", "Kit.Hud.Empty".
//
// The HUD and the wave text give way to the game's own screens: the game
// hands the kit a check once at start (a dialog showing, the level over);
// while it answers true they are not drawn. Until then (kit tests) they show.

#include "platform/engine/component.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Kit {

class KitPlayer;

class KitHud final : public Engine::Behaviour {
    ZS_COMPONENT(KitHud)
public:
    void Start() override;
    void OnGUI() override;

    using HiddenCheck = bool (*)();
    // Answers the check it replaces.
    static HiddenCheck SetHiddenWhen(HiddenCheck check);
    static bool Hidden();

    // The crosshair's gap from the centre, in pixels at 720 rows (scripts and tests read it).
    float CrosshairGap() const;

private:
    void DrawCrosshair(float scale) const;
    void DrawHitMarker(float scale) const;
    void DrawAmmo(float scale);
    void DrawHealth(float scale) const;
    void DrawDamageFlash() const;
    void DrawFade() const;
    void Fill(float x, float y, float w, float h, float r, float g, float b, float a) const;

    KitPlayer* _player = nullptr;
    std::shared_ptr<Engine::Texture2D> _white;
    std::string _healthText, _ammoText, _reloadingText, _emptyText;
    // The ammunition line, formatted only when the counts change.
    char _ammoLine[32] = "";
    int _shownClip = -2, _shownReserve = -2;
};

}  // namespace Kit
