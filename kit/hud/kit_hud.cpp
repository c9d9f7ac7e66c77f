// The HUD over the first-person view, drawn from the immediate-mode GUI.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/kit/kit_hud.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_texts.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kit {
namespace {

using namespace Engine;

constexpr float kReferenceRows = 720;
constexpr float kHitMarkerSeconds = 0.25f;
constexpr float kFlashAlpha = 0.45f;

// Shared by every KitHud, since it belongs to no instance.
KitHud::HiddenCheck hiddenCheck = nullptr;

}  // namespace

void KitHud::Start() {
    _player = GetComponent<KitPlayer>();
    // One texel serves every rectangle: Fill stretches and tints it.
    _white = std::make_shared<Texture2D>(1, 1);
    _healthText = Text("Kit.Hud.Health");
    _ammoText = Text("Kit.Hud.Ammo");
    _reloadingText = Text("Kit.Hud.Reloading");
    _emptyText = Text("Kit.Hud.Empty");
}

// Hands back the previous check so that a caller can restore it later; null means nothing hides
// the HUD.
KitHud::HiddenCheck KitHud::SetHiddenWhen(HiddenCheck check) { return std::exchange(hiddenCheck, check); }
bool KitHud::Hidden() { return hiddenCheck && hiddenCheck(); }

// A restart's fade still draws while the HUD is hidden: it covers the reload.
void KitHud::OnGUI() {
    if (!_player) return;
    if (!Hidden()) {
        // Sizes are written for a screen 720 rows high; at 1080 rows scale is 1.5.
        float scale = static_cast<float>(Screen::Height()) / kReferenceRows;
        if (!_player->IsDead()) {
            DrawCrosshair(scale);
            DrawHitMarker(scale);
            DrawAmmo(scale);
        }
        // Health and the damage flash stay up after death, while aim and ammo go.
        DrawHealth(scale);
        DrawDamageFlash();
    }
    DrawFade();
}

// Distance from the screen centre to each crosshair arm, in pixels at 720 rows; the caller scales
// it. A melee weapon or no weapon counts as no spread and leaves the fixed 5.
float KitHud::CrosshairGap() const {
    KitWeapons* weapons = _player ? _player->Weapons() : nullptr;
    KitWeapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    float spread = weapon && !weapon->melee ? weapon->CurrentSpread() : 0;
    // Degrees of spread to pixels at the reference height and the camera's view.
    Camera* camera = Camera::Main();
    float fov = camera ? camera->FieldOfView : 60;
    // Half the screen height spans half the field of view, so the ratio of tangents places the
    // spread on screen. With 2 degrees of spread and a 60 degree view this is 5 + 360 * 0.0349 /
    // 0.577, about 26.8.
    return 5 + kReferenceRows * 0.5f * std::tan(glm::radians(spread)) / std::tan(glm::radians(fov * 0.5f));
}

// Leaves the GUI colour changed, so each caller sets it back to white when done.
void KitHud::Fill(float x, float y, float w, float h, float r, float g, float b, float a) const {
    GUI::SetColor({r, g, b, a});
    GUI::DrawTexture(Rect{x, y, w, h}, _white);
}

void KitHud::DrawCrosshair(float scale) const {
    float cx = Screen::Width() * 0.5f, cy = Screen::Height() * 0.5f;
    // The floor of one pixel keeps the lines from thinning away on screens under 360 rows.
    float gap = CrosshairGap() * scale, length = 9 * scale, thick = std::max(1.0f, 2 * scale);
    float alpha = _player->Zoomed() ? 0.35f : 0.9f;
    Fill(cx - gap - length, cy - thick / 2, length, thick, 1, 1, 1, alpha);
    Fill(cx + gap, cy - thick / 2, length, thick, 1, 1, 1, alpha);
    Fill(cx - thick / 2, cy - gap - length, thick, length, 1, 1, 1, alpha);
    Fill(cx - thick / 2, cy + gap, thick, length, 1, 1, 1, alpha);
    GUI::SetColor({1, 1, 1, 1});
}

void KitHud::DrawHitMarker(float scale) const {
    KitWeapons* weapons = _player->Weapons();
    KitWeapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    if (!weapon) return;
    // LastDamageDealtTime must come from the same unscaled clock. A hit 0.1 seconds old draws at 1
    // - 0.1 / 0.25 = 0.6 alpha.
    float age = static_cast<float>(Time::UnscaledNow() - weapon->LastDamageDealtTime());
    if (age > kHitMarkerSeconds) return;
    float alpha = 1 - age / kHitMarkerSeconds;
    Vec2 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    float inner = 7 * scale, length = 8 * scale, thick = std::max(1.0f, 2 * scale);
    Mat4 saved = GUI::Matrix();
    for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Each arm turns from the saved matrix; otherwise the rotations would add up and the
        // second arm would land at 180 degrees instead of 135.
        GUI::SetMatrix(saved);
        GUIUtility::RotateAroundPivot(angle, centre);
        Fill(centre.x + inner, centre.y - thick / 2, length, thick, 1, 0.25f, 0.2f, alpha);
    }
    GUI::SetMatrix(saved);
    GUI::SetColor({1, 1, 1, 1});
}

