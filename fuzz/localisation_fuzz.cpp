// Fuzzes the localisation file reader: any bytes must decode to valid UTF-8
// and split into rows without a crash, and every field must survive the
// format and case routines the game runs on texts.

#include "presentation/localisation/csv/csv_reader.h"
#include "presentation/localisation/text/composite_format.h"
#include "presentation/localisation/text/text_case.h"
#include "presentation/localisation/text/text_decoding.h"
#include "presentation/localisation/text/utf8.h"

#include "platform/log.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Keelwork::Localisation;

void Check(bool condition) {
    if (!condition) std::abort();
}

void Exercise(const std::string& field) {
    static const FormatArg args[] = {7, "text", 2.5, -3};
    std::string out, error;
    CompositeFormat::TryFormat(field, args, out, error);
    Check(TextCase::ToLower(field).size() <= field.size() * 3 + 3);
    Check(Utf8::IsValid(TextCase::ToUpper(field)));
    Check(Utf8::IsValid(TextCase::ToTitleCase(field)));
    Check(Utf8::IsValid(TextCase::ToFirstCapital(field)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEnabled(false), true);
    (void)quiet;
    const DecodedText decoded = DecodeText(std::span(data, size));
    Check(Utf8::IsValid(decoded.text));
    CsvReader reader(decoded.text);
    std::vector<std::string> row;
    std::size_t rows = 0;
    while (reader.ReadRow(row)) {
        Check(!row.empty());
        Check(++rows <= decoded.text.size());  // every row consumes input
        for (const std::string& field : row) Exercise(field);
    }
    return 0;
}
