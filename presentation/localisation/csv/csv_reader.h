#pragma once
// Rows of a localisation file, read one at a time from decoded text.
//
// - Rows end at a carriage return, a line feed or both; empty lines are skipped.
// - Fields are split at commas; a comma right before a line end (or the end
//   of the text) adds no empty last field.
// - A field that starts with '"' or '\'' is quoted by that character up to
//   its next lone occurrence; the character doubled stands for itself.
//   Text after the closing quote, up to the next comma or line end, is a
//   field of its own, taken as written even when it starts with a quote.
// - Unquoted fields keep every character as written; nothing is trimmed.

#include <string>
#include <string_view>
#include <vector>

namespace Keelwork::Localisation {

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : _text(text) {}

    // Fills `fields` with the next row; false at the end of the text.
    bool ReadRow(std::vector<std::string>& fields);

private:
    bool AtEnd() const { return _position >= _text.size(); }
    bool AtLineEnd() const;
    void SkipLineEnds();
    std::string ReadQuoted();
    std::string ReadUnquoted();

    std::string_view _text;
    std::size_t _position = 0;
};

}  // namespace Keelwork::Localisation