void KitHud::DrawAmmo(float scale) {
    KitWeapons* weapons = _player->Weapons();
    KitWeapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    if (!weapon || weapon->melee) return;
    // -1 marks a weapon without reloading: only its ammo is shown, and the empty note below cannot
    // appear.
    int clip = weapon->noReload ? -1 : weapon->bulletsLeft;
    // The line is formatted again only when a number changes.
    if (clip != _shownClip || weapon->ammo != _shownReserve) {
        // Writing stops one short of the buffer's size, which leaves room for the terminator even
        // when the text is cut.
        auto end = clip < 0 ? fmt::format_to_n(_ammoLine, sizeof _ammoLine - 1, "{}", weapon->ammo)
                            : fmt::format_to_n(_ammoLine, sizeof _ammoLine - 1, "{} / {}", clip, weapon->ammo);
        *end.out = '\0';
        _shownClip = clip;
        _shownReserve = weapon->ammo;
    }
    float w = Screen::Width(), h = Screen::Height();
    Rect panel{w - 250 * scale, h - 92 * scale, 226 * scale, 68 * scale};
    Fill(panel.x, panel.y, panel.width, panel.height, 0.05f, 0.06f, 0.07f, 0.55f);
    GuiStyle small{static_cast<int>(16 * scale), TextAnchor::UpperLeft, {0.85f, 0.85f, 0.8f, 1}};
    GuiStyle big{static_cast<int>(32 * scale), TextAnchor::LowerRight, {1, 0.93f, 0.7f, 1}};
    GUI::SetColor({1, 1, 1, 1});
    GUI::Label(Rect{panel.x + 12 * scale, panel.y + 8 * scale, 120 * scale, 22 * scale}, _ammoText, small);
    GUI::Label(Rect{panel.x, panel.y, panel.width - 12 * scale, panel.height - 6 * scale}, _ammoLine, big);
    // Reloading comes first; the empty note needs an empty clip and ammo left to fill it.
    std::string_view note = weapon->reloading                        ? std::string_view(_reloadingText)
                            : (clip == 0 && weapon->ammo > 0)        ? std::string_view(_emptyText)
                                                                     : std::string_view{};
    if (!note.empty()) {
        GuiStyle warn{static_cast<int>(20 * scale), TextAnchor::MiddleCenter, {1, 0.8f, 0.3f, 1}};
        GUI::Label(Rect{w * 0.5f - 150 * scale, h * 0.5f + 40 * scale, 300 * scale, 30 * scale}, note, warn);
    }
}

void KitHud::DrawHealth(float scale) const {
    float h = Screen::Height();
    float fraction = std::clamp(_player->hitPoints / _player->maxHitPoints, 0.0f, 1.0f);
    Rect panel{24 * scale, h - 92 * scale, 300 * scale, 68 * scale};
    Fill(panel.x, panel.y, panel.width, panel.height, 0.05f, 0.06f, 0.07f, 0.55f);
    GuiStyle small{static_cast<int>(16 * scale), TextAnchor::UpperLeft, {0.85f, 0.85f, 0.8f, 1}};
    GUI::SetColor({1, 1, 1, 1});
    GUI::Label(Rect{panel.x + 12 * scale, panel.y + 8 * scale, 120 * scale, 22 * scale}, _healthText, small);
    Rect bar{panel.x + 12 * scale, panel.y + 36 * scale, panel.width - 24 * scale, 18 * scale};
    Fill(bar.x, bar.y, bar.width, bar.height, 0.2f, 0.05f, 0.05f, 0.8f);
    // The bar runs from red to green as health rises: red 0.85 and green 0.25 at zero, 0.25 and
    // 0.8 at full.
    Fill(bar.x, bar.y, bar.width * fraction, bar.height, 0.85f - 0.6f * fraction, 0.25f + 0.55f * fraction, 0.2f, 0.95f);
    GUI::SetColor({1, 1, 1, 1});
}

void KitHud::DrawDamageFlash() const {
    float since = _player->SecondsSinceDamage();
    if (since >= _player->damageFlashSeconds) return;
    // Opacity falls steadily from 0.45 to nothing, with 0.225 halfway through.
    Fill(0, 0, Screen::Width(), Screen::Height(), 0.8f, 0.02f, 0.02f, kFlashAlpha * (1 - since / _player->damageFlashSeconds));
    GUI::SetColor({1, 1, 1, 1});
}

// Drawn last in OnGUI, so it covers what the HUD has already drawn.
void KitHud::DrawFade() const {
    float fade = _player->FadeAmount();
    if (fade <= 0) return;
    Fill(0, 0, Screen::Width(), Screen::Height(), 0, 0, 0, fade);
    GUI::SetColor({1, 1, 1, 1});
}

ZS_REGISTER_COMPONENT(KitHud);

}  // namespace Kit
