// The kit's HUD reads its texts from this game's localisation table.

#include "platform/kit/kit_hud.h"
#include "presentation/localisation/localise_text.h"

namespace {

const bool kInstalled = [] {
    Kit::KitHud::SetTextLookup([](std::string_view key) {
        return Keelwork::Localisation::LocaliseText::Get(key).value_or(std::string(key));
    });
    return true;
}();

}  // namespace
