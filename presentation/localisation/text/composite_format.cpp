/*
 * Fills numbered items such as {0} or {1,8:N2} in a text from a list of arguments. Format calls
 * TryFormat, which runs a Parser over the text once from left to right; for each item the Parser
 * has the argument write itself in the item's format and then pads the result. The output grows in
 * a string of its own and is handed over only when the whole text parsed, so a broken text gives
 * no half-filled result. Format then logs the reason and returns the text unfilled.
 */
#include "presentation/localisation/text/composite_format.h"

#include "platform/log.h"
#include "presentation/localisation/text/utf8.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Keelwork::Localisation {
namespace {

// Beyond these a text is taken as broken rather than as a request for a
// million spaces.
constexpr int kMaxIndex = 1000;
constexpr int kMaxWidth = 1000;
constexpr int kMaxPrecision = 99;

std::string Shortest(auto value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string Fixed(double value, int precision) {
    // A double can have 309 digits before the point, so with a sign, the point and 99 decimals it
    // can need 410 characters. What does not fit falls back to the shortest form below.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return ec == std::errc() ? std::string(buffer, end) : Shortest(value);
}

// "1234567.5" → "1,234,567.5"
std::string Grouped(std::string digits) {
    // A minus sign is no digit: without this offset "-123" would become "-,123".
    const std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    // Works from the right, so an insertion does not shift the places still to come: for
    // "1234567.5" the commas go in at 4 and then at 1.
    for (std::size_t at = end; at > start + 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

std::string WithLeadingZeros(std::int64_t value, int digits) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and
    // negating it as signed would overflow.
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    std::string text = std::to_string(magnitude);
    // The sign does not count as a digit: -5 with three digits gives "-005".
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

// Gives nothing both for no digits and for bad ones, so callers look at the length to tell the two
// apart. The whole text must be a number: "2x" fails, and so does "100", which is over the limit.
std::optional<int> ParsePrecision(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0 || value > kMaxPrecision)
        return std::nullopt;
    return value;
}

// `format` must not be empty, as its first character is read at once; FormatArg::Write deals with
// the empty format before calling this.
bool WriteNumber(double value, std::string_view format, std::string& out) {
    const char kind = static_cast<char>(format[0] & ~0x20);  // upper case
    const std::optional<int> given = ParsePrecision(format.substr(1));
    // "F" alone goes on with two decimals, while "Fx" or "F100" is refused.
    if (format.size() > 1 && !given) return false;
    switch (kind) {
        case 'F': out += Fixed(value, given.value_or(2)); return true;
        case 'N': out += Grouped(Fixed(value, given.value_or(2))); return true;
        case 'G': out += Shortest(value); return true;
        default: return false;
    }
}

}  // namespace

bool FormatArg::Write(std::string_view format, std::string& out) const {
    if (const auto* text = std::get_if<std::string>(&_value)) {
        out += *text;  // texts take no format, as usual
        return true;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        if (format.empty()) {
            out += std::to_string(*whole);
            return true;
        }
        // Only whole numbers take D; a float or double given it ends in WriteNumber's default case
        // and fails.
        if ((format[0] & ~0x20) == 'D') {
            const std::optional<int> digits = format.size() > 1 ? ParsePrecision(format.substr(1)) : 0;
            if (!digits) return false;
            out += WithLeadingZeros(*whole, *digits);
            return true;
        }
        return WriteNumber(static_cast<double>(*whole), format, out);
    }
    if (const auto* single = std::get_if<float>(&_value)) {
        if (format.empty()) {
            // Written as a float, not widened first: 0.1f gives "0.1", where the same value as a
            // double gives "0.10000000149011612".
            out += Shortest(*single);
            return true;
        }
        return WriteNumber(static_cast<double>(*single), format, out);
    }
    const double real = std::get<double>(_value);
    if (format.empty()) {
        out += Shortest(real);
        return true;
    }
    return WriteNumber(real, format, out);
}

namespace CompositeFormat {
namespace {

// Good for one Run, since _at only moves forward. It views the text and the arguments and refers
// to the error string, so the caller keeps all three alive meanwhile.
class Parser {
public:
    Parser(std::string_view format, std::span<const FormatArg> args, std::string& error)
        : _format(format), _args(args), _error(error) {}

    bool Run(std::string& out) {
        while (_at < _format.size()) {
            const char c = _format[_at++];
            if (c == '{') {
                // A doubled brace stands for itself: "{{0}}" comes out as "{0}" and uses no
                // argument.
                if (Peek() == '{') {
                    ++_at;
                    out += '{';
                } else if (!Item(out)) {
                    return false;
                }
            } else if (c == '}') {
                if (Peek() != '}') return Fail("a '}' without its '{'");
                ++_at;
                out += '}';
            } else {
                out += c;
            }
        }
        return true;
    }

private:
    // The NUL at the end equals none of the characters the callers test for, so they need no end
    // check of their own.
    char Peek() const { return _at < _format.size() ? _format[_at] : '\0'; }
    void SkipSpaces() {
        while (Peek() == ' ') ++_at;
    }
    bool Fail(std::string reason) {
        _error = std::move(reason);
        return false;
    }

    std::optional<int> Number(int limit) {
        const std::size_t start = _at;
        int value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (_format[_at++] - '0');
            // Checked after each digit, so with a limit of 1000 the value never passes 10009 and a
            // long run of digits cannot overflow it.
            if (value > limit) return std::nullopt;
        }
        if (_at == start) return std::nullopt;
        return value;
    }

    // After "{": index [, alignment] [: format] "}".
    bool Item(std::string& out) {
        // Traced on "{0,-9:N1}" with 1234.5: index 0, width -9 and format "N1" give "1,234.5",
        // which is then padded on the right with two spaces.
        const std::optional<int> index = Number(kMaxIndex);
        if (!index) return Fail("a '{' without a valid index");
        if (*index >= static_cast<int>(_args.size()))
            return Fail("index " + std::to_string(*index) + " but " + std::to_string(_args.size()) + " argument(s)");
        SkipSpaces();
        int width = 0;
        if (Peek() == ',') {
            ++_at;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++_at;
            const std::optional<int> given = Number(kMaxWidth);
            if (!given) return Fail("a bad alignment");
            // The sign carries the side to Pad: negative puts the spaces after the value, positive
            // before it.
            width = left ? -*given : *given;
            SkipSpaces();
        }
        std::string_view itemFormat;
        if (Peek() == ':') {
            const std::size_t start = ++_at;
            while (_at < _format.size() && _format[_at] != '}' && _format[_at] != '{') ++_at;
            // A '{' ends the format as well, so an unclosed item such as "{0:N2 {1}" fails at the
            // next check instead of swallowing the item after it.
            itemFormat = _format.substr(start, _at - start);
        }
        if (Peek() != '}') return Fail("an item without its '}'");
        ++_at;
        // Kept apart from `out`, because padding on the left needs the length before the value is
        // added.
        std::string value;
        if (!_args[*index].Write(itemFormat, value))
            return Fail("format '" + std::string(itemFormat) + "' does not suit argument " + std::to_string(*index));
        Pad(value, width, out);
        return true;
    }

    // Widths count characters, not bytes, so Chinese texts line up too.
    static void Pad(const std::string& value, int width, std::string& out) {
        const int length = static_cast<int>(Utf8::Length(value));
        // A value as long as the width or longer gets no padding and is not cut.
        const int padding = std::abs(width) > length ? std::abs(width) - length : 0;
        if (width > 0) out.append(padding, ' ');
        out += value;
        if (width < 0) out.append(padding, ' ');
    }

    std::string_view _format;
    std::span<const FormatArg> _args;
    std::string& _error;
    std::size_t _at = 0;
};

}  // namespace

bool TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out, std::string& error) {
    std::string result;
    if (!Parser(format, args, error).Run(result)) return false;
    out = std::move(result);
    return true;
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::string error;
    if (TryFormat(format, args, out, error)) return out;
    Engine::Log::Error("Could not format \"{}\": {}", format, error);
    return std::string(format);
}

}  // namespace CompositeFormat
}  // namespace Keelwork::Localisation
