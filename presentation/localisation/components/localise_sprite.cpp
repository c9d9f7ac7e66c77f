/*
 * Registers the two concrete sprite localisers, whose behaviour comes from the LocaliseSpriteOf
 * template.
 */
#include "presentation/localisation/components/localise_sprite.h"

#include "platform/engine/registry.h"

namespace Keelwork::Localisation::Components {

ZS_REGISTER_COMPONENT(LocaliseImage);
ZS_REGISTER_COMPONENT(LocaliseSpriteRenderer);

}  // namespace Keelwork::Localisation::Components
