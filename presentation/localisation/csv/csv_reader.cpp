#include "presentation/localisation/csv/csv_reader.h"

namespace Keelwork::Localisation {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsQuote(char c) { return c == '"' || c == '\''; }

}  // namespace

bool CsvReader::AtLineEnd() const { return AtEnd() || IsLineEnd(_text[_position]); }

void CsvReader::SkipLineEnds() {
    while (!AtEnd() && IsLineEnd(_text[_position])) ++_position;
}

bool CsvReader::ReadRow(std::vector<std::string>& fields) {
    fields.clear();
    SkipLineEnds();  // also skips empty lines
    if (AtEnd()) return false;
    bool afterClosingQuote = false;
    for (;;) {
        const bool quoted = !afterClosingQuote && IsQuote(_text[_position]);
        fields.push_back(quoted ? ReadQuoted() : ReadUnquoted());
        if (AtLineEnd()) break;
        // Only a quoted field stops short of a comma: the text after its closing
        // quote is the next field, taken as written even when it starts with a quote.
        afterClosingQuote = _text[_position] != ',';
        if (!afterClosingQuote) {
            ++_position;
            if (AtLineEnd()) break;  // a trailing comma adds no empty field
        }
    }
    return true;
}

std::string CsvReader::ReadQuoted() {
    const char quote = _text[_position++];
    std::string field;
    while (!AtEnd()) {
        const char c = _text[_position++];
        if (c != quote) {
            field += c;
        } else if (!AtEnd() && _text[_position] == quote) {
            field += quote;
            ++_position;
        } else {
            return field;
        }
    }
    return field;  // an unclosed quote runs to the end of the text
}

std::string CsvReader::ReadUnquoted() {
    const std::size_t start = _position;
    while (!AtLineEnd() && _text[_position] != ',') ++_position;
    return std::string(_text.substr(start, _position - start));
}

}  // namespace Keelwork::Localisation
