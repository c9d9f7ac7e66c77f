// The kit draws its HUD texts (the wave announcements) from this table: it
// is handed the lookup when the game's code is loaded, before any scene runs.

#include "platform/kit/kit_texts.h"
#include "presentation/localisation/localise_text.h"

namespace {

const bool kRegistered = [] {
    Kit::SetTextLookup([](std::string_view key, int number) {
        return Keelwork::Localisation::LocaliseText::Format(key, {number});
    });
    return true;
}();

}  // namespace
