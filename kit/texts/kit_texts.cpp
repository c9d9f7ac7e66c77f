#include "platform/kit/kit_texts.h"

#include <utility>

namespace Kit {
namespace {

// Process-wide like the localisation table it reaches.
TextLookup& Lookup() {
    static TextLookup lookup;
    return lookup;
}

}  // namespace

void SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

std::string Text(std::string_view key, int number) {
    const TextLookup& lookup = Lookup();
    return lookup ? lookup(key, number) : std::string(key);
}

}  // namespace Kit
