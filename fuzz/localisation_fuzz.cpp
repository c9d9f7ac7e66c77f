// Fuzzes the localisation files: the input is split into the default file
// and the game's. Any bytes must load without a crash and every text in the
// table must survive the format routine; the first few texts must also be
// valid UTF-8 and survive the case routines (they read a text one character
// at a time, so a few texts per input cover them; all would slow each input).

#include "fuzz/fuzz_support.h"
#include "presentation/localisation/localise_text.h"
#include "presentation/localisation/text/composite_format.h"
#include "presentation/localisation/text/text_case.h"
#include "presentation/localisation/text/utf8.h"

#include <string>

namespace {

using namespace Keelwork::Localisation;

constexpr int kCasedTexts = 16;

void Exercise(const std::string& text, int& cased) {
    static const FormatArg args[] = {7, "text", 2.5, -3};
    std::string out, error;
    CompositeFormat::TryFormat(text, args, out, error);
    if (++cased > kCasedTexts) return;
    Fuzz::Check(Utf8::IsValid(text));
    Fuzz::Check(Utf8::Length(TextCase::ToLower(text)) == Utf8::Length(text));
    Fuzz::Check(Utf8::IsValid(TextCase::ToUpper(text)));
    Fuzz::Check(Utf8::IsValid(TextCase::ToTitleCase(text)));
    Fuzz::Check(Utf8::IsValid(TextCase::ToFirstCapital(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const auto [defaultFile, gameFile] = Fuzz::Split(data, size);
    LocaliseText::ClearDictionaries();
    LocaliseText::LoadCSV(defaultFile, true);
    LocaliseText::LoadCSV(gameFile, false);
    int cased = 0;
    for (const auto& [key, texts] : LocaliseText::Localisations()) {
        Exercise(key, cased);
        for (const std::string& text : texts) Exercise(text, cased);
    }
    return 0;
}
