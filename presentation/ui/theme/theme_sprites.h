#pragma once
// The theme's shapes, drawn in code: a rounded panel with a lighter rim and
// a soft top-to-bottom shade, and the screen backdrop. White, so an image's
// colour tints them. Shared per size, so every button of one size shares
// its pixels.

#include "platform/ui/assets.h"

#include <memory>

namespace Keelwork::UI::Theme {

// A rounded rectangle of `width` × `height` pixels (each at least 8).
std::shared_ptr<Engine::Sprite> RoundedPanelSprite(int width, int height);
// The backdrop: a vertical gradient with a faint noise of dust and smoke.
std::shared_ptr<Engine::Sprite> BackdropSprite();

}  // namespace Keelwork::UI::Theme
